// The chart notice over every chart screen: a field of the form that does not read, named with
// what follows, and a tap on it going to the form.
#include <QString>

#include "tests/shell/app_fixture.h"
#include "tests/shell/birth_entry.h"

namespace {

const apptest::Birth kFine{"fine", "1979", "5", "23", "22", "0", "2", "0", "44.43", "26.1"};

class ChartNotices : public apptest::AppTest {
 protected:
  struct Screen {
    Tab* tab;
    ChartHead* head;
    const char* name;
  };
  std::vector<Screen> screens() {
    return {{main.topButtons->btnSigns, main.wndView->head, "signs"},
            {main.topButtons->btnChart, main.wndChart->head, "wheel"},
            {main.topButtons->btnAspects, main.wndAspects->head, "aspects"},
            {main.topButtons->btnMore, main.wndAll->head, "reading"}};
  }
  void open(const Screen& s) {
    pointer.tap(*s.tab);
    if (main.wndInfo->isVisible()) pointer.tap(*main.wndInfo);
  }
};

TEST_F(ChartNotices, AFieldThatDoesNotReadIsNamedOnEveryChartScreenAndATapGoesToTheForm) {
  pointer.tap(*main.wndMain->btnNew);
  apptest::enterBirth(*main.wndNew, kFine);
  main.wndNew->txtDayLight->setText("x");
  for (const Screen& s : screens()) {
    SCOPED_TRACE(s.name);
    open(s);
    EXPECT_TRUE(s.head->notice->isVisible());
    EXPECT_EQ(s.head->noticeText->text(),
              "Daylight saving 'x' is not a number, so no sign can be found");
    EXPECT_TRUE(s.head->caption->text().endsWith("UTC+2 (DST ?)"));
    // The notice stands above the content, clear of the caption.
    EXPECT_LE(s.head->notice->mapRectToScene(s.head->notice->boundingRect()).bottom(),
              s.head->caption->mapRectToScene(s.head->caption->boundingRect()).top());
    app.screenshot(QString("notice_%1").arg(s.name));
  }
  // The reading's text begins under the notice and the caption.
  EXPECT_GE(main.wndAll->MASK->y(), main.wndAll->head->y() + main.wndAll->head->bottom());

  pointer.tap(*main.wndAll->head->notice);
  EXPECT_EQ(app.shownMainScreens(), std::vector<platform::Element*>{main.wndNew});

  // Mended, the notice goes and the heading comes back; the reading's text moves up again.
  main.wndNew->txtDayLight->setText("1");
  const double maskTopWithNotice = main.wndAll->MASK->y();
  for (const Screen& s : screens()) {
    SCOPED_TRACE(s.name);
    open(s);
    EXPECT_FALSE(s.head->notice->isVisible());
  }
  EXPECT_TRUE(main.wndView->title->isVisibleTo(main.wndView));
  EXPECT_LT(main.wndAll->MASK->y(), maskTopWithNotice);
}

TEST_F(ChartNotices, ALatitudeBeyondThePoleIsNamedTooAndItsHeadingStepsAside) {
  pointer.tap(*main.wndMain->btnNew);
  apptest::enterBirth(*main.wndNew, kFine);
  main.wndNew->txtLat->setText("95");
  open(screens()[1]);
  EXPECT_EQ(main.wndChart->head->noticeText->text(),
            QString::fromUtf8("Latitude 95 is beyond ±90°, so no house can be found"));
  EXPECT_FALSE(main.wndChart->title->isVisible());
}

TEST_F(ChartNotices, ALongPlaceIsCutSoTheCaptionKeepsToOneLine) {
  pointer.tap(*main.wndMain->btnNew);
  apptest::enterBirth(*main.wndNew, kFine);
  main.wndNew->txtPlace->setText(
      "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch, Isle of Anglesey, Wales");
  open(screens()[1]);
  const ChartHead& head = *main.wndChart->head;
  EXPECT_TRUE(head.caption->text().contains(QString::fromUtf8("· Llanfair")));
  EXPECT_TRUE(head.caption->text().contains(QString::fromUtf8("… · UTC+2")));
  EXPECT_LE(head.caption->width(), head.size().width());
  EXPECT_LT(head.caption->height(), 2 * 13 * 1.5);  // one line of the caption's 13 units
}

}  // namespace
