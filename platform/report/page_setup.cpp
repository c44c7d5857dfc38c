/*
 * Answers the paper size for the orientation and the area left inside the margins, and sets the
 * default font to 9 points.
 */
#include "platform/report/page_setup.hpp"

namespace report {

PageSetup::PageSetup() : m_font(QStringLiteral("DejaVu Sans"))
{
    m_font.setPointSizeF(9.0);
}

QSizeF PageSetup::paperSize() const
{
    return m_orientation == Orientation::Portrait ? QSizeF(A4ShortSide, A4LongSide)
                                                  : QSizeF(A4LongSide, A4ShortSide);
}

double PageSetup::printableWidth() const
{
    // With the default margins, 210 - 10 - 10 = 190 in portrait and 277 in landscape.
    return paperSize().width() - m_margins.left - m_margins.right;
}

double PageSetup::printableHeight() const
{
    return paperSize().height() - m_margins.top - m_margins.bottom;
}

}
