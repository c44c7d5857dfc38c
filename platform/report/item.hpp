#pragma once

// Item: something a band prints (text, image, line, rectangle), placed in millimetres from
// the band's top-left corner. Owned by its Band; a Band's hooks may move it, resize it, hide
// it or change its content between records.
//
// layout() appends the item's painting to a band's display list and answers how far down the
// item reaches: its own bottom for a fixed item, more for one that grows with its text.

#include "platform/db/date_time.hpp"
#include "platform/report/page.hpp"

#include <QFont>

#include <optional>
#include <string>
#include <vector>

namespace db {
class Query;
}

namespace report {

// What an item may read while it is laid out.
struct ItemContext {
    db::Query* dataSet = nullptr;   // the pipeline of the band (null when it has none)
    db::DateTime printDateTime;     // the moment the report is produced
    QFont font;                     // the report's default font
};

class Item {
public:
    virtual ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    double right() const { return m_left + m_width; }
    double bottom() const { return m_top + m_height; }
    void setLeft(double left) { m_left = left; }
    void setTop(double top) { m_top = top; }
    void setWidth(double width) { m_width = width; }
    void setHeight(double height) { m_height = height; }
    void setGeometry(double left, double top, double width, double height);

    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    // A font of its own; without one the report's font is used. Bold applies on top of either.
    const std::optional<QFont>& font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }
    bool bold() const { return m_bold; }
    void setBold(bool bold) { m_bold = bold; }
    QFont effectiveFont(const QFont& reportFont) const;

    // Appends the item's painting in band coordinates; returns the bottom edge it needs.
    virtual double layout(const ItemContext& context, std::vector<PaintOp>& ops) = 0;

protected:
    Item() = default;

private:
    std::string m_name;
    double m_left = 0.0;
    double m_top = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
    bool m_visible = true;
    bool m_bold = false;
    std::optional<QFont> m_font;
};

}
