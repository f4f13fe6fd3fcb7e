// Start-up, screen switching, the tab bar and the back key, driven through the view.
#include <QCoreApplication>
#include <QGraphicsView>
#include <QTransform>

#include <cmath>
#include <functional>

#include "engine/Chart_2014.h"
#include "tests/shell/app_fixture.h"

namespace {

using apptest::App;
using apptest::AppTest;

TEST(StartUp, ControlsAndKeysWaitForTheSetUpAndTheBackdropGoesAfter3000ms) {
  App app;
  Main& main = app.main;
  app.screenshot("intro_start");

  // During the intro the backdrop takes every press, and the back key does nothing.
  const QPointF newButton = main.wndMain->btnNew->mapToScene(main.wndMain->btnNew->boundingRect().center());
  QGraphicsItem* hit = app.stage.scene()->hitTarget(newButton);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->topLevelItem(), main.introShow.introBack);
  app.pointer.tapAt(newButton);
  support::pressKey(app.stage, Qt::Key_Escape);
  EXPECT_FALSE(main.isSetUp());
  EXPECT_FALSE(app.stage.quitRequested());

  app.clock.advance(Intro::kSetUpPointMs - 1);
  main.onFrame();
  EXPECT_FALSE(main.isSetUp());
  app.clock.advance(1);
  EXPECT_TRUE(main.onFrame());
  EXPECT_TRUE(main.isSetUp());
  app.screenshot("intro_setup_point");

  // The set-up ran once: only the start screen, under the backdrop until 3000 ms have passed.
  EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{main.wndMain});
  EXPECT_FALSE(main.topButtons->isVisible());
  EXPECT_FALSE(main.wndInfo->isVisible());
  EXPECT_FALSE(main.wndGotLoc->isVisible());
  EXPECT_FALSE(main.wndNew->selList->isVisible());
  EXPECT_DOUBLE_EQ(main.notActive, 0.15);
  EXPECT_EQ(main.strFolder, "tarnwick/data");
  EXPECT_EQ(main.months[1], "February");

  app.clock.advance(Intro::kBackdropMs - Intro::kSetUpPointMs);
  EXPECT_TRUE(main.onFrame());
  EXPECT_TRUE(main.introShow.introBack->isVisible());
  app.clock.advance(1);
  EXPECT_FALSE(main.onFrame());
  EXPECT_FALSE(main.introShow.introBack->isVisible());

  app.pointer.tap(*main.wndMain->btnNew);
  EXPECT_TRUE(main.wndNew->isVisible());
  app.screenshot("form");
}

TEST_F(AppTest, FormTakesTheDevicesDateAndTimeAndGreenwich) {
  const FormScreen* form = main.wndNew;
  EXPECT_EQ(form->txtYear->text(), "2000");
  EXPECT_EQ(form->txtMonth->text(), "1");
  EXPECT_EQ(form->txtDay->text(), "1");
  EXPECT_EQ(form->txtHour->text(), "12");
  EXPECT_EQ(form->txtMinute->text(), "0");
  EXPECT_EQ(form->btnBirthDate->text(), "January 1, 2000");
  EXPECT_EQ(form->btnBirthTime->text(), "12:00 PM");
  EXPECT_EQ(form->txtZone->text(), "0");
  EXPECT_EQ(form->txtDayLight->text(), "0");
  EXPECT_EQ(form->txtLat->text(), "51.48");
  EXPECT_EQ(form->txtLong->text(), "0");
  EXPECT_EQ(form->txtPlace->text(), "City, Country");
  for (const platform::TextField* hidden :
       {form->txtYear, form->txtMonth, form->txtDay, form->txtHour, form->txtMinute}) {
    EXPECT_FALSE(hidden->isVisible());
  }
  app.screenshot("start");
}

