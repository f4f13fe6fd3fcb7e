// The atlas this build wrote from the whole GeoNames table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "services/atlas/atlas.h"

namespace services {
namespace {

TEST(WholeAtlas, FindsTheBigCitiesByTheirUsualSpellings) {
  const auto atlas = Atlas::open(ORBISCA_ATLAS_FILE);
  ASSERT_TRUE(atlas) << ORBISCA_ATLAS_FILE;
  EXPECT_GT(atlas->placeCount(), 190000u);
  struct Case {
    const char* typed;
    const char* name;
    const char* country;
    const char* zone;
  };
  const Case cases[] = {
      {"Sydney", "Sydney", "AU", "Australia/Sydney"},
      {"sao paulo", "São Paulo", "BR", "America/Sao_Paulo"},
      {"München", "Munich", "DE", "Europe/Berlin"},
      {"Bucuresti", "Bucharest", "RO", "Europe/Bucharest"},
      {"Bucharest, Romania", "Bucharest", "RO", "Europe/Bucharest"},
      {"Ploiesti", "Ploieşti", "RO", "Europe/Bucharest"},
      {"new york", "New York City", "US", "America/New_York"},
      {"Springfield, Illinois", "Springfield", "US", "America/Chicago"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto found = atlas->search(c.typed);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().name, c.name);
    EXPECT_EQ(found.front().countryCode, c.country);
    EXPECT_EQ(found.front().timezone, c.zone);
  }
  EXPECT_EQ(atlas->search("Springfield, Illinois").front().region, "Illinois");
  EXPECT_EQ(atlas->search("Springfield").size(), Atlas::kSuggestions);
  EXPECT_TRUE(atlas->search("Xqzwv").empty());
  // Two letters already list the big cities they begin, before the places that only one of
  // their names in another language begins so.
  for (const auto& [typed, city] : {std::pair{"pa", "Paris"}, {"lo", "London"}, {"to", "Tokyo"}}) {
    const auto found = atlas->search(typed);
    const auto at = std::find_if(found.begin(), found.end(),
                                 [city = city](const AtlasPlace& p) { return p.name == city; });
    EXPECT_LT(at - found.begin(), 4) << typed;
  }
  const auto near = atlas->nearest(-0.1278, 51.5074, 300);
  ASSERT_TRUE(near);
  EXPECT_EQ(near->place.timezone, "Europe/London");
}

// Narrowed by a country, the list is the start of the whole list of that name in that country:
// the same places in the same order, however many rows the name begins.
TEST(WholeAtlas, ACountryNarrowsTheWholeListInItsOrder) {
  const auto atlas = Atlas::open(ORBISCA_ATLAS_FILE);
  ASSERT_TRUE(atlas) << ORBISCA_ATLAS_FILE;
  struct Case {
    const char* typed;
    const char* name;
    const char* country;
  };
  const Case cases[] = {
      {"sa, Tuvalu", "sa", "TV"},
      {"ba, Fiji", "ba", "FJ"},
      {"springfield, usa", "springfield", "US"},
      {"lon, United Kingdom", "lon", "GB"},
  };
  const auto where = [](const AtlasPlace& p) {
    return p.name + " " + std::to_string(p.latitude) + " " + std::to_string(p.longitude);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::vector<std::string> want;
    for (const AtlasPlace& p : atlas->search(c.name, 1000000))
      if (p.countryCode == c.country && want.size() < Atlas::kSuggestions) want.push_back(where(p));
    std::vector<std::string> got;
    for (const AtlasPlace& p : atlas->search(c.typed)) got.push_back(where(p));
    EXPECT_FALSE(want.empty());
    EXPECT_EQ(got, want);
  }
}

}  // namespace
}  // namespace services
