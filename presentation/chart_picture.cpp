#include "presentation/chart_picture.h"

#include <QFont>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "presentation/chart_look.h"
#include "presentation/colours.h"
#include "presentation/glyph_factory.h"
#include "presentation/glyph_outlines.h"
#include "presentation/grid_geometry.h"
#include "presentation/wheel_drawing.h"

namespace {

// The design surface the grid is planned on: the screens' own, so it keeps the proportions the
// Aspects screen gives it.
constexpr double kDesignWidth = 480;
constexpr double kDesignHeight = 800;
// The wheel is planned at the screens' radius on a surface wide enough that the angles' names
// beyond the rim keep their places instead of being held inside the screen's edge.
constexpr double kWheelPlanWidth = 560;
constexpr double kWheelPlanHeight = 360;
// From the rim to the picture's edge: room for the angles' names and their pills.
constexpr double kWheelPictureMargin = 37;
// The caption's band under the wheel, and its type.
constexpr double kCaptionBand = 22;
constexpr int kCaptionFont = 10;
constexpr double kCaptionInset = 6;  // from the picture's sides
constexpr std::uint32_t kCaptionInk = 0xFF6B667A;

// Maps `area` (design units) into `target`, keeping proportions, centred.
QTransform fitting(const QRectF& area, const QRectF& target) {
  const double scale = std::min(target.width() / area.width(), target.height() / area.height());
  QTransform t;
  t.translate(target.center().x(), target.center().y());
  t.scale(scale, scale);
  t.translate(-area.center().x(), -area.center().y());
  return t;
}

int glyphCell(const GlyphPlace& place) {
  if (place.point >= 0) return kFirstPointCell + place.point;
  if (place.sign >= 0) return place.sign;
  if (place.body >= 0) return kFirstBodyCell + place.body;
  return kFirstAspectCell + place.aspect;
}

std::uint32_t glyphTint(const GlyphPlace& place, const std::array<std::uint32_t, 10>& planetCol,
                        const std::array<AspectKind, 5>& table) {
  if (place.point >= 0) return kPointColours[std::size_t(place.point)];
  if (place.sign >= 0) return getSignColor(place.sign);
  if (place.body >= 0) return planetCol[std::size_t(place.body)];
  return table[std::size_t(place.aspect)].col;
}

// The glyph factory's choice, as a filled outline in the glyph's square.
void paintGlyph(QPainter& painter, const GlyphPlace& place,
                const std::array<std::uint32_t, 10>& planetCol,
                const std::array<AspectKind, 5>& table) {
  if (place.point >= int(kPointColours.size())) return;
  if (place.point < 0 && (place.sign >= 12 || place.body >= 10 || place.aspect >= 5)) return;
  if (place.point < 0 && place.sign < 0 && place.body < 0 && place.aspect < 0) return;
  QTransform t;
  t.translate(place.topLeft.x, place.topLeft.y);
  t.scale(place.side / kGlyphCell, place.side / kGlyphCell);
  painter.fillPath(t.map(glyphOutline(glyphCell(place))),
                   opaque(glyphTint(place, planetCol, table)));
}

QFont labelFont(int pixels, bool bold) {
  QFont font(QString::fromLatin1(chart_look::kLabelFamily));
  font.setPixelSize(pixels);
  font.setBold(bold);
  // Unhinted, so the text is laid out alike at every size the picture is drawn.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void paintLabel(QPainter& painter, const LabelPlace& label, int fontPixels, int alignment,
                bool bold = true) {
  painter.setFont(labelFont(fontPixels, bold));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(opaque(label.colour));
  painter.drawText(QRectF(label.topLeft.x, label.topLeft.y, label.side, label.side), alignment,
                   QString::fromStdString(label.text));
}

void paintLines(QPainter& painter, const std::vector<LinePlace>& lines,
                const std::vector<CirclePlace>& circles) {
  // As the line layer paints: the lines, then the circles over them.
  painter.setBrush(Qt::NoBrush);
  for (const LinePlace& l : lines) {
    painter.setPen(QPen(opaque(l.colour), l.width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(l.a.x, l.a.y), QPointF(l.b.x, l.b.y));
  }
  for (const CirclePlace& c : circles) {
    painter.setPen(QPen(opaque(c.colour), c.width));
    painter.drawEllipse(QPointF(c.centre.x, c.centre.y), c.radius, c.radius);
  }
}

WheelGeometry designWheel() { return wheelGeometry(kWheelPlanWidth, kWheelPlanHeight, 0); }

GridGeometry designGrid() { return gridGeometry(kDesignWidth, kDesignHeight); }

}  // namespace

QRectF wheelPictureArea() {
  const WheelGeometry g = designWheel();
  const double radius = g.R + kWheelPictureMargin;
  return {g.cx - radius, g.cy - radius, 2 * radius, 2 * radius};
}

QRectF wheelPictureBounds(const ChartPicture& picture) {
  const QRectF square = wheelPictureArea();
  return picture.caption.empty() ? square : square.adjusted(0, 0, 0, kCaptionBand);
}

WheelDrawing wheelPictureDrawing(const ChartPicture& picture) {
  return planWheelDrawing(picture.chart, kWheelPlanWidth, kWheelPlanHeight, 0,
                          picture.planetCol, picture.table, picture.marks);
}

void paintWheel(QPainter& painter, const QRectF& target, const ChartPicture& picture) {
  const auto& planetCol = picture.planetCol;
  const auto& table = picture.table;
  const QRectF area = wheelPictureBounds(picture);
  const WheelDrawing drawing = wheelPictureDrawing(picture);
  const WheelPlan& plan = drawing.plan;
  const WheelMarksPlan& marked = drawing.marks;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setTransform(fitting(area, target), true);
  painter.fillRect(area, opaque(chart_look::kFace));
  // Bottom to top, as the Chart screen stacks them.
  for (const auto& house : plan.mcHouses) {
    if (house) paintLabel(painter, *house, chart_look::kHouseFont, Qt::AlignCenter, false);
  }
  for (const auto& sign : plan.mcSigns) {
    if (sign) paintGlyph(painter, *sign, planetCol, table);
  }
  // The angles' names on small pills of the face, as the screen shows them.
  for (const auto& angle : marked.mcAngles) {
    if (!angle) continue;
    const QRectF pill(angle->topLeft.x, angle->topLeft.y, angle->side, angle->side);
    painter.setPen(QPen(opaque(chart_look::kFaceRim), 1));
    painter.setBrush(opaque(chart_look::kFace));
    painter.drawRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), angle->side / 2, angle->side / 2);
    paintLabel(painter, *angle, chart_look::kAngleFont, Qt::AlignCenter);
  }
  paintLines(painter, drawing.lines, plan.circles);
  for (std::size_t k = 0; k < 10; ++k) {
    if (plan.mcPlanets[k]) paintGlyph(painter, *plan.mcPlanets[k], planetCol, table);
    if (plan.mcPlanetSigns[k]) paintGlyph(painter, *plan.mcPlanetSigns[k], planetCol, table);
    if (plan.mcPlanetAngle[k]) {
      paintLabel(painter, *plan.mcPlanetAngle[k], chart_look::kDegreeFont, Qt::AlignCenter);
    }
    if (marked.mcRetrograde[k]) {
      paintLabel(painter, *marked.mcRetrograde[k], chart_look::kRetrogradeFont, Qt::AlignCenter);
    }
  }
  for (const auto& point : marked.mcPoints) {
    if (point) paintGlyph(painter, *point, planetCol, table);
  }
  if (!picture.caption.empty()) {
    const QRectF square = wheelPictureArea();
    // Its middle 15 units over the picture's foot, clear of the IC's name above it.
    const QRectF band(square.left() + kCaptionInset, square.bottom() + kCaptionBand - 30,
                      square.width() - 2 * kCaptionInset, 30);
    painter.setFont(labelFont(kCaptionFont, false));
    painter.setPen(opaque(kCaptionInk));
    const QString line = painter.fontMetrics().elidedText(
        QString::fromStdString(picture.caption), Qt::ElideRight, int(band.width()));
    painter.drawText(band, Qt::AlignCenter, line);
  }
  painter.restore();
}