TEST_F(AppTest, EveryTabShowsItsScreenAndDimsItself) {
  pointer.tap(*main.wndMain->btnNew);
  struct Step {
    Tab* tab;
    platform::Element* screen;
    const char* shot;
  };
  const TabBar* bar = main.topButtons;
  const Step steps[] = {
      {bar->btnSigns, main.wndView, "signs"},   {bar->btnChart, main.wndChart, "chart"},
      {bar->btnAspects, main.wndAspects, "aspects"}, {bar->btnMore, main.wndAll, "reading"},
      {bar->btnEdit, main.wndNew, "form_from_tab"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.shot);
    pointer.tap(*step.tab);
    EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{step.screen});
    EXPECT_TRUE(bar->isVisible());
    for (Tab* tab : {bar->btnSigns, bar->btnEdit, bar->btnChart, bar->btnAspects, bar->btnMore}) {
      EXPECT_DOUBLE_EQ(tab->opacity(), tab == step.tab ? 0.15 : 1.0);
    }
    app.screenshot(step.shot);
  }
  // The reading lies under the tab bar.
  pointer.tap(*bar->btnMore);
  EXPECT_GT(bar->zValue(), main.wndAll->zValue());
}

TEST_F(AppTest, ViewRightAfterLaunchShowsTheChartOfTheDevicesNow) {
  pointer.tap(*main.wndMain->btnView);
  EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{main.wndView});
  EXPECT_TRUE(main.topButtons->isVisible());
  EXPECT_DOUBLE_EQ(main.topButtons->btnSigns->opacity(), 0.15);
  // 1 January 2000 12:00 at zone 0: the Sun of the reference chart.
  EXPECT_NEAR(Chart_2014::pozPl[0], 280.3823, 5e-5);
}

TEST_F(AppTest, TappingTheShownTabComputesTheChartAgainFromTheForm) {
  pointer.tap(*main.wndMain->btnNew);
  pointer.tap(*main.topButtons->btnChart);
  const double ascendantAtGreenwich = Chart_2014::pozCase[0];
  main.wndNew->txtLat->setText("-33.87");
  main.wndNew->txtLong->setText("151.21");
  pointer.tap(*main.topButtons->btnChart);
  EXPECT_TRUE(main.wndChart->isVisible());
  EXPECT_NE(Chart_2014::pozCase[0], ascendantAtGreenwich);
}

TEST_F(AppTest, BackKeyReturnsToTheStartScreenAndEndsTheAppThere) {
  for (Tab* tab : {main.topButtons->btnEdit, main.topButtons->btnSigns, main.topButtons->btnChart,
                   main.topButtons->btnAspects, main.topButtons->btnMore}) {
    pointer.tap(*main.wndMain->btnNew);
    pointer.tap(*tab);
    support::pressKey(app.stage, Qt::Key_Back);
    EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{main.wndMain});
    EXPECT_FALSE(main.topButtons->isVisible());
    EXPECT_FALSE(app.stage.quitRequested());
  }
  support::pressKey(app.stage, Qt::Key_Back);
  EXPECT_TRUE(app.stage.quitRequested());
}

TEST_F(AppTest, EscapeOnTheStartScreenAsksForASecondEscapeBeforeTheAppEnds) {
  // The desktop's back key: once too often after closing a list must not end the app.
  support::pressKey(app.stage, Qt::Key_Escape);
  EXPECT_FALSE(app.stage.quitRequested());
  ASSERT_TRUE(main.wndGotLoc->isVisible());
  EXPECT_TRUE(main.wndGotLoc->txt->text().contains("Escape again"));
  app.screenshot("start_escape_once");
  // A tap closes the question, and the next Escape asks again.
  pointer.tap(*main.wndGotLoc);
  support::pressKey(app.stage, Qt::Key_Escape);
  EXPECT_FALSE(app.stage.quitRequested());
  support::pressKey(app.stage, Qt::Key_Escape);
  EXPECT_TRUE(app.stage.quitRequested());
}

TEST_F(AppTest, OtherKeysDoNothing) {
  pointer.tap(*main.wndMain->btnNew);
  for (Qt::Key key : {Qt::Key_Menu, Qt::Key_Search, Qt::Key_A, Qt::Key_Return}) {
    support::pressKey(app.stage, key);
    EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{main.wndNew});
  }
  EXPECT_FALSE(app.stage.quitRequested());
}

