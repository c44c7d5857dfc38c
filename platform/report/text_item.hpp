#pragma once

// TextItem: the base of the items that print a text (labels, data texts, memos, system
// data, totals). The text is placed at the top of the item's box, aligned left, right or
// centred; an item of height 0 is one line high.
//
// Word wrap breaks the text into lines of the item's width. A Fixed item shows the lines that
// fit in its height (always the first); a Grow item becomes as tall as its lines, which
// stretches its band, and a band too tall for the rest of the page continues on the next.

#include "platform/report/align.hpp"
#include "platform/report/item.hpp"

#include <QColor>
#include <QString>

namespace report {

enum class Growth { Fixed, Grow };
enum class Wrap { None, Words };

class TextItem : public Item {
public:
    Align align() const { return m_align; }
    void setAlign(Align align) { m_align = align; }
    Wrap wrap() const { return m_wrap; }
    void setWrap(Wrap wrap) { m_wrap = wrap; }
    Growth growth() const { return m_growth; }
    void setGrowth(Growth growth) { m_growth = growth; }
    const QColor& color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }

    // The text as it prints now (with "%1" and "%2" for page texts).
    virtual QString text(const ItemContext& context) const = 0;

    double layout(const ItemContext& context, std::vector<PaintOp>& ops) override;

protected:
    TextItem() = default;
    // Texts that carry page placeholders are filled in per page when painted.
    virtual bool pageNumbering() const { return false; }

private:
    Align m_align = Align::Left;
    Wrap m_wrap = Wrap::None;
    Growth m_growth = Growth::Fixed;
    QColor m_color = Qt::black;
};

}
