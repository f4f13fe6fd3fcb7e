/*
 * Runs the wheel's label placement over large numbers of charts and counts the squares that cover
 * one another. Random charts from the engine, or crowded ones built by hand, are planned both as
 * first drawn and with labels placed apart; the two plans are then compared slot by slot, and
 * marks for angles, retrogrades and lunar points are laid over the placed plan. Fixed seeds keep
 * the random runs repeatable on one build, and the totals are printed as well as checked. The last
 * test pins down the overlap rule that the counts rest on.
 */
#include "presentation/wheel_labels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "engine/Chart_2014.h"
#include "presentation/chart_look.h"
#include "presentation/colours.h"
#include "presentation/wheel_marks.h"

namespace {

// A chart the engine computes for a random birth: any day of 1880 to 2049, any hour, any place
// up to the polar circles, the zone of the longitude with or without summer time.
ChartTables randomChart(std::mt19937& random) {
  // Months and days count from zero, and days stop at 27 so that each one exists in every month,
  // February included.
  std::uniform_int_distribution<int> year(1880, 2049), month(0, 11), day(0, 27), hour(0, 23),
      minute(0, 59), lat(0, 66), lng(0, 180), coin(0, 1);
  // The degrees and the side are drawn before the call because both the zone and the longitude
  // need them: 100 degrees west gives -100 / 15 = -6.67, so zone -7.
  const int lngDeg = lng(random);
  const bool west = coin(random);
  // The remaining draws are arguments of one call, whose order of evaluation C++ leaves open, so
  // another compiler may make other charts from the same seed.
  Chart_2014::CalcChart(year(random), month(random), day(random), hour(random), minute(random),
                        std::round((west ? -lngDeg : lngDeg) / 15.0), coin(random), lat(random),
                        0, coin(random), lngDeg, 0, west);
  return ChartTables::current();
}

bool samePlace(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-9; }

// Whether a square of the plan as drawn covers any other square of it.
template <typename Place>
bool coversAnother(const WheelPlan& drawn, const Place& place) {
  // The place must be one of the plan's own slots, since the count below then includes the square
  // itself once.
  const Square mine{place.topLeft.x, place.topLeft.y, place.side};
  int covered = 0;
  const auto count = [&](const auto& slots) {
    for (const auto& slot : slots)
      if (slot) covered += overlap(mine, {slot->topLeft.x, slot->topLeft.y, slot->side});
  };
  count(drawn.mcSigns);
  count(drawn.mcPlanets);
  count(drawn.mcPlanetSigns);
  count(drawn.mcPlanetAngle);
  count(drawn.mcHouses);
  return covered > 1;  // itself
}

// Every moved symbol lies wholly between the hub and the band.
template <typename Place>
void expectInTheRing(const WheelGeometry& g, const Place& place) {
  // The point of a square furthest from the centre is a corner, so testing all four against the
  // outer radius covers the whole square.
  for (double dx : {0.0, place.side})
    for (double dy : {0.0, place.side}) {
      EXPECT_LE(std::hypot(place.topLeft.x + dx - g.cx, place.topLeft.y + dy - g.cy), g.r1);
    }
  // Clamping the centre to the square's extent gives the square's nearest point, which may lie
  // mid-edge where corner tests would miss it. With the centre at 240, a square from 250 to 264
  // gives 10, and one from 230 to 250 gives 0.
  const double nearX = std::clamp(g.cx, place.topLeft.x, place.topLeft.x + place.side) - g.cx;
  const double nearY = std::clamp(g.cy, place.topLeft.y, place.topLeft.y + place.side) - g.cy;
  EXPECT_GE(std::hypot(nearX, nearY), g.r0);
}

// Each symbol that covers nothing where the wheel's rules put it is still there; each that
// moved lies in the ring.
void expectKeptWhereFree(const WheelPlan& drawn, const WheelPlan& placed) {
  const auto check = [&](const auto& drawnSlots, const auto& placedSlots) {
    for (std::size_t k = 0; k < drawnSlots.size(); ++k) {
      // A failed assertion here leaves only the lambda, so the other groups of slots are still
      // checked.
      ASSERT_EQ(drawnSlots[k].has_value(), placedSlots[k].has_value());
      if (!drawnSlots[k]) continue;
      const bool kept = samePlace(drawnSlots[k]->topLeft, placedSlots[k]->topLeft);
      // Freedom is judged among the squares as drawn, and the rule runs one way: a symbol that
      // covered something may move or stay.
      if (!coversAnother(drawn, *drawnSlots[k])) {
        EXPECT_TRUE(kept) << k;
      }
      if (!kept) expectInTheRing(placed.g, *placedSlots[k]);
    }
  };
  check(drawn.mcPlanetAngle, placed.mcPlanetAngle);
  check(drawn.mcPlanetSigns, placed.mcPlanetSigns);
  check(drawn.mcHouses, placed.mcHouses);
  // The bodies' own glyphs must stand in the same spot in both plans, even where something covers
  // them; only the symbols around them give way.
  for (std::size_t k = 0; k < 10; ++k) {
    ASSERT_EQ(drawn.mcPlanets[k].has_value(), placed.mcPlanets[k].has_value());
    if (drawn.mcPlanets[k]) {
      EXPECT_TRUE(samePlace(drawn.mcPlanets[k]->topLeft, placed.mcPlanets[k]->topLeft));
    }
  }
}

TEST(WheelLabels, TenThousandChartsLeaveNoLabelOrGlyphOverAnother) {
  Chart_2014 engine;
  std::mt19937 random(20141);
  int before = 0, after = 0, bodies = 0, crowded = 0;
  for (int n = 0; n < 10000; ++n) {
    const ChartTables chart = randomChart(random);
    const WheelPlan drawn = planWheelAsDrawn(chart, 480, 800, 64, kPlanetColours);
    const WheelPlan placed = planWheel(chart, 480, 800, 64, kPlanetColours);
    before += overlappingPairs(drawn);
    // Adds one for a chart with at least one overlapping pair, however many pairs it has.
    crowded += overlappingPairs(drawn) > 0;
    after += overlappingPairs(placed);
    bodies += overlappingBodyGlyphs(placed);
    // The slot-by-slot comparison runs on the first 500 charts only, while the overlap counts take
    // in all 10000.
    if (n < 500) expectKeptWhereFree(drawn, placed);
  }
  std::printf("overlapping pairs of labels and glyphs in 10000 charts: %d as drawn (%d charts), "
              "%d placed apart; body glyphs by the spreading: %d\n",
              before, crowded, after, bodies);
  // Only the placed plan's total is a requirement; the other counts are just reported.
  EXPECT_EQ(after, 0);
}

// The marks a chart of the engine's could carry: its angles, a random share of its bodies
// retrograde (never the lights) and the lunar points at random longitudes, the South Node
// opposite the North.
WheelMarks randomMarks(const ChartTables& chart, std::mt19937& random) {
  std::uniform_real_distribution<double> longitude(0, 360);
  std::bernoulli_distribution backward(0.3);
  WheelMarks marks;
  // The order is ascendant, descendant, midheaven, lower midheaven. The descendant wraps past 360,
  // so an ascendant of 300 gives 480 and then 120.
  marks.angles = {chart.pozCase[0], std::fmod(chart.pozCase[0] + 180, 360), chart.pozCase[9],
                  chart.pozCase[3]};
  for (std::size_t b = 2; b < 10; ++b) marks.retrograde[b] = backward(random);
  const double node = longitude(random);
  // The second value is the point's house; it is fixed for each point here, whatever longitude was
  // drawn.
  marks.points[kNorthNode] = PointMark{node, 1};
  marks.points[kSouthNode] = PointMark{std::fmod(node + 180, 360), 7};
  marks.points[kLilith] = PointMark{longitude(random), 3};
  return marks;
}

TEST(WheelLabels, TenThousandChartsLeaveNoMarkOverAnother) {
  Chart_2014 engine;
  std::mt19937 random(20161);
  int after = 0, withPoints = 0, outside = 0, named = 0;
  for (int n = 0; n < 10000; ++n) {
    // Chart and marks draw from the same generator, so one more draw in either changes every chart
    // after it.
    const ChartTables chart = randomChart(random);
    const WheelMarks marks = randomMarks(chart, random);
    // The same marks without the points are planned as well, so a failure shows whether the
    // overlaps arise only once the points are added.
    WheelMarks plain = marks;
    plain.points = {};
    for (const auto& [width, height] : {std::pair{480.0, 800.0}, std::pair{1280.0, 800.0}}) {
      const WheelPlan plan = planWheel(chart, width, height, 64, kPlanetColours);
      const WheelMarksPlan shown = planWheelMarks(plan, chart, marks);
      after += overlappingPairs(plan, planWheelMarks(plan, chart, plain));
      withPoints += overlappingPairs(plan, shown);
      // Off the band's sign glyphs and within the surface.
      for (const auto& name : shown.mcAngles) {
        if (!name) continue;
        ++named;
        EXPECT_GE(name->topLeft.x, 0);
        EXPECT_LE(name->topLeft.x + name->side, width);
        // Taking the larger offset on each axis gives the distance of the square's furthest corner
        // from the wheel's centre.
        const double far = std::hypot(
            std::max(std::fabs(name->topLeft.x - plan.g.cx),
                     std::fabs(name->topLeft.x + name->side - plan.g.cx)),
            std::max(std::fabs(name->topLeft.y - plan.g.cy),
                     std::fabs(name->topLeft.y + name->side - plan.g.cy)));
        // Outside, the round pill clears the face's rim; inside, the square clears the band.
        const double centre = std::hypot(name->topLeft.x + name->side / 2 - plan.g.cx,
                                         name->topLeft.y + name->side / 2 - plan.g.cy);
        // The name's centre decides which limit applies: beyond the rim half the side serves as
        // the pill's radius, otherwise the furthest corner must stay inside the band.
        if (centre > plan.g.R) {
          ++outside;
          EXPECT_GE(centre - name->side / 2, plan.g.R + chart_look::kWheelFaceMargin);
        } else {
          EXPECT_LT(far, plan.g.r1);
        }
      }
    }
  }
  std::printf("overlapping pairs with the marks in 10000 charts at 480 and 1280 wide: %d with "
              "retrograde marks and angles, %d with the points too; angles named outside the "
              "rim: %d of %d\n",
              after, withPoints, outside, named);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(withPoints, 0);
}

TEST(WheelLabels, CrowdsOfBodiesStillFindRoom) {
  struct Case {
    const char* what;
    std::array<double, 10> longitudes;
    double ascendant;
  };
  // The crowd across 0 Aries has neighbours such as 359 and 1, two degrees apart on the wheel but
  // 358 apart as numbers.
  const Case cases[] = {
      {"ten bodies at one longitude", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, 0},
      {"five in one sign, five in the next", {0, 3, 6, 9, 12, 30, 33, 36, 39, 42}, 75},
      {"a crowd across 0 Aries", {355, 357, 359, 1, 3, 5, 180, 200, 220, 240}, 200},
      {"ten within two degrees, at the bottom", {89, 89.2, 89.4, 89.6, 89.8, 90, 90.2, 90.4, 90.6, 91}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChartTables chart{};
    for (std::size_t k = 0; k < 12; ++k) chart.pozCase[k] = c.ascendant + 30.0 * double(k);
    // Cusps past the full circle are brought back into range: with the ascendant at 75, the last
    // is 75 + 330 = 405, which becomes 45.
    for (double& cusp : chart.pozCase) cusp = std::fmod(cusp, 360);
    chart.pozPl = c.longitudes;
    // Every body is given house 1 whatever its longitude, so the cases differ only in longitudes
    // and ascendant.
    for (std::size_t k = 0; k < 10; ++k) chart.plInCasa[k] = 1;
    const WheelPlan drawn = planWheelAsDrawn(chart, 480, 800, 64, kPlanetColours);
    const WheelPlan placed = planWheel(chart, 480, 800, 64, kPlanetColours);
    // Shows that the case really is crowded; without it, the zero expected next could pass with
    // nothing to move.
    EXPECT_GT(overlappingPairs(drawn), 0);
    EXPECT_EQ(overlappingPairs(placed), 0);
    expectKeptWhereFree(drawn, placed);
  }
}

TEST(WheelLabels, SquaresOverlapOnlyWhenTheyShareMoreThanAnEdge) {
  const Square a{0, 0, 10};
  EXPECT_TRUE(overlap(a, {5, 5, 10}));
  EXPECT_TRUE(overlap(a, {2, 2, 4}));  // within
  EXPECT_FALSE(overlap(a, {10, 0, 10}));  // side by side
  EXPECT_FALSE(overlap(a, {0, 10, 10}));
  // Sharing on one axis is not enough: the squares share 0.001 across, but the second starts at
  // 10.5, below the first's end at 10.
  EXPECT_FALSE(overlap(a, {9.999, 10.5, 10}));
  // This square ends at 0.5 on both axes, so the two share a corner half a unit wide.
  EXPECT_TRUE(overlap(a, {-9.5, -9.5, 10}));
}

}  // namespace
