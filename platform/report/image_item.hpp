#pragma once

// ImageItem: a picture (a company logo, say) in the item's box: stretched to the box, or
// scaled to fit inside it keeping its proportions (centred). An empty image prints nothing.

#include "platform/report/item.hpp"

#include <QImage>

class QPixmap;

namespace report {

enum class ImageFit { Stretch, KeepAspect };

class ImageItem : public Item {
public:
    ImageItem() = default;
    explicit ImageItem(QImage image) : m_image(std::move(image)) {}

    const QImage& image() const { return m_image; }
    void setImage(QImage image) { m_image = std::move(image); }
    void setPixmap(const QPixmap& pixmap);
    ImageFit fit() const { return m_fit; }
    void setFit(ImageFit fit) { m_fit = fit; }

    double layout(const ItemContext& context, std::vector<PaintOp>& ops) override;

private:
    QImage m_image;
    ImageFit m_fit = ImageFit::KeepAspect;
};

}
