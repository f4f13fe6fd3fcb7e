// Calendar, time scale, sidereal time, angle reduction and the two text functions.
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Chart_2014.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(JDay, DayNumbersOfKnownDates) {
  struct Case {
    std::string_view what;
    double day, month, year;
    double want;
  };
  const Case cases[] = {
      {"2000-01-01", 1, 1, 2000, 2451545},
      {"1900-01-01", 1, 1, 1900, 2415021},
      {"1979-05-23", 23, 5, 1979, 2444017},
      {"1582-10-04, last Julian day", 4, 10, 1582, 2299160},
      {"1582-10-15 counted Julian", 15, 10, 1582, 2299171},
      {"1582-10-16 counted Gregorian", 16, 10, 1582, 2299162},
      {"-4712-01-01, day zero", 1, 1, -4712, 0},
      {"2001-02-30 counts on into March", 30, 2, 2001, 2451971},
      {"2001-03-02", 2, 3, 2001, 2451971},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Chart_2014::jDay(c.day, c.month, c.year), c.want);
  }
}

TEST(JDay, FloorsBelowTheFormulaOrigin) {
  // Months before March -4800 make the month count negative; truncation instead of floor would
  // break the day-by-day count there.
  EXPECT_EQ(Chart_2014::jDay(1, 3, -4800) - Chart_2014::jDay(29, 2, -4800), 1);
  EXPECT_EQ(Chart_2014::jDay(1, 1, -4800) - Chart_2014::jDay(1, 1, -4801), 365);
  EXPECT_EQ(Chart_2014::jDay(1, 1, -4900) - Chart_2014::jDay(31, 12, -4901), 1);
}

TEST(JDay, DefinedForExtremeInts) {
  // Computed in doubles: no signed overflow whatever int the caller passes.
  for (double year : {2147483647.0, -2147483648.0}) {
    SCOPED_TRACE(year);
    const double jd = Chart_2014::jDay(2147483648.0, 2147483648.0, year);
    EXPECT_TRUE(std::isfinite(jd));
    EXPECT_EQ(jd, std::floor(jd));
  }
}

TEST(Century, EpochAndJ2000) {
  EXPECT_EQ(Chart_2014::FNcentury(2451545, 12), 1.0);
  EXPECT_EQ(Chart_2014::FNcentury(2415020, 12), 0.0);
  EXPECT_LT(Chart_2014::FNcentury(2411534, 12), 0.0);  // 1890
}

TEST(SiderealAngle, GreenwichAtJ2000AndLongitude) {
  const double gstDeg = Chart_2014::FNdeg(Chart_2014::FNramc(1.0, 12, 0));
  EXPECT_NEAR(gstDeg, 280.456, 0.0005);
  // East is negative lonW and moves the midheaven east; the result stays in [0, 2pi).
  const double eastDeg = Chart_2014::FNdeg(Chart_2014::FNramc(1.0, 12, -100));
  EXPECT_NEAR(eastDeg, 20.456, 0.0005);
  EXPECT_NEAR(Chart_2014::FNdeg(Chart_2014::FNobl(1.0)), 23.4392775, 1e-5);
}

TEST(FNmod, ReducesIntoHalfOpenCircle) {
  struct Case {
    std::string_view what;
    double x, want;
  };
  const Case cases[] = {
      {"359 stays", 359, 359},         {"361 wraps", 361, 1},
      {"exactly 360", 360, 0},         {"-1", -1, 359},
      {"negative multiple", -720, 0},  {"two turns and a half", 720.5, 0.5},
      {"tiny negative is 0, not 360", -1e-15, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Chart_2014::FNmod(c.x), c.want);
  }
  EXPECT_TRUE(std::isnan(Chart_2014::FNmod(kNaN)));
}

TEST(FNacs, ArcTangentFormWithItsSignRule) {
  EXPECT_NEAR(Chart_2014::FNacs(0.5), std::acos(0.5), 1e-12);
  EXPECT_NEAR(Chart_2014::FNacs(-0.5), std::acos(-0.5) - std::numbers::pi, 1e-12);  // negative, not in [0, pi]
  EXPECT_DOUBLE_EQ(Chart_2014::FNacs(0.0), std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(Chart_2014::FNacs(-0.0), -std::numbers::pi / 2);
  EXPECT_TRUE(std::isnan(Chart_2014::FNacs(1.01)));
  EXPECT_NEAR(Chart_2014::FNasn(0.5), std::asin(0.5), 1e-12);
}

TEST(Imp, SignIndexOfLongitude) {
  struct Case {
    double x, want;
  };
  for (const Case& c : {Case{0, 0}, Case{29.999, 0}, Case{30, 1}, Case{359.999, 11}}) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(Chart_2014::imp(c.x), c.want);
  }
  EXPECT_TRUE(std::isnan(Chart_2014::imp(kNaN)));
}

TEST(InGrMin, WholeDegreesWithinSign) {
  struct Case {
    double x;
    std::string_view want;
  };
  const Case cases[] = {
      {45.5, "15° "},  {29.99, "29° "}, {0.5, "0° "},    {1, "1° "},
      {30, "0° "},     {359.9, "29° "}, {kNaN, "0° "},   {-5, "0° "},
      {std::numeric_limits<double>::infinity(), "0° "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(Chart_2014::inGrMin(c.x, "° "), c.want);
  }
  EXPECT_EQ(Chart_2014::inGrMin(100, ""), "10");
}

}  // namespace
