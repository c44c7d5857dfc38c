#pragma once

// Line and Shape: the rules and frames of a layout. A horizontal line runs along the top of
// its box, a vertical one down its left side; a shape is a rectangle with an outline and an
// optional fill. Pen widths are millimetres. Neither splits across pages.

#include "platform/report/item.hpp"

#include <QColor>

namespace report {

enum class LineDirection { Horizontal, Vertical };

class Line : public Item {
public:
    explicit Line(LineDirection direction = LineDirection::Horizontal) : m_direction(direction) {}

    LineDirection direction() const { return m_direction; }
    void setDirection(LineDirection direction) { m_direction = direction; }
    double penWidth() const { return m_penWidth; }
    void setPenWidth(double width) { m_penWidth = width; }
    void setColor(const QColor& color) { m_color = color; }

    double layout(const ItemContext& context, std::vector<PaintOp>& ops) override;

private:
    LineDirection m_direction;
    double m_penWidth = 0.25;
    QColor m_color = Qt::black;
};

class Shape : public Item {
public:
    Shape() = default;

    double penWidth() const { return m_penWidth; }
    void setPenWidth(double width) { m_penWidth = width; }
    void setPenColor(const QColor& color) { m_pen = color; }
    // An invalid colour leaves the inside unpainted.
    void setFill(const QColor& color) { m_fill = color; }

    double layout(const ItemContext& context, std::vector<PaintOp>& ops) override;

private:
    double m_penWidth = 0.25;
    QColor m_pen = Qt::black;
    QColor m_fill;
};

}
