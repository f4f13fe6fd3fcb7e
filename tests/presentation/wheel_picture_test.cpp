// The wheel and the grid drawn on a bare scene, with no window and no app object: what a
// picture of the chart would be made from.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include "presentation/aspect_grid_view.h"
#include "presentation/chart_input.h"
#include "presentation/colours.h"
#include "presentation/wheel_view.h"

namespace {

ChartTables ordinaryChart() {
  computeChart({.year = "1979", .month = "5", .day = "23", .hour = "22", .minute = "0",
                .zone = "2", .daylight = "1", .lat = "44.43", .lng = "26.1"});
  return ChartTables::current();
}

QImage render(QGraphicsScene& scene) {
  QImage image(480, 800, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  scene.render(&painter, QRectF(0, 0, 480, 800), QRectF(0, 0, 480, 800));
  return image;
}

// How many pixels of the square show exactly the colour.
int pixelsOf(const QImage& image, QRectF square, QColor colour) {
  int n = 0;
  const QRect r = square.toAlignedRect().intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) n += QColor(image.pixel(x, y)) == colour;
  }
  return n;
}

TEST(ChartPicture, WheelDrawsOnABareSceneInItsColours) {
  QGraphicsScene scene;
  auto* screen = new platform::Element(QSizeF(480, 800));
  auto* back = new platform::Element(QSizeF(480, 800), screen);
  scene.addItem(screen);
  const std::array<std::uint32_t, 10> planetCol = kPlanetColours;
  const GlyphFactory glyphs(planetCol, aspects);
  const ChartPresses none;
  WheelView wheel(screen, back, 64, glyphs, none);
  wheel.DrawChart(ordinaryChart(), planetCol, aspects);

  const QImage image = render(scene);
  // The Sun's glyph shows in red where it stands; Leo's band glyph in the fire colour.
  const platform::ImageElement& sun = *wheel.mcPlanets[0];
  EXPECT_GT(pixelsOf(image, QRectF(sun.pos(), sun.size()), QColor(0xFF, 0, 0)), 5);
  const platform::ImageElement& leo = *wheel.mcSigns[4];
  EXPECT_GT(pixelsOf(image, QRectF(leo.pos(), leo.size()), opaque(getSignColor(4))), 20);
  // The light face lies under the wheel.
  EXPECT_EQ(QColor(image.pixel(240, 533 + 140)), QColor(0xFB, 0xF7, 0xEC));
}

TEST(ChartPicture, GridDrawsOnABareScene) {
  QGraphicsScene scene;
  auto* screen = new platform::Element(QSizeF(480, 800));
  auto* back = new platform::Element(QSizeF(480, 800), screen);
  scene.addItem(screen);
  const GlyphFactory glyphs(kPlanetColours, aspects);
  const ChartPresses none;
  AspectGridView grid(screen, back, glyphs, none);
  grid.DrawAspects(ordinaryChart(), aspects);
  ASSERT_FALSE(grid.mcAspects.empty());

  const QImage image = render(scene);
  const platform::ImageElement& first = *grid.mcAspects.front();
  const QColor colour = opaque(aspects[std::size_t(first.aspect)].col);
  EXPECT_GT(pixelsOf(image, QRectF(first.pos(), first.size()), colour), 10);
}

}  // namespace
