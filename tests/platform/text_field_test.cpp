#include "platform/text_field.h"

#include <gtest/gtest.h>

namespace {

TEST(TextField, GrowingFieldFollowsItsTextsHeight) {
  platform::TextField field;
  field.setFontPixelSize(18);
  field.setGrowing(200);
  field.setText("One line");
  const double oneLine = field.height();
  ASSERT_GT(oneLine, 0);

  field.setText(QString("word ").repeated(60));  // wraps at the fixed width
  EXPECT_DOUBLE_EQ(field.width(), 200);
  EXPECT_GT(field.height(), 4 * oneLine);

  field.setMarkup(std::string_view("<font size='18'>a<br>b<br>c</font>"));
  EXPECT_NEAR(field.height(), 3 * oneLine, oneLine / 2);
  EXPECT_EQ(field.text(), QString("a\nb\nc"));

  field.setText("short again");
  EXPECT_DOUBLE_EQ(field.height(), oneLine);
}

TEST(TextField, MarkupHeadingIsTallerThanItsReading) {
  platform::TextField heading, reading;
  heading.setGrowing(400);
  reading.setGrowing(400);
  heading.setMarkup(QString("<font size='36'><strong>Aries</font>"));
  reading.setMarkup(QString("<font size='18'>Aries</font>"));
  EXPECT_GT(heading.height(), 1.5 * reading.height());
}

}  // namespace
