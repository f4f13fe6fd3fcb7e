// PlanetAngle: a small label holding one text field, a house number or a body's degree. Its
// text stands centred in its square; a press anywhere on the square counts.
#pragma once

#include <QColor>
#include <QString>

#include "platform/element.h"
#include "platform/text_field.h"

class PlanetAngle : public platform::Element {
 public:
  enum { Type = platform::kFirstAppItemType + 20 };

  // side: the square's size in the screen's units; the text is set to suit it.
  PlanetAngle(const QString& text, QColor color, double side, QGraphicsItem* parent = nullptr);

  int type() const override { return Type; }
  bool takesHits() const override { return true; }

  platform::TextField* txt;
};
