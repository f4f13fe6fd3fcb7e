#include "platform/image_element.h"

#include <QPainter>

namespace platform {

ImageElement::ImageElement(QImage image, QSizeF size, QGraphicsItem* parent)
    : Element(size, parent), image_(std::move(image)) {}

void ImageElement::setImage(QImage image) {
  image_ = std::move(image);
  update();
}

void ImageElement::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  Element::paint(painter, option, widget);  // a fill, if any, behind the picture
  if (image_.isNull()) return;
  painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter->drawImage(boundingRect(), image_);
}

}  // namespace platform