// The date chain picks month, day and decade before the year; the time chain hour and minute
// before AM or PM. A back key after any of those picks ends the chain with nothing changed.
TEST_F(AppTest, BackKeyCancelsAPickChainAndRestoresTheForm) {
  FormScreen* form = main.wndNew;
  struct Chain {
    const char* what;
    ui::Button* button;
    int picksBeforeTheLast;
  };
  for (const Chain& chain : {Chain{"date", form->btnBirthDate, 3}, Chain{"time", form->btnBirthTime, 2}}) {
    for (int picks = 0; picks <= chain.picksBeforeTheLast; ++picks) {
      SCOPED_TRACE(std::string(chain.what) + " after " + std::to_string(picks) + " picks");
      pointer.tap(*main.wndMain->btnNew);
      const std::vector<QString> before = {form->btnBirthDate->text(), form->btnBirthTime->text(),
                                           form->txtYear->text(),      form->txtMonth->text(),
                                           form->txtDay->text(),       form->txtHour->text(),
                                           form->txtMinute->text(),    form->txtZone->text(),
                                           form->txtDayLight->text()};
      pointer.tap(*chain.button);
      for (int k = 0; k < picks; ++k) {
        ASSERT_TRUE(form->selList->isVisible());
        pointer.tap(*form->selList->list()->items()[1]);
      }
      ASSERT_TRUE(form->selList->isVisible());
      ASSERT_FALSE(main.topButtons->isVisible());
      support::pressKey(app.stage, Qt::Key_Back);
      EXPECT_FALSE(form->selList->isVisible());
      EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{form}) << "the form stays";
      EXPECT_TRUE(main.topButtons->isVisible());
      EXPECT_EQ((std::vector<QString>{form->btnBirthDate->text(), form->btnBirthTime->text(),
                                      form->txtYear->text(), form->txtMonth->text(),
                                      form->txtDay->text(), form->txtHour->text(),
                                      form->txtMinute->text(), form->txtZone->text(),
                                      form->txtDayLight->text()}),
                before);
      // The next back key leaves the form, and New chart brings back no half-finished chain.
      support::pressKey(app.stage, Qt::Key_Back);
      EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{main.wndMain});
      pointer.tap(*main.wndMain->btnNew);
      EXPECT_FALSE(form->selList->isVisible());
      EXPECT_EQ(form->btnBirthDate->text(), before[0]);
      support::pressKey(app.stage, Qt::Key_Back);
    }
  }
  EXPECT_FALSE(app.stage.quitRequested());
}

// Phones without a back key: the form's back control is the back key, layer by layer.
TEST_F(AppTest, FormsBackControlClosesTheTopLayerThenGoesToTheStartScreen) {
  FormScreen* form = main.wndNew;
  struct Layer {
    const char* what;
    std::function<void()> open;
    const platform::Element* shown;
  };
  const Layer layers[] = {
      {"date chain", [&] { pointer.tap(*form->btnBirthDate); }, form->selList},
      {"time chain", [&] { pointer.tap(*form->btnBirthTime); }, form->selList},
      {"place notice", [&] { main.showNotice(QStringLiteral("Saved as \"Ada\"")); },
       main.wndGotLoc},
  };
  for (const Layer& layer : layers) {
    SCOPED_TRACE(layer.what);
    pointer.tap(*main.wndMain->btnNew);
    const QString dateBefore = form->btnBirthDate->text();
    layer.open();
    ASSERT_TRUE(layer.shown->isVisible());
    if (layer.shown == form->selList) pointer.tap(*form->selList->list()->items()[2]);
    app.screenshot(QStringLiteral("form_back_over_%1").arg(layer.what).replace(' ', '_'));
    pointer.tap(*form->btnBack);
    EXPECT_FALSE(layer.shown->isVisible());
    EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{form}) << "the form stays";
    EXPECT_TRUE(main.topButtons->isVisible());
    EXPECT_EQ(form->btnBirthDate->text(), dateBefore) << "a chain cancelled, not half taken";
    pointer.tap(*form->btnBack);
    EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{main.wndMain});
    EXPECT_FALSE(main.topButtons->isVisible());
  }
  EXPECT_FALSE(app.stage.quitRequested());
}

TEST_F(AppTest, LeavingTheFormMidChainDropsTheChain) {
  FormScreen* form = main.wndNew;
  pointer.tap(*main.wndMain->btnNew);
  const QString dateBefore = form->btnBirthDate->text();
  form->txtPlace->setText("Bucharest");
  pointer.tap(*form->btnSearch);
  pointer.tap(*form->btnBirthDate);
  pointer.tap(*form->selList->list()->items()[2]);  // March
  ASSERT_NE(app.places, nullptr);
  // The search answers in the middle of the chain and the tab bar shows again.
  app.places->answerSearch(0, services::Position{26.1025, 44.4268});
  pointer.tap(*main.wndGotLoc);
  ASSERT_TRUE(main.topButtons->isVisible());
  pointer.tap(*main.topButtons->btnSigns);
  support::pressKey(app.stage, Qt::Key_Back);
  pointer.tap(*main.wndMain->btnNew);
  EXPECT_FALSE(form->selList->isVisible()) << "no half-finished chain comes back";
  EXPECT_EQ(form->btnBirthDate->text(), dateBefore);
  EXPECT_TRUE(main.topButtons->isVisible());
}

