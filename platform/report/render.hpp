#pragma once

// Painting of produced pages on a device: millimetres become device pixels through the
// device's own resolution (logicalDpiX/Y), measured from the painter's origin at the paper's
// top-left corner; font sizes stay points, so a page looks the same at every resolution.
// Nothing here reads the machine's locale.

#include "platform/report/page.hpp"

#include <QImage>

class QPainter;

namespace report {

// Paints page `pageNumber` of `pageCount` (page texts are filled in with these).
void renderPage(QPainter& painter, const Page& page, int pageNumber, int pageCount);

// The page as a white image of `pixelsPerMm` pixels per millimetre.
QImage pageImage(const Page& page, int pageNumber, int pageCount, double pixelsPerMm);

}
