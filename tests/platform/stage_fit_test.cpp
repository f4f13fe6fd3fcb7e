#include <gtest/gtest.h>

#include <QGraphicsView>
#include <QTest>

#include "platform/element.h"
#include "platform/stage.h"
#include "tests/support/pointer.h"

namespace {

// Where the display's rectangle lies in the window.
QRect shownRect(platform::Stage& stage) {
  return stage.view()->mapFromScene(stage.scene()->sceneRect()).boundingRect();
}

TEST(StageInAWindow, ShowsTheWholeDisplayScaledToFitAndCentred) {
  platform::Stage stage;  // the 480 x 800 design surface
  auto* corner = new platform::Element({60, 40});
  corner->setPos(420, 760);  // the bottom right, where a tab bar's last tab would be
  int taps = 0;
  corner->onTap([&](QPointF) { ++taps; });
  stage.scene()->addItem(corner);

  struct Case {
    QSize window;
    double scale;
  };
  const Case cases[] = {
      {{360, 640}, 0.75},   // a small screen: narrower and shorter than the design
      {{480, 800}, 1},
      {{960, 1000}, 1.25},  // an enlarged window: the height decides, centred across
      {{300, 1000}, 0.625},
  };
  stage.showScaledInWindow(cases[0].window);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(stage.view()));
  support::Pointer pointer(stage);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window.width());
    stage.view()->resize(c.window);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(stage.viewScale(), c.scale);
    const QRect shown = shownRect(stage);
    const QRect window = stage.view()->viewport()->rect();
    EXPECT_TRUE(window.adjusted(-1, -1, 1, 1).contains(shown)) << "the whole display shows";
    EXPECT_NEAR(shown.center().x(), window.center().x(), 1);
    EXPECT_NEAR(shown.center().y(), window.center().y(), 1);
    EXPECT_NEAR(shown.width() / double(shown.height()), 480.0 / 800.0, 0.01);
    const int before = taps;
    pointer.tap(*corner);
    EXPECT_EQ(taps, before + 1) << "a tap reaches the corner at this size";
    EXPECT_EQ(stage.displaySize(), QSize(480, 800)) << "the design units do not change";
  }
}

}  // namespace
