#include "presentation/wheel_marks.h"

#include <algorithm>
#include <cmath>

#include "presentation/colours.h"
#include "presentation/reading_texts.h"

namespace {

constexpr double kAngleLabelSide = 22;
constexpr double kAngleLabelGap = 3;  // between the band's rim and the label
constexpr double kRetrogradeSide = 12;
constexpr double kPointSide = 16;  // as the bodies' glyphs

bool known(double x) { return std::isfinite(x); }

}  // namespace

WheelMarks wheelMarksOf(const ShownChart& chart, bool showPoints) {
  WheelMarks marks;
  marks.angles = chart.angles;
  marks.ascendantLine = !orbisca::engine::ascendantIsCusp(chart.options.houses);
  marks.midheavenLine = !orbisca::engine::midheavenIsCusp(chart.options.houses);
  marks.retrograde = chart.retrograde;
  if (showPoints) {
    for (int p = 0; p < kLunarPoints; ++p) {
      const PointPlace& place = chart.points[std::size_t(p)];
      marks.points[std::size_t(p)] = PointMark{place.longitude, place.house};
    }
  }
  return marks;
}

WheelMarksPlan planWheelMarks(const WheelPlan& plan, const ChartTables& chart,
                              const WheelMarks& marks) {
  WheelMarksPlan out;
  const WheelGeometry& g = plan.g;
  const double A = chart.ascendant();

  // Each angle's name just beyond the rim at its line, kept on the screen where the wheel
  // fills its width.
  const std::array<double, 4> angles = {marks.angles.ascendant, marks.angles.descendant,
                                        marks.angles.midheaven, marks.angles.imumCoeli};
  const double radius = g.R + kAngleLabelGap + kAngleLabelSide / 2;
  for (std::size_t k = 0; k < angles.size(); ++k) {
    const double theta = wheelAngle(angles[k], A);
    if (!known(theta)) continue;
    const Point centre = wheelPoint(g, radius, theta);
    LabelPlace label;
    label.text = kAngleNames[k];
    label.colour = kHouseLabelColour;
    label.side = kAngleLabelSide;
    label.topLeft = {std::clamp(centre.x - kAngleLabelSide / 2, 1.0,
                                2 * g.cx - kAngleLabelSide - 1),
                     std::max(centre.y - kAngleLabelSide / 2, 1.0)};
    label.press = Press::None;
    out.mcAngles[k] = label;
  }

  // An angle the cusps leave out gets the line a cusp would have, and the same width: heavy
  // for the ascendant as for the first cusp, light for the midheaven as for the tenth.
  auto angleLine = [&](double longitude, double width) {
    const double theta = wheelAngle(longitude, A);
    if (!known(theta)) return;
    for (double at : {theta, theta + 180}) {
      drawHouseLine(out.lines, wheelPoint(g, g.r1, at), wheelPoint(g, g.r0, at), width,
                    kCuspColour);
    }
  };
  if (marks.ascendantLine) angleLine(marks.angles.ascendant, 2);
  if (marks.midheavenLine) angleLine(marks.angles.midheaven, 1);

  // The retrograde mark at the top right of the degree's square, opening what the degree opens.
  for (std::size_t b = 0; b < marks.retrograde.size(); ++b) {
    const std::optional<LabelPlace>& degree = plan.mcPlanetAngle[b];
    if (!marks.retrograde[b] || !degree) continue;
    LabelPlace mark = *degree;
    mark.text = "\u211E";
    mark.side = kRetrogradeSide;
    mark.topLeft = {degree->topLeft.x + degree->side - kRetrogradeSide / 2 - 1,
                    degree->topLeft.y};
    out.mcRetrograde[b] = mark;
  }

  // The lunar points touch the band from inside, with a tick across its edge, as the bodies'.
  for (std::size_t p = 0; p < marks.points.size(); ++p) {
    const std::optional<PointMark>& point = marks.points[p];
    if (!point) continue;
    const double theta = wheelAngle(point->longitude, A);
    const std::optional<int> sign = readings::signOf(point->longitude);
    if (!known(theta) || !sign) continue;
    const Point centre = wheelPoint(g, g.r1 - kPointSide / 2 - 3, theta);
    GlyphPlace glyph;
    glyph.point = int(p);
    glyph.topLeft = {centre.x - kPointSide / 2, centre.y - kPointSide / 2};
    glyph.side = kPointSide;
    glyph.press = Press::Point;
    glyph.tap.point = int(p);
    glyph.tap.sNum = sign;
    glyph.tap.hNum = point->house;
    out.mcPoints[p] = glyph;
    out.lines.push_back({wheelPoint(g, g.r1 + 2, theta), wheelPoint(g, g.r1 - 2, theta), 2,
                         kPointColours[p]});
  }
  return out;
}
