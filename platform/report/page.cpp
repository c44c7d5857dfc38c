/*
 * Works on a page's paint operations: their bounds, their shifting and the text they show.
 * boundsOf and translate visit the operation by its kind, so a new kind needs a case in both
 * visitors before they compile. pageLines rebuilds the reading order from the text boxes and takes
 * its texts from shownText, with the page numbers filled in.
 */
#include "platform/report/page.hpp"

#include <algorithm>
#include <cmath>

namespace report {

QRectF boundsOf(const PaintOp& op)
{
    struct Visitor {
        QRectF operator()(const TextOp& text) const { return text.box; }
        // A line may run right to left or upwards; normalized() keeps the width and height from
        // being negative.
        QRectF operator()(const LineOp& line) const { return QRectF(line.from, line.to).normalized(); }
        QRectF operator()(const RectOp& rect) const { return rect.box; }
        QRectF operator()(const ImageOp& image) const { return image.box; }
    };
    return std::visit(Visitor{}, op);
}

void translate(PaintOp& op, QPointF offset)
{
    struct Visitor {
        QPointF offset;
        void operator()(TextOp& text) const { text.box.translate(offset); }
        void operator()(LineOp& line) const
        {
            line.from += offset;
            line.to += offset;
        }
        void operator()(RectOp& rect) const { rect.box.translate(offset); }
        void operator()(ImageOp& image) const { image.box.translate(offset); }
    };
    std::visit(Visitor{offset}, op);
}

QString shownText(const TextOp& op, int pageNumber, int pageCount)
{
    if (!op.pageNumbering)
        return op.text;
    // Both at once, so that a number never gets read as a placeholder.
    QString shown;
    const QString& text = op.text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // On page 3 of 12, "%1/%2" gives "3/12". Another % is copied as it is, also one at the end
        // of the text.
        if (text[i] == u'%' && i + 1 < text.size() && (text[i + 1] == u'1' || text[i + 1] == u'2')) {
            shown += QString::number(text[i + 1] == u'1' ? pageNumber : pageCount);
            ++i;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

QStringList pageLines(const Page& page, int pageNumber, int pageCount)
{
    struct Fragment {
        double top;
        double left;
        QString text;
    };
    std::vector<Fragment> fragments;
    for (const PaintOp& op : page.ops) {
        if (const auto* text = std::get_if<TextOp>(&op)) {
            const QString shown = shownText(*text, pageNumber, pageCount);
            if (!shown.trimmed().isEmpty())
                fragments.push_back({text->box.top(), text->box.left(), shown});
        }
    }
    // Texts whose tops lie within a fraction of a millimetre read as one line.
    std::stable_sort(fragments.begin(), fragments.end(), [](const Fragment& a, const Fragment& b) {
        // Tops are compared in quarter millimetres: 10.05 and 10.10 both round to 40, while 10.15
        // rounds to 41, a later line. Rounding each top, rather than testing their distance, gives
        // the consistent order the sort requires.
        const double ta = std::round(a.top * 4.0), tb = std::round(b.top * 4.0);
        return ta != tb ? ta < tb : a.left < b.left;
    });
    QStringList lines;
    double lineTop = -1.0;
    for (const Fragment& fragment : fragments) {
        // The same rounding as in the sort, so texts sorted as one line are also joined.
        if (!lines.isEmpty() && std::round(fragment.top * 4.0) == std::round(lineTop * 4.0))
            lines.back() += u' ' + fragment.text;
        else
            lines.append(fragment.text);
        lineTop = fragment.top;
    }
    return lines;
}

}
