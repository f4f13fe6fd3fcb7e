// wndView, the signs view: the rising sign with its degree, then one row per body (p_[0] for the
// Sun to p_[9] for Pluto) with its name, its sign (glyph and name) and degree, and its house.
// Laid out on a light card over the night sky; every box is a touch target of at least 44 units.
//
// The boxes are filled, and their presses wired, by Main::ShowTextPlanets. Their tap data are
// the Element fields: sNum is -1 for a sign with no number, hNum empty for a body with no house.
#pragma once

#include <QRectF>

#include <array>

#include "platform/element.h"
#include "platform/image_element.h"
#include "platform/text_field.h"
#include "shell/screens.h"

namespace signs_view {
inline constexpr double kRowHeight = 57;
}

// A box holding one text: a body's name, or the label "Rising Sign:".
class NameBox : public platform::Element {
 public:
  NameBox(QRectF rect, QGraphicsItem* parent);
  platform::TextField* txt;
};

// A box holding a sign and its degree, or the label "House:" and a house number.
class SignBox : public platform::Element {
 public:
  enum class Kind { Sign, House, Rising };
  SignBox(QRectF rect, Kind kind, QGraphicsItem* parent);
  // Takes the glyph of the sign shown, replacing the one before; nullptr shows none.
  void setGlyph(platform::ImageElement* glyph);
  platform::TextField* txtSign;
  platform::TextField* txtAngle;
  platform::ImageElement* glyph = nullptr;

 private:
  double glyphSize_ = 0;
};

// One body's row.
class BodyRow : public platform::Element {
 public:
  BodyRow(QRectF rect, QGraphicsItem* parent);
  NameBox* planet;
  SignBox* sign;
  SignBox* house;
};

class SignsView : public ChartScreen {
 public:
  explicit SignsView(QGraphicsItem* parent = nullptr);
  NameBox* rising;
  SignBox* risingSign;
  std::array<BodyRow*, 10> p_;  // p_[i]: the row of body i
};
