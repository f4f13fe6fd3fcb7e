#include <gtest/gtest.h>

#include <string>

#include "services/atlas/zone_offsets.h"

namespace services {
namespace {

constexpr int hms(int h, int m, int s = 0) { return (h < 0 ? -1 : 1) * ((h < 0 ? -h : h) * 3600 + m * 60 + s); }

TEST(ZoneOffsets, HistoricalBirthsGetTheOffsetsThenInForce) {
  struct Case {
    const char* what;
    const char* zone;
    int year, month, day, hour, minute;
    int standard, daylight;
  };
  const Case cases[] = {
      {"London 1941, double summer time", "Europe/London", 1941, 6, 15, 12, 0, 0, hms(2, 0)},
      {"London 1941 winter, summer time kept", "Europe/London", 1941, 1, 15, 12, 0, 0, hms(1, 0)},
      {"New York 1850, local mean time", "America/New_York", 1850, 6, 1, 12, 0, -hms(4, 56, 2), 0},
      {"New York July 1970, EDT", "America/New_York", 1970, 7, 15, 12, 0, -hms(5, 0), hms(1, 0)},
      {"New York January 1970, EST", "America/New_York", 1970, 1, 15, 12, 0, -hms(5, 0), 0},
      {"Kolkata 1943, war time", "Asia/Kolkata", 1943, 6, 1, 12, 0, hms(5, 30), hms(1, 0)},
      {"Kathmandu 1990", "Asia/Kathmandu", 1990, 6, 1, 12, 0, hms(5, 45), 0},
      {"Amsterdam 1930 summer", "Europe/Amsterdam", 1930, 7, 1, 12, 0, hms(0, 19, 32), hms(1, 0)},
      {"Amsterdam 1930 winter", "Europe/Amsterdam", 1930, 1, 1, 12, 0, hms(0, 19, 32), 0},
      {"Sao Paulo December 1985, southern summer", "America/Sao_Paulo", 1985, 12, 15, 12, 0,
       -hms(3, 0), hms(1, 0)},
      {"Bucharest 1979, before that year's summer time", "Europe/Bucharest", 1979, 5, 23, 22, 0,
       hms(2, 0), 0},
      {"Day 31 of a 30-day month counts on into the next", "America/New_York", 1970, 4, 31, 12, 0,
       -hms(5, 0), hms(1, 0)},  // 1 May 1970, EDT from 26 April
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto got = offsetsAt(c.zone, c.year, c.month, c.day, c.hour, c.minute);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->standardSeconds, c.standard);
    EXPECT_EQ(got->daylightSeconds, c.daylight);
  }
}

TEST(ZoneOffsets, ClockTimesSkippedOrRepeatedTakeTheRulesBeforeTheChange) {
  struct Case {
    const char* what;
    int month, day, hour, minute;
    int daylight;
  };
  // New York 2021: 02:00 became 03:00 on 14 March; 02:00 became 01:00 on 7 November.
  const Case cases[] = {
      {"01:59 before the spring change", 3, 14, 1, 59, 0},
      {"02:30 skipped, read as standard time", 3, 14, 2, 30, 0},
      {"03:00 after the spring change", 3, 14, 3, 0, hms(1, 0)},
      {"00:59 before the autumn change", 11, 7, 0, 59, hms(1, 0)},
      {"01:30 repeated, read as its first occurrence, daylight time", 11, 7, 1, 30, hms(1, 0)},
      {"02:00 after the autumn change", 11, 7, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto got = offsetsAt("America/New_York", 2021, c.month, c.day, c.hour, c.minute);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->standardSeconds, -hms(5, 0));
    EXPECT_EQ(got->daylightSeconds, c.daylight);
  }
  // The same rules south of the equator: Sydney 2021, 02:00 became 03:00 on 3 October and
  // 03:00 became 02:00 on 4 April.
  EXPECT_EQ(offsetsAt("Australia/Sydney", 2021, 10, 3, 2, 30)->daylightSeconds, 0);
  EXPECT_EQ(offsetsAt("Australia/Sydney", 2021, 4, 4, 2, 30)->daylightSeconds, hms(1, 0));
}

TEST(ZoneOffsets, AWinterSavingBelowStandardIsReadAsStandardTime) {
  // Dublin's winter is written in the database as a negative saving from Irish Standard Time.
  const auto winter = offsetsAt("Europe/Dublin", 2020, 1, 15, 12, 0);
  const auto summer = offsetsAt("Europe/Dublin", 2020, 7, 15, 12, 0);
  ASSERT_TRUE(winter && summer);
  EXPECT_EQ(winter->standardSeconds + winter->daylightSeconds, 0);
  EXPECT_GE(winter->daylightSeconds, 0);
  EXPECT_EQ(summer->standardSeconds + summer->daylightSeconds, hms(1, 0));
}

TEST(ZoneOffsets, UnknownZoneGivesNothing) {
  EXPECT_FALSE(offsetsAt("Atlantis/Capital", 2000, 1, 1, 0, 0));
  EXPECT_FALSE(offsetsAt("", 2000, 1, 1, 0, 0));
}

TEST(NauticalZone, WholeHoursOfFifteenDegrees) {
  struct Case {
    double longitude;
    int hours;
  };
  const Case cases[] = {{0, 0},     {7.4, 0},    {7.6, 1},     {-7.6, -1}, {-35, -2},
                        {172.4, 11}, {172.6, 12}, {180, 12},   {-180, -12}, {-172.6, -12},
                        {360 + 30, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(nauticalOffsets(c.longitude).standardSeconds, c.hours * 3600) << c.longitude;
    EXPECT_EQ(nauticalOffsets(c.longitude).daylightSeconds, 0);
  }
}

}  // namespace
}  // namespace services
