// The design surface on displays of every shape: 480 units wide and as tall as the display's
// proportions make it, drawn at one scale on both axes, every screen laid out to that height, and
// a display wider than 3:5 showing the 480 x 800 surface whole in its middle.
#include <gtest/gtest.h>

#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cstdlib>

#include "tests/shell/app_fixture.h"

namespace {

using apptest::App;

struct Shape {
  const char* what;
  QSize display;
  double height;  // of the surface, in design units
  double scale;   // design units to display pixels
  QPointF offset; // the surface's top left on the display
};

const Shape kShapes[] = {
    {"360x720, the smallest phones", {360, 720}, 960, 0.75, {0, 0}},
    {"720x1600", {720, 1600}, 1067, 1600.0 / 1067, {(720 - 480 * 1600.0 / 1067) / 2, 0}},
    {"1080x2340", {1080, 2340}, 1040, 2.25, {0, 0}},
    {"1440x3200", {1440, 3200}, 1067, 3200.0 / 1067, {(1440 - 480 * 3200.0 / 1067) / 2, 0}},
    {"480x800, the design's own", {480, 800}, 800, 1, {0, 0}},
    {"800x480, a phone on its side: the least scale, the surface scrolled to its top", {800, 480},
     800, 0.75, {220, 0}},
    {"720x360, the smallest phones on their side", {720, 360}, 800, 0.75, {180, 0}},
    {"720x1000, a wide window", {720, 1000}, 800, 1.25, {60, 0}},
};

QString shotName(const Shape& shape, const char* screen) {
  return QStringLiteral("surface_%1x%2_%3")
      .arg(shape.display.width())
      .arg(shape.display.height())
      .arg(QLatin1String(screen));
}

// The item's rectangle on the display.
QRectF onDisplay(const QGraphicsItem& item) { return item.sceneBoundingRect(); }

// belowDisplay: how far the surface scrolls up to show what lies under the display's bottom.
void expectInside(const QRectF& inner, QSize display, double belowDisplay = 0) {
  EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(display) + QSizeF(0, belowDisplay))
                  .adjusted(-1, -1, 1, 1)
                  .contains(inner))
      << inner.x() << "," << inner.y() << " " << inner.width() << "x" << inner.height();
  EXPECT_LE(inner.height(), display.height() + 1) << "it shows whole once scrolled to";
}

// The second row of an open pick list that shows whole under its title.
SelItem* shownRow(const ListArea& area) {
  const QRectF title = area.title->sceneBoundingRect();
  const QRectF shown(title.bottomLeft(), area.sceneBoundingRect().bottomRight());
  int seen = 0;
  for (SelItem* item : area.list()->items()) {
    if (shown.contains(item->sceneBoundingRect()) && ++seen == 2) return item;
  }
  ADD_FAILURE() << "no row shows";
  return area.list()->items().front();
}

// The chart screens' drawing, made a little fuller than Greenwich's whole degrees.
void enterBucharest(Main& main) {
  main.wndNew->txtZone->setText("2");
  main.wndNew->txtLat->setText("44.43");
  main.wndNew->txtLong->setText("26.1");
}

