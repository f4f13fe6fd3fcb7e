// The exact-birthplace setting as the chart screens follow it.
#include <gtest/gtest.h>

#include <array>

#include "engine/Chart_2014.h"
#include "platform/stage.h"
#include "shell/Main.h"
#include "tests/shell/app_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/pointer.h"

namespace {

// The app launched with the given settings, its intro over.
struct SetApp {
  explicit SetApp(AppSettings settings) : main(stage, clock, std::move(settings)), pointer(stage) {
    stage.setQuitHandler([] {});
    clock.advance(Intro::kBackdropMs + 1);
    main.onFrame();
  }

  support::FakeClock clock{apptest::launchTime()};
  platform::Stage stage{QSize(480, 800)};
  Main main;
  support::Pointer pointer;
};

std::array<double, 12> cuspsFor(int latMin, int lngMin) {
  // The form at launch: 1 January 2000, 12:00, zone 0, at 44.43 south and 26.1 west.
  Chart_2014::CalcChart(2000, 0, 0, 12, 0, 0, 0, 44, latMin, true, 26, lngMin, true);
  return Chart_2014::pozCase;
}

TEST(ExactPlace, EveryChartScreenFollowsTheSetting) {
  for (const bool exact : {false, true}) {
    SCOPED_TRACE(exact ? "exact birthplace" : "whole degrees");
    AppSettings settings;
    settings.exactPlace = exact;
    SetApp app(settings);
    Main& main = app.main;
    app.pointer.tap(*main.wndMain->btnNew);
    main.wndNew->txtLat->setText("-44.43");
    main.wndNew->txtLong->setText("-26.1");
    const std::array<double, 12> want = exact ? cuspsFor(25, 6) : cuspsFor(0, 0);
    for (Tab* tab : {main.topButtons->btnSigns, main.topButtons->btnChart,
                     main.topButtons->btnAspects, main.topButtons->btnMore}) {
      Chart_2014::pozCase.fill(0);
      app.pointer.tap(*tab);
      EXPECT_EQ(Chart_2014::pozCase, want);
    }
  }
}

}  // namespace
