/*
 * Lays out ruled lines and rectangles: each yields one paint operation built from the item's box
 * and returns the box's bottom, so neither grows past its designed height.
 */
#include "platform/report/shapes.hpp"

namespace report {

double Line::layout(const ItemContext&, std::vector<PaintOp>& ops)
{
    const QPointF from(left(), top());
    const QPointF to = m_direction == LineDirection::Horizontal ? QPointF(right(), top())
                                                                : QPointF(left(), bottom());
    ops.push_back(LineOp{from, to, m_penWidth, m_color});
    return bottom();
}

double Shape::layout(const ItemContext&, std::vector<PaintOp>& ops)
{
    ops.push_back(RectOp{QRectF(left(), top(), width(), height()), m_penWidth, m_pen, m_fill});
    return bottom();
}

}