TEST(TallDisplay, EveryScreenTakesTheSurfaceAtOneScale) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.what);
    App app(shape.display);
    app.finishIntro();
    Main& main = app.main;
    EXPECT_DOUBLE_EQ(main.surfaceHeight, shape.height);
    const double below = std::max(0.0, shape.height * shape.scale - shape.display.height());
    // Wherever the surface is scrolled to: from its top.
    const auto expectInside = [&](const QRectF& inner, QSize display) {
      ::expectInside(inner.translated(0, -main.wndMain->sceneBoundingRect().top()), display, below);
    };

    const QTransform want(shape.scale, 0, 0, shape.scale, shape.offset.x(), shape.offset.y());
    for (const platform::Element* screen :
         {static_cast<platform::Element*>(main.wndMain), static_cast<platform::Element*>(main.wndNew),
          static_cast<platform::Element*>(main.wndView), static_cast<platform::Element*>(main.wndChart),
          static_cast<platform::Element*>(main.wndAspects), static_cast<platform::Element*>(main.wndAll),
          static_cast<platform::Element*>(main.wndInfo), static_cast<platform::Element*>(main.topButtons),
          static_cast<platform::Element*>(main.wndGotLoc),
          static_cast<platform::Element*>(main.wndSettings)}) {
      EXPECT_NEAR(screen->transform().m11(), want.m11(), 1e-9);
      EXPECT_NEAR(screen->transform().m22(), want.m22(), 1e-9) << "the same scale on both axes";
      EXPECT_NEAR(screen->transform().dx(), want.dx(), 1e-6);
      EXPECT_NEAR(screen->transform().dy(), want.dy(), 1e-6);
    }
    for (const platform::Element* full :
         {static_cast<platform::Element*>(main.wndMain), static_cast<platform::Element*>(main.wndNew),
          static_cast<platform::Element*>(main.wndChart), static_cast<platform::Element*>(main.wndAll)}) {
      EXPECT_EQ(full->size(), QSizeF(480, shape.height));
    }
    // The night sky lies under the whole display, around the surface too.
    EXPECT_TRUE(onDisplay(*main.skyAround).contains(QRectF(QPointF(0, 0), QSizeF(shape.display))));

    // The start screen's buttons keep their place above the surface's bottom, on the display.
    expectInside(onDisplay(*main.wndMain->btnLoad), shape.display);
    EXPECT_DOUBLE_EQ(main.wndMain->btnLoad->y() + main.wndMain->btnLoad->size().height(),
                     shape.height - 34);
    app.screenshot(shotName(shape, "start"));

    app.pointer.tap(*main.wndMain->btnNew);
    ASSERT_TRUE(main.wndNew->isVisible());
    expectInside(onDisplay(*main.wndNew->btnSave), shape.display);
    expectInside(onDisplay(*main.wndNew->btnBack), shape.display);
    app.screenshot(shotName(shape, "form"));
    app.pointer.tap(*main.wndNew->btnBirthDate);
    ASSERT_TRUE(main.wndNew->selList->isVisible()) << "the date button takes the tap";
    EXPECT_DOUBLE_EQ(main.wndNew->selList->y() + main.wndNew->selList->size().height(),
                     shape.height) << "the pick list reaches the surface's bottom";
    app.screenshot(shotName(shape, "form_months"));
    // The date chain, each pick a row that shows in the list.
    for (int pick = 0; pick < 4; ++pick) {
      ASSERT_TRUE(main.wndNew->selList->isVisible());
      app.pointer.tap(*shownRow(*main.wndNew->selList));
    }
    EXPECT_FALSE(main.wndNew->selList->isVisible()) << "the chain ran to its end";
    enterBucharest(main);

    // The load dialog's card keeps its margins; its buttons stand on the display.
    app.pointer.tap(*main.wndNew->btnLoad);
    ASSERT_TRUE(main.wndNew->wndFileSel->isVisible());
    expectInside(onDisplay(*main.wndNew->wndFileSel->btnOK), shape.display);
    app.screenshot(shotName(shape, "load"));
    app.pointer.tap(*main.wndNew->wndFileSel->btnCancel);
    ASSERT_FALSE(main.wndNew->wndFileSel->isVisible()) << "its Cancel takes the tap";
    // The place notice over the same rows of the form on every shape: the time field above it
    // and the coordinates it reports below it show.
    main.wndNew->txtPlace->setText("Bucharest");
    app.pointer.tap(*main.wndNew->btnSearch);
    ASSERT_NE(app.places, nullptr);
    app.places->answerSearch(0, services::Position{26.1025, 44.4268});
    ASSERT_TRUE(main.wndGotLoc->isVisible());
    const QRectF notice = onDisplay(*main.wndGotLoc);
    expectInside(notice, shape.display);
    EXPECT_GT(notice.top(), onDisplay(*main.wndNew->btnBirthTime).bottom());
    EXPECT_LT(notice.bottom(), onDisplay(*main.wndNew->txtLat).top());
    app.screenshot(shotName(shape, "notice"));
    app.pointer.tap(*main.wndGotLoc);
    enterBucharest(main);

    app.pointer.tap(*main.topButtons->btnChart);
    ASSERT_TRUE(main.wndChart->isVisible());
    // The wheel's face is a circle on the display, whole within it.
    const QRectF wheel = onDisplay(*main.chartWheel->layer);
    EXPECT_NEAR(wheel.width(), wheel.height(), 2) << "a circle, not an oval";
    expectInside(wheel, shape.display);
    const platform::ImageElement& aries = *main.chartWheel->mcSigns[0];
    EXPECT_NEAR(onDisplay(aries).width(), onDisplay(aries).height(), 0.01);
    app.screenshot(shotName(shape, "chart"));
    app.pointer.tap(aries);
    EXPECT_TRUE(main.wndInfo->isVisible()) << "a press lands on the glyph it shows";
    expectInside(onDisplay(*main.wndInfo->MASK), shape.display);
    app.screenshot(shotName(shape, "popup"));
    app.pointer.tap(*main.wndInfo);
    ASSERT_FALSE(main.wndInfo->isVisible());

    app.pointer.tap(*main.topButtons->btnAspects);
    ASSERT_TRUE(main.wndAspects->isVisible());
    // The grid reaches down to 100 units above the surface's bottom.
    const QRectF grid = main.aspectGrid->layer->mapRectToItem(main.wndAspects,
                                                              main.aspectGrid->layer->boundingRect());
    EXPECT_NEAR(grid.bottom(), shape.height - 100, 2);
    app.screenshot(shotName(shape, "aspects"));

    app.pointer.tap(*main.topButtons->btnSigns);
    ASSERT_TRUE(main.wndView->isVisible());
    app.screenshot(shotName(shape, "signs"));

    app.pointer.tap(*main.topButtons->btnMore);
    ASSERT_TRUE(main.wndAll->isVisible());
    EXPECT_DOUBLE_EQ(main.wndAll->MASK->y() + main.wndAll->MASK->size().height(), shape.height)
        << "the reading runs to the surface's bottom";
    app.screenshot(shotName(shape, "reading"));

    support::pressKey(app.stage, Qt::Key_Back);
    app.pointer.tap(*main.wndMain->btnSettings);
    ASSERT_TRUE(main.wndSettings->isVisible());
    app.screenshot(shotName(shape, "settings"));
  }
}

