/*
 * Places an image in its item's box, stretched or scaled to fit.
 */
#include "platform/report/image_item.hpp"

#include <QPixmap>

#include <algorithm>

namespace report {

void ImageItem::setPixmap(const QPixmap& pixmap)
{
    m_image = pixmap.toImage();
}

double ImageItem::layout(const ItemContext&, std::vector<PaintOp>& ops)
{
    // Nothing is painted, yet the box keeps its height in the band.
    if (m_image.isNull() || width() <= 0.0 || height() <= 0.0)
        return bottom();
    QRectF box(left(), top(), width(), height());
    if (m_fit == ImageFit::KeepAspect) {
        // The smaller ratio fits both sides: an 800 x 400 image in a 40 x 30 box gets 0.05, so 40
        // x 20, and starts 5 below the box's top.
        const double scale = std::min(width() / m_image.width(), height() / m_image.height());
        const QSizeF size(m_image.width() * scale, m_image.height() * scale);
        box = QRectF(QPointF(left() + (width() - size.width()) / 2.0,
                             top() + (height() - size.height()) / 2.0),
                     size);
    }
    ops.push_back(ImageOp{box, m_image});
    return bottom();
}

}
