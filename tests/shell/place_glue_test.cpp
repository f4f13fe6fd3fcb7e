// The place field's search and the zone lookups on the form, with a place service that answers
// when the test says.
#include <QString>
#include <string>
#include <vector>

#include "tests/shell/app_fixture.h"

namespace {

using services::Position;

class PlaceGlue : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    pointer.tap(*main.wndMain->btnNew);
    ASSERT_NE(app.places, nullptr);
  }

  void search(const QString& place) {
    form().txtPlace->setText(place);
    pointer.tap(*form().btnSearch);
  }

  FormScreen& form() { return *main.wndNew; }
  support::ScriptedBackend& places() { return *app.places; }
  std::vector<QString> coordinates() { return {form().txtLat->text(), form().txtLong->text()}; }
  std::vector<QString> offsets() { return {form().txtZone->text(), form().txtDayLight->text()}; }
  bool busy() { return form().searchBusy->busy() && !form().searchLens->isVisible(); }
};

TEST_F(PlaceGlue, AFoundPlaceFillsTheFormShowsTheNoticeAndAsksForItsOffsets) {
  search("Sydney, Australia");
  ASSERT_EQ(places().searches.size(), 1u);
  EXPECT_EQ(places().searches[0].place, "Sydney, Australia");
  EXPECT_TRUE(busy());
  app.screenshot("place_searching");

  places().answerSearch(0, Position{.longitude = 151.2093, .latitude = -33.8688});
  EXPECT_FALSE(busy());
  EXPECT_TRUE(form().searchLens->isVisible());
  EXPECT_EQ(coordinates(), (std::vector<QString>{"-33.8688", "151.2093"}));
  EXPECT_EQ(main.map->lat, -33.8688);
  EXPECT_EQ(main.map->lng, 151.2093);
  EXPECT_TRUE(main.topButtons->isVisible());
  ASSERT_TRUE(main.wndGotLoc->isVisible());
  EXPECT_EQ(main.wndGotLoc->txt->text(),
            "Location\nSydney, Australia\nLongitude: 151.2\nLatitude: -33.86");
  EXPECT_GT(main.wndGotLoc->zValue(), main.wndNew->zValue());
  EXPECT_GT(main.wndGotLoc->zValue(), main.topButtons->zValue());
  app.screenshot("place_notice");

  // The form's date and time of launch, 1 January 2000 at 12:00.
  ASSERT_EQ(places().zones.size(), 1u);
  const auto& z = places().zones[0];
  EXPECT_EQ(z.longitude, 151.2093);
  EXPECT_EQ(z.latitude, -33.8688);
  EXPECT_EQ(std::vector<int>({z.month, z.day, z.year, z.hour, z.minute}),
            std::vector<int>({1, 1, 2000, 12, 0}));
  places().answerZone(0, {.zone = "-18000", .daylight = "3600"});
  EXPECT_EQ(offsets(), (std::vector<QString>{"-5", "1"}));

  pointer.tap(*main.wndGotLoc);
  EXPECT_FALSE(main.wndGotLoc->isVisible());
}

TEST_F(PlaceGlue, ASearchThatFindsNothingChangesNothing) {
  const std::vector<QString> coordinatesBefore = coordinates();
  const std::vector<QString> offsetsBefore = offsets();
  search("Nowhere at all");
  places().answerSearch(0, std::nullopt);
  EXPECT_FALSE(busy());
  EXPECT_EQ(coordinates(), coordinatesBefore);
  EXPECT_EQ(offsets(), offsetsBefore);
  EXPECT_FALSE(main.wndGotLoc->isVisible());
  EXPECT_TRUE(places().zones.empty());
}

TEST_F(PlaceGlue, ThePressThatBeginsTheTapEmptiesThePlaceholderAndTheEmptyTextIsSearched) {
  ASSERT_EQ(form().txtPlace->text(), "City, Country");
  pointer.tap(*form().btnSearch);
  ASSERT_EQ(places().searches.size(), 1u);
  EXPECT_EQ(places().searches[0].place, "");
}

TEST_F(PlaceGlue, AnswersArrivingInReverseOrderLeaveTheLastArrivedInTheForm) {
  search("Rio de Janeiro");
  search("Paris");
  places().answerSearch(1, Position{.longitude = 2.3522, .latitude = 48.8566});
  EXPECT_TRUE(busy()) << "the first search still runs";
  places().answerSearch(0, Position{.longitude = -43.1729, .latitude = -22.9068});
  EXPECT_FALSE(busy());
  EXPECT_EQ(coordinates(), (std::vector<QString>{"-22.9068", "-43.1729"}));
  EXPECT_EQ(main.wndGotLoc->txt->text(), "Location\nParis\nLongitude: -43.17\nLatitude: -22.9");

  // Each position asked for its offsets; the answer that arrives last wins.
  ASSERT_EQ(places().zones.size(), 2u);
  places().answerZone(1, {.zone = "-10800", .daylight = "0"});
  places().answerZone(0, {.zone = "3600", .daylight = "0"});
  EXPECT_EQ(offsets(), (std::vector<QString>{"1", "0"}));
}

TEST_F(PlaceGlue, AnOffsetThatIsNoNumberKeepsTheFieldsText) {
  form().txtZone->setText("2");
  form().txtDayLight->setText("1");
  main.calcZone();
  ASSERT_EQ(places().zones.size(), 1u);
  places().answerZone(0, {.zone = "19800", .daylight = "unknown"});
  EXPECT_EQ(offsets(), (std::vector<QString>{"5.5", "1"}));
}

}  // namespace
