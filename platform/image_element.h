// ImageElement: a picture with alpha (the glyphs are 64 x 64) scaled to the
// element's size. It always takes hits over its whole square, transparent
// pixels included, so a thin glyph is as easy to press as a thick one. The
// tap data fields come from Element.
#pragma once

#include "platform/element.h"

#include <QImage>

namespace platform {

class ImageElement : public Element {
 public:
  enum { Type = UserType + 2 };

  explicit ImageElement(QImage image = {}, QSizeF size = {64, 64}, QGraphicsItem* parent = nullptr);

  int type() const override { return Type; }

  const QImage& image() const { return image_; }
  void setImage(QImage image);

  bool takesHits() const override { return true; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QImage image_;
};

}  // namespace platform
