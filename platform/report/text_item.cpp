/*
 * Splits an item's text into lines and emits one paint operation per line, stacked down from the
 * top of the box.
 */
#include "platform/report/text_item.hpp"

#include "platform/report/detail/text_metrics.hpp"

#include <algorithm>

namespace report {

double TextItem::layout(const ItemContext& context, std::vector<PaintOp>& ops)
{
    const QFont font = effectiveFont(context.font);
    const double line = detail::lineHeight(font);
    const double boxHeight = height() > 0.0 ? height() : line;
    const QString shown = text(context);
    QStringList lines = m_wrap == Wrap::Words ? detail::wrapText(shown, font, width())
                                              : detail::splitLines(shown);
    if (m_growth == Growth::Fixed) {
        // A rounding hair must not cost the last line that was designed to fit.
        const auto fitting = std::max<qsizetype>(1, qsizetype((boxHeight + 0.01) / line));
        // A 10 mm box with 4 mm lines keeps 2, as 10.01 / 4 is cut to 2.
        if (lines.size() > fitting)
            lines.resize(fitting);
    }
    double y = top();
    for (const QString& fragment : lines) {
        ops.push_back(TextOp{QRectF(left(), y, width(), line), fragment, font, m_align, m_color,
                             pageNumbering()});
        y += line;
    }
    // A Grow item does not shrink below its box: in 10 mm, two 4 mm lines still end at 10, three
    // end at 12.
    return m_growth == Growth::Grow ? std::max(top() + boxHeight, y) : top() + boxHeight;
}

}
