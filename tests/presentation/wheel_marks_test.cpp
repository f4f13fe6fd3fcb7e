// The wheel's marks: the angles named at their lines, the lines a house system's cusps leave
// out, the retrograde marks and the lunar points, none of them moving what the wheel places.
#include "presentation/wheel_marks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "presentation/colours.h"

namespace {

// Cusps every 30 degrees from an ascendant at 0 Aries, the bodies well apart.
ChartTables chart() {
  ChartTables c{};
  for (std::size_t k = 0; k < 12; ++k) c.pozCase[k] = 30.0 * double(k);
  c.pozPl = {200, 220, 240, 260, 280, 300, 320, 340, 20, 40};
  for (std::size_t k = 0; k < 10; ++k) c.plInCasa[k] = int(c.pozPl[k] / 30) + 1;
  return c;
}

WheelMarks anglesAt(double asc, double mc) {
  WheelMarks m;
  m.angles = {asc, asc + 180, mc, mc + 180};
  return m;
}

Point centreOf(const LabelPlace& l) { return {l.topLeft.x + l.side / 2, l.topLeft.y + l.side / 2}; }

TEST(WheelMarks, NameTheAnglesJustOutsideTheBandAtTheirLines) {
  const ChartTables c = chart();
  const WheelPlan plan = planWheel(c, 480, 800, 64, kPlanetColours);
  const WheelGeometry& g = plan.g;
  const WheelMarksPlan marks = planWheelMarks(plan, c, anglesAt(0, 280));
  const char* names[] = {"AC", "DC", "MC", "IC"};
  for (std::size_t k = 0; k < 4; ++k) {
    ASSERT_TRUE(marks.mcAngles[k]) << names[k];
    EXPECT_EQ(marks.mcAngles[k]->text, names[k]);
    EXPECT_EQ(marks.mcAngles[k]->colour, kHouseLabelColour);
    EXPECT_EQ(marks.mcAngles[k]->press, Press::None);
    const Point at = centreOf(*marks.mcAngles[k]);
    EXPECT_GE(at.x, 0);
    EXPECT_LE(at.x, 480);
    if (k >= 2) {  // above and below the centre there is room: just past the rim, on its line
      EXPECT_NEAR(std::hypot(at.x - g.cx, at.y - g.cy), g.R + 14, 0.5) << names[k];
    }
  }
  // The ascendant due left, the midheaven at 280 degrees: above, a little left of centre.
  EXPECT_LT(centreOf(*marks.mcAngles[0]).x, g.cx - g.R + 12);
  EXPECT_NEAR(centreOf(*marks.mcAngles[0]).y, g.cy, 0.5);
  EXPECT_LT(centreOf(*marks.mcAngles[2]).y, g.cy - g.R);
  EXPECT_LT(centreOf(*marks.mcAngles[2]).x, g.cx);
  EXPECT_GT(centreOf(*marks.mcAngles[3]).y, g.cy + g.R);
  EXPECT_TRUE(marks.lines.empty()) << "a system whose cusps hold both angles draws no line";

  WheelMarks none;
  const WheelMarksPlan empty = planWheelMarks(plan, c, none);
  for (const auto& l : empty.mcAngles) EXPECT_FALSE(l);
  EXPECT_TRUE(empty.lines.empty());
}

TEST(WheelMarks, DrawTheAnglesTheCuspsLeaveOutAsCuspsAreDrawn) {
  const ChartTables c = chart();
  const WheelPlan plan = planWheel(c, 480, 800, 64, kPlanetColours);
  struct Case {
    bool asc, mc;
    std::size_t lines;  // three pieces for each end of each line
  };
  for (const Case& k : {Case{false, true, 6}, Case{true, true, 12}}) {
    WheelMarks m = anglesAt(0, 280);
    m.ascendantLine = k.asc;
    m.midheavenLine = k.mc;
    const WheelMarksPlan marks = planWheelMarks(plan, c, m);
    ASSERT_EQ(marks.lines.size(), k.lines);
    // The midheaven's line is light as the tenth cusp's, the ascendant's heavy as the first's.
    EXPECT_EQ(marks.lines.back().width, 1);
    if (k.asc) EXPECT_EQ(marks.lines.front().width, 2);
    for (const LinePlace& line : marks.lines) {
      const double outer = std::hypot(line.a.x - plan.g.cx, line.a.y - plan.g.cy);
      EXPECT_LE(outer, plan.g.r1 + 1e-9);
      EXPECT_GE(outer, plan.g.r0 - 1e-9);
    }
  }
}

TEST(WheelMarks, MarkRetrogradeBodiesBesideTheirDegreesAndPlaceThePoints) {
  const ChartTables c = chart();
  const WheelPlan plan = planWheel(c, 480, 800, 64, kPlanetColours);
  WheelMarks m = anglesAt(0, 280);
  m.retrograde[6] = true;
  m.retrograde[9] = true;
  m.points[kNorthNode] = PointMark{95, 4};
  m.points[kLilith] = PointMark{std::nan(""), std::nullopt};
  const WheelMarksPlan marks = planWheelMarks(plan, c, m);
  for (std::size_t b = 0; b < 10; ++b) {
    EXPECT_EQ(marks.mcRetrograde[b].has_value(), b == 6 || b == 9) << b;
  }
  const LabelPlace& saturn = *marks.mcRetrograde[6];
  EXPECT_EQ(saturn.text, "\u211E");
  EXPECT_EQ(saturn.tap, plan.mcPlanetAngle[6]->tap) << "opens what the degree opens";
  EXPECT_NEAR(saturn.topLeft.y, plan.mcPlanetAngle[6]->topLeft.y, 0.01);
  EXPECT_GT(saturn.topLeft.x, plan.mcPlanetAngle[6]->topLeft.x);

  ASSERT_TRUE(marks.mcPoints[kNorthNode]);
  const GlyphPlace& node = *marks.mcPoints[kNorthNode];
  EXPECT_EQ(node.point, kNorthNode);
  EXPECT_EQ(node.press, Press::Point);
  EXPECT_EQ(node.tap.sNum, 3) << "95 degrees: Cancer";
  EXPECT_EQ(node.tap.hNum, 4);
  const Point centre{node.topLeft.x + node.side / 2, node.topLeft.y + node.side / 2};
  EXPECT_LT(std::hypot(centre.x - plan.g.cx, centre.y - plan.g.cy), plan.g.r1);
  EXPECT_FALSE(marks.mcPoints[kSouthNode]) << "not given";
  EXPECT_FALSE(marks.mcPoints[kLilith]) << "no position";
  EXPECT_EQ(marks.lines.size(), 1u) << "the node's tick";
  EXPECT_EQ(marks.lines[0].colour, kPointColours[kNorthNode]);
}

}  // namespace