TEST(TallDisplay, TurningThePhoneLaysTheScreensOutAgain) {
  App app(QSize(1080, 2340));
  app.finishIntro();
  Main& main = app.main;
  enterBucharest(main);
  main.onNew();
  app.pointer.tap(*main.topButtons->btnChart);
  ASSERT_TRUE(main.wndChart->isVisible());

  struct Turn {
    QSize display;
    double height;
  };
  for (const Turn& turn : {Turn{{2340, 1080}, 800}, Turn{{1080, 2340}, 1040}}) {
    SCOPED_TRACE(turn.display.width());
    app.stage.setDisplaySize(turn.display);
    EXPECT_DOUBLE_EQ(main.surfaceHeight, turn.height);
    EXPECT_EQ(main.wndChart->size(), QSizeF(480, turn.height));
    EXPECT_EQ(app.stage.view()->viewport()->size(), turn.display);
    const bool turned = turn.display.width() > turn.display.height();
    const QRectF surface = onDisplay(turned ? *static_cast<platform::Element*>(main.wndAll)
                                            : *static_cast<platform::Element*>(main.wndChart));
    expectInside(surface, turn.display);
    if (turned) {
      // On its side: the wheel in a pane of its own, the height of the display, and the reading
      // whole beside it.
      const QRectF wheel = onDisplay(*main.chartWheel->layer);
      expectInside(wheel, turn.display);
      EXPECT_GT(wheel.height(), 0.8 * turn.display.height());
      EXPECT_LT(wheel.right(), surface.left());
      EXPECT_NEAR(surface.height(), turn.display.height(), 1);
      // Turned while on the Chart tab: the reading fills the pane beside the wheel.
      EXPECT_TRUE(main.wndAll->isVisible());
      EXPECT_TRUE(main.wndAll->txt->txt->toPlainText().contains("Rising"));
    } else {
      // And back upright: the wheel alone, as the tab shows it there.
      EXPECT_TRUE(main.wndChart->isVisible());
      EXPECT_FALSE(main.wndAll->isVisible());
      // The surface whole and centred on what the display shows.
      EXPECT_NEAR(surface.center().x(), turn.display.width() / 2.0, 1);
      EXPECT_NEAR(surface.center().y(), turn.display.height() / 2.0, 1);
    }
    if (!turned && surface.left() > 2) {
      // The sky and its glow run on across the surface's side: the two sides of it differ only
      // where a ring of the glow happens to cross there, not all the way down as at an edge.
      const QImage shown = app.stage.view()->grab().toImage();
      int rows = 0, differing = 0;
      for (int y = 120; y < 400; y += 20, ++rows) {  // under the tab bar, through the glow
        const QColor out = shown.pixelColor(int(surface.left()) - 2, y);
        const QColor in = shown.pixelColor(int(surface.left()) + 2, y);
        if (std::abs(out.blue() - in.blue()) > 1) ++differing;
      }
      EXPECT_LE(differing, rows / 3);
    }
    app.screenshot(QStringLiteral("surface_turned_%1x%2")
                       .arg(turn.display.width())
                       .arg(turn.display.height()));
    app.pointer.tap(*main.chartWheel->mcPlanets[0]);
    EXPECT_TRUE(main.wndInfo->isVisible());
    app.pointer.tap(*main.wndInfo);
    EXPECT_FALSE(main.wndInfo->isVisible());
  }
}

