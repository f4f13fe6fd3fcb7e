// A window wider than the design's proportions allow for one screen: the wheel in a pane of its
// own, as large as the height allows, and the tab's screen beside it; the start screen alone.
#include <gtest/gtest.h>

#include "tests/shell/app_fixture.h"
#include "tests/shell/birth_entry.h"

namespace {

using apptest::App;

// The screen and the wheel's, in the order App::shownMainScreens lists them.
std::vector<platform::Element*> withWheel(platform::Element* screen, Main& main) {
  std::vector<platform::Element*> inOrder;
  for (platform::Element* s : {static_cast<platform::Element*>(main.wndNew),
                               static_cast<platform::Element*>(main.wndView),
                               static_cast<platform::Element*>(main.wndChart),
                               static_cast<platform::Element*>(main.wndAspects),
                               static_cast<platform::Element*>(main.wndAll)})
    if (s == screen || s == main.wndChart) inOrder.push_back(s);
  return inOrder;
}

TEST(WideWindow, TheWheelStandsBesideEachTabsScreenAtLeast800PixelsAcross) {
  App app(QSize(1920, 1080));
  app.finishIntro();
  Main& main = app.main;
  EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{main.wndMain});
  EXPECT_NEAR(main.wndMain->sceneBoundingRect().center().x(), 960, 1) << "the start alone";

  app.pointer.tap(*main.wndMain->btnNew);
  apptest::enterBirth(*main.wndNew, {"", "1979", "5", "23", "22", "0", "2", "1", "44.43", "26.1"});
  struct Step {
    const char* what;
    Tab* tab;
    platform::Element* beside;
  };
  const Step steps[] = {
      {"signs", main.topButtons->btnSigns, main.wndView},
      {"chart: the reading beside it", main.topButtons->btnChart, main.wndAll},
      {"aspects", main.topButtons->btnAspects, main.wndAspects},
      {"more", main.topButtons->btnMore, main.wndAll},
      {"edit", main.topButtons->btnEdit, main.wndNew},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    app.pointer.tap(*s.tab);
    if (main.wndInfo->isVisible()) app.pointer.tap(*main.wndInfo);
    EXPECT_EQ(app.shownMainScreens(), withWheel(s.beside, main));
    const QRectF wheel = main.chartWheel->layer->sceneBoundingRect();
    const QRectF screen = s.beside->sceneBoundingRect();
    EXPECT_GE(wheel.width(), 800);
    EXPECT_LE(wheel.right(), screen.left()) << "side by side";
    for (const QRectF& r : {wheel, screen})
      EXPECT_TRUE(QRectF(0, 0, 1920, 1080).adjusted(-1, -1, 1, 1).contains(r));
    EXPECT_TRUE(screen.contains(main.topButtons->sceneBoundingRect())) << "the tabs over it";
    EXPECT_EQ(main.topButtons->mark->x(), s.tab->x() + 6) << "the tab marked";
    app.screenshot(QStringLiteral("wide_1920x1080_%1").arg(s.beside == main.wndAll &&
                                                                s.tab == main.topButtons->btnChart
                                                            ? QStringLiteral("chart")
                                                            : s.tab->txt->text().toLower()));
  }
  // The wheel takes its presses in its pane; the pop-up opens over the screen beside it.
  app.pointer.tap(*main.chartWheel->mcSigns[0]);
  EXPECT_TRUE(main.wndInfo->isVisible()) << "the press that opened it leaves it open";
  app.screenshot("wide_1920x1080_popup");
  app.pointer.tap(*main.wndInfo);
  EXPECT_FALSE(main.wndInfo->isVisible());

  support::pressKey(app.stage, Qt::Key_Back);
  EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{main.wndMain});
}

TEST(WideWindow, AWindowOfPhoneProportionsKeepsOneScreenAtATime) {
  for (QSize display : {QSize(720, 1000), QSize(480, 800), QSize(1000, 1000)}) {
    SCOPED_TRACE(display.width());
    App app(display);
    app.finishIntro();
    app.pointer.tap(*app.main.wndMain->btnNew);
    app.pointer.tap(*app.main.topButtons->btnSigns);
    EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{app.main.wndView});
  }
}

}  // namespace
