/*
 * Paints a page's display list on a device through a QPainter. renderPage works out the pixels per
 * millimetre from the device, then visits the operations in list order, so later ones cover
 * earlier ones. pageImage makes a device of its own, an image with a matching resolution, and
 * paints on it the same way.
 */
#include "platform/report/render.hpp"

#include "platform/report/units.hpp"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace report {

namespace {

struct Scale {
    double x;
    double y;

    QPointF point(QPointF mm) const { return {mm.x() * x, mm.y() * y}; }
    QRectF rect(const QRectF& mm) const { return {point(mm.topLeft()), point(mm.bottomRight())}; }
    // A pen has one width, so the horizontal scale serves strokes in both directions.
    double length(double mm) const { return mm * x; }
};

struct Painter {
    QPainter& painter;
    Scale scale;
    int pageNumber;
    int pageCount;

    void operator()(const TextOp& text) const
    {
        painter.setFont(text.font);
        painter.setPen(text.color);
        const Qt::Alignment flags = toQtAlignment(text.align) | Qt::AlignTop;
        // The text is one line already: if wider than its box, it runs past the edge instead of
        // wrapping or being cut.
        painter.drawText(scale.rect(text.box), int(flags) | Qt::TextSingleLine | Qt::TextDontClip,
                         shownText(text, pageNumber, pageCount));
    }

    void operator()(const LineOp& line) const
    {
        painter.setPen(QPen(line.color, scale.length(line.width), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(scale.point(line.from), scale.point(line.to));
    }

    void operator()(const RectOp& rect) const
    {
        // A QPen of width 0 would still draw a hairline, so no outline needs NoPen.
        if (rect.penWidth > 0.0)
            painter.setPen(QPen(rect.pen, scale.length(rect.penWidth), Qt::SolidLine, Qt::SquareCap,
                                Qt::MiterJoin));
        else
            painter.setPen(Qt::NoPen);
        painter.setBrush(rect.fill.isValid() ? QBrush(rect.fill) : QBrush(Qt::NoBrush));
        painter.drawRect(scale.rect(rect.box));
        painter.setBrush(Qt::NoBrush);
    }

    void operator()(const ImageOp& image) const
    {
        painter.drawImage(scale.rect(image.box), image.image);
    }
};

}

void renderPage(QPainter& painter, const Page& page, int pageNumber, int pageCount)
{
    QPaintDevice* device = painter.device();
    const Scale scale{device->logicalDpiX() / MmPerInch, device->logicalDpiY() / MmPerInch};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const Painter paint{painter, scale, pageNumber, pageCount};
    for (const PaintOp& op : page.ops)
        std::visit(paint, op);
    painter.restore();
}

QImage pageImage(const Page& page, int pageNumber, int pageCount, double pixelsPerMm)
{
    const QSize size(int(std::lround(page.paperSize.width() * pixelsPerMm)),
                     int(std::lround(page.paperSize.height() * pixelsPerMm)));
    // At least one pixel, as a painter cannot start on an empty image. At 4 pixels per millimetre
    // an A4 portrait page is 840 x 1188.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(pixelsPerMm * 1000.0));
    // Must be set before renderPage, which takes its scale from the image's resolution.
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderPage(painter, page, pageNumber, pageCount);
    return image;
}

}
