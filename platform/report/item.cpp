/*
 * Sets an item's box in one call and works out the font it prints with.
 */
#include "platform/report/item.hpp"

namespace report {

Item::~Item() = default;

void Item::setGeometry(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

QFont Item::effectiveFont(const QFont& reportFont) const
{
    QFont font = m_font.value_or(reportFont);
    // Bold is only added: a font that is bold already stays so when the flag is off.
    if (m_bold)
        font.setBold(true);
    return font;
}

}