TEST(TallDisplay, APhoneOnItsSideShowsOneScreenAtTheLeastScaleAndScrollsIt) {
  // 720 x 360, the smallest phones on their side: one screen at a time at 0.75, the surface's
  // 600 pixels scrolling under the display's 360.
  const QSize display(720, 360);
  App app(display);
  app.finishIntro();
  Main& main = app.main;
  const auto surfaceTop = [&] { return main.wndMain->sceneBoundingRect().top(); };
  EXPECT_DOUBLE_EQ(main.wndMain->transform().m11(), 0.75);
  EXPECT_DOUBLE_EQ(surfaceTop(), 0) << "it opens at its top";
  app.screenshot(QStringLiteral("side_720x360_start"));

  // A drag that starts on a button scrolls and taps nothing; the surface stops at its bottom.
  ui::Button& load = *main.wndMain->btnLoad;
  EXPECT_GT(load.sceneBoundingRect().bottom(), display.height()) << "under the display at first";
  app.pointer.drag(*main.wndMain->btnNew, {100, 20}, {100, -400});
  EXPECT_TRUE(main.wndMain->isVisible()) << "the drag did not tap New chart";
  EXPECT_DOUBLE_EQ(surfaceTop(), display.height() - 600.0);
  expectInside(load.sceneBoundingRect(), display);
  app.screenshot(QStringLiteral("side_720x360_start_scrolled"));
  app.pointer.drag(*main.wndMain, {240, 400}, {240, 420});
  EXPECT_DOUBLE_EQ(surfaceTop(), display.height() - 600.0 + 20 * 0.75) << "and follows the finger";

  // The settings stand on the display whatever the surface's scroll, their page scrolling to
  // its end within it.
  app.pointer.tap(*main.wndMain->btnSettings);
  ASSERT_TRUE(main.wndSettings->isVisible());
  expectInside(main.wndSettings->btnBack->sceneBoundingRect(), display);
  main.wndSettings->scrollTo(1e9);
  expectInside(main.wndSettings->txtCredits->sceneBoundingRect(), display);
  app.screenshot(QStringLiteral("side_720x360_settings_end"));
  support::pressKey(app.stage, Qt::Key_Back);
  ASSERT_FALSE(main.wndSettings->isVisible());

  // Each tab's screen alone, the wheel too; the keys scroll where nothing else takes them.
  app.pointer.tap(*main.wndMain->btnNew);
  ASSERT_TRUE(main.wndNew->isVisible());
  // A pick list that opens under the display's bottom is scrolled up to show its rows.
  support::pressKey(app.stage, Qt::Key_Home);
  app.pointer.tap(*main.wndNew->btnBirthDate);
  ASSERT_TRUE(main.wndNew->selList->isVisible());
  expectInside(main.wndNew->selList->title->sceneBoundingRect(), display);
  EXPECT_NE(shownRow(*main.wndNew->selList), nullptr);
  app.screenshot(QStringLiteral("side_720x360_form_months"));
  support::pressKey(app.stage, Qt::Key_Back);
  ASSERT_FALSE(main.wndNew->selList->isVisible());
  app.pointer.tap(*main.topButtons->btnChart);
  ASSERT_TRUE(main.wndChart->isVisible());
  EXPECT_FALSE(main.wndAll->isVisible()) << "no screen beside the wheel";
  for (const platform::Element* screen : {static_cast<platform::Element*>(main.wndChart),
                                          static_cast<platform::Element*>(main.topButtons),
                                          static_cast<platform::Element*>(main.wndInfo)})
    EXPECT_DOUBLE_EQ(screen->transform().m11(), 0.75);
  support::pressKey(app.stage, Qt::Key_Home);
  EXPECT_DOUBLE_EQ(surfaceTop(), 0);
  app.screenshot(QStringLiteral("side_720x360_chart"));
  support::pressKey(app.stage, Qt::Key_End);
  EXPECT_DOUBLE_EQ(surfaceTop(), display.height() - 600.0);
  // The wheel fits the display's height: a drag brings it whole into view.
  const double off = main.chartWheel->layer->sceneBoundingRect().center().y() - display.height() / 2.0;
  app.pointer.pressAt({200, 200});
  for (int step = 1; step <= 4; ++step) app.pointer.moveAt({200, 200 - off * step / 4});
  app.pointer.releaseAt({200, 200 - off});
  EXPECT_FALSE(main.wndInfo->isVisible()) << "the drag opened no reading";
  expectInside(main.chartWheel->layer->sceneBoundingRect(), display);
  app.screenshot(QStringLiteral("side_720x360_chart_scrolled"));
  app.pointer.tap(*main.chartWheel->mcPlanets[0]);
  EXPECT_TRUE(main.wndInfo->isVisible()) << "a press lands on the glyph it shows";
  // The pop-up stands on the display whatever the surface's scroll.
  expectInside(main.wndInfo->MASK->sceneBoundingRect(), display);
  expectInside(main.wndInfo->hint->sceneBoundingRect(), display);
  app.screenshot(QStringLiteral("side_720x360_popup"));
  app.pointer.tap(*main.wndInfo);

  // Turned back upright, the surface shows whole again from its top.
  app.stage.setDisplaySize(QSize(360, 720));
  EXPECT_DOUBLE_EQ(surfaceTop(), 0);
  EXPECT_DOUBLE_EQ(main.wndChart->transform().m11(), 0.75);
}

TEST(TallDisplay, ALargePhoneOnItsSideKeepsTwoPanesAtNoLessThanTheLeastScale) {
  App app(QSize(2340, 1080));
  app.finishIntro();
  Main& main = app.main;
  main.onNew();
  app.pointer.tap(*main.topButtons->btnChart);
  ASSERT_TRUE(main.wndAll->isVisible() && main.wndChart->isVisible()) << "the reading beside the wheel";
  for (const platform::Element* screen : {static_cast<platform::Element*>(main.wndAll),
                                          static_cast<platform::Element*>(main.topButtons)})
    EXPECT_GE(screen->transform().m11(), 0.75);
  EXPECT_DOUBLE_EQ(main.wndAll->sceneBoundingRect().top(), 0) << "whole, with nothing to scroll";
  app.screenshot(QStringLiteral("surface_2340x1080_two_panes"));
}

}  // namespace
