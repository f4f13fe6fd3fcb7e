#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/atlas/atlas_format.h"
#include "services/atlas/place_ranking.h"

namespace services {
namespace {

namespace fmt = atlas_format;

AtlasPlace named(const std::string& name, long long population) {
  AtlasPlace p;
  p.name = name;
  p.population = population;
  return p;
}

// The line a place must pass to enter the list moves with every score that reaches it, also
// when a place below the line is raised above it by a better name, after many rows that stayed
// below it.
TEST(PlaceRanking, TheLineToEnterFollowsARaisedPlace) {
  Ranking ranking({"x"}, 2);
  const auto own = [](std::int64_t place) { return fmt::namesRowid(place, 1, 0); };
  ranking.offer(0, own(0), named("x", 1000));    // whole: 3
  ranking.offer(1, own(1), named("x y", 1000));  // begun: 2
  for (std::int64_t place = 2; place < 50; ++place)
    ranking.offer(place, own(place), named("y x", 100));  // inside: 0
  ranking.offer(50, own(50), named("y x", 1000));  // inside: 1, below the line
  EXPECT_TRUE(ranking.worthReading(51, own(51), 1000));

  ranking.offer(50, own(50), named("x", 1000));  // now whole: 3, the line rises to 3
  EXPECT_FALSE(ranking.worthReading(51, own(51), 1000));
  EXPECT_FALSE(ranking.open(1000));
  const std::vector<AtlasPlace> best = ranking.best();
  ASSERT_EQ(best.size(), 2u);
  EXPECT_EQ(best[0].name, "x");
  EXPECT_EQ(best[1].name, "y x");  // place 50, listed as first found
}

}  // namespace
}  // namespace services