TEST_F(AppTest, FileDialogsOpenOverTheFormWithTheTabBarHidden) {
  FormScreen* form = main.wndNew;
  pointer.tap(*main.wndMain->btnLoad);
  EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{form});
  EXPECT_TRUE(form->wndFileSel->isVisible());
  EXPECT_EQ(form->wndFileSel->txtTitle->text(), form->btnLoad->text()) << "one word for the act";
  EXPECT_FALSE(main.topButtons->isVisible());
  EXPECT_DOUBLE_EQ(main.topButtons->btnEdit->opacity(), 0.15);
  app.screenshot("load_dialog");
  pointer.tap(*form->wndFileSel->btnCancel);
  EXPECT_FALSE(form->wndFileSel->isVisible());
  EXPECT_TRUE(main.topButtons->isVisible());
  pointer.tap(*form->btnLoad);
  support::pressKey(app.stage, Qt::Key_Back);
  EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{form});
  EXPECT_FALSE(form->wndFileSel->isVisible());
  EXPECT_TRUE(main.topButtons->isVisible());

  pointer.tap(*form->btnSave);
  EXPECT_TRUE(form->wndFileSaveSel->isVisible());
  EXPECT_EQ(form->wndFileSaveSel->txtTitle->text(), "Save:");
  EXPECT_FALSE(main.topButtons->isVisible());
  app.screenshot("save_dialog");
  // The back key closes the dialog first and shows the form under it.
  support::pressKey(app.stage, Qt::Key_Back);
  EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{form});
  EXPECT_FALSE(form->wndFileSaveSel->isVisible());
  EXPECT_TRUE(main.topButtons->isVisible());

  pointer.tap(*form->btnLoad);
  pointer.tap(*form->wndFileSel->btnOK);
  EXPECT_FALSE(form->wndFileSel->isVisible());
  EXPECT_TRUE(main.topButtons->isVisible());

  pointer.tap(*form->btnSave);
  pointer.tap(*form->wndFileSaveSel->btnCancel);
  EXPECT_FALSE(form->wndFileSaveSel->isVisible());
  EXPECT_TRUE(main.topButtons->isVisible());
}

TEST_F(AppTest, PressOnThePlaceFieldClearsOnlyThePlaceholder) {
  FormScreen* form = main.wndNew;
  pointer.tap(*main.wndMain->btnNew);
  pointer.press(*form->txtPlace);
  EXPECT_EQ(form->txtPlace->text(), "");
  pointer.release(*form->txtPlace);
  form->txtPlace->setText("Bucharest, Romania");
  pointer.tap(*form->btnSearch);
  EXPECT_EQ(form->txtPlace->text(), "Bucharest, Romania");
  form->txtPlace->setText("City, Country");
  pointer.tap(*form->btnSearch);  // the press that begins the tap clears it too
  EXPECT_EQ(form->txtPlace->text(), "");
}

}  // namespace

namespace {

TEST(DesktopWindow, ASmallOrWideWindowShowsTheWholeSurface) {
  apptest::App app;
  app.finishIntro();
  for (QSize window : {QSize(360, 640), QSize(900, 1000)}) {
    SCOPED_TRACE(window.width());
    app.stage.showInWindow(window);
    QCoreApplication::processEvents();
    app.pointer.tap(*app.main.wndMain->btnView);
    app.pointer.tap(*app.main.topButtons->btnMore);
    EXPECT_TRUE(app.main.wndAll->isVisible()) << "the More tab is there to tap";
    const QRect more =
        app.stage.view()->mapFromScene(app.main.topButtons->btnMore->sceneBoundingRect())
            .boundingRect();
    EXPECT_TRUE(app.stage.view()->viewport()->rect().adjusted(-1, -1, 1, 1).contains(more));
    app.screenshot(QStringLiteral("window_%1x%2").arg(window.width()).arg(window.height()));
    support::pressKey(app.stage, Qt::Key_Back);
  }
}

}  // namespace