QRectF gridPictureArea() {
  const GridGeometry g = designGrid();
  const double left = g.L - chart_look::kGridFaceMargin;
  return {left, g.T - chart_look::kGridFaceMargin, kDesignWidth - 2 * left,
          g.B - g.T + 2 * chart_look::kGridFaceMargin};
}

void paintGrid(QPainter& painter, const QRectF& target, const ChartPicture& picture) {
  const auto& planetCol = picture.planetCol;
  const auto& table = picture.table;
  const QRectF area = gridPictureArea();
  const GridPlan plan = planGrid(picture.chart, kDesignWidth, kDesignHeight, table);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setTransform(fitting(area, target), true);
  painter.setPen(QPen(opaque(chart_look::kFaceRim), chart_look::kFaceRimWidth));
  painter.setBrush(opaque(chart_look::kFace));
  painter.drawRoundedRect(area, chart_look::kGridFaceRadius, chart_look::kGridFaceRadius);
  paintLines(painter, plan.lines, {});
  const int degreeFont = int(std::lround(plan.g.u * chart_look::kGridDegreeFontShare));
  for (std::size_t r = 0; r < 10; ++r) {
    paintGlyph(painter, plan.mcSignAspects[r], planetCol, table);
    paintGlyph(painter, plan.mcSignAspects[r + 10], planetCol, table);
    if (plan.mcPlanetAspects[r]) paintGlyph(painter, *plan.mcPlanetAspects[r], planetCol, table);
    if (plan.mcPlanetAngleAspects[r]) {
      paintLabel(painter, *plan.mcPlanetAngleAspects[r], degreeFont, Qt::AlignLeft | Qt::AlignTop);
    }
  }
  for (const GlyphPlace& symbol : plan.mcAspects) paintGlyph(painter, symbol, planetCol, table);
  painter.restore();
}
