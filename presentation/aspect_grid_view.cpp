#include "presentation/aspect_grid_view.h"

#include <cmath>

#include "presentation/chart_look.h"
#include "presentation/grid_geometry.h"

namespace {

using chart_look::kGridFaceMargin;

// The card under the grid, a little beyond its outer lines.
QRectF faceRect(const platform::Element* back) {
  const double W = back->size().width();
  const GridGeometry g = gridGeometry(W, back->size().height());
  const double left = g.L - kGridFaceMargin;
  return {left, g.T - kGridFaceMargin, W - 2 * left, g.B - g.T + 2 * kGridFaceMargin};
}

}  // namespace

AspectGridView::AspectGridView(QGraphicsItem* screen, platform::Element* back,
                               const GlyphFactory& glyphs, const ChartPresses& presses)
    : placer_(screen, glyphs, presses),
      back_(back),
      face_(addChartFace(back, faceRect(back), chart_look::kGridFaceRadius)) {}

void AspectGridView::layOut() {
  placeChartFace(face_, faceRect(back_), chart_look::kGridFaceRadius);
}

void AspectGridView::emptySlots() {
  mcSignAspects.fill(nullptr);
  mcPlanetAspects.fill(nullptr);
  mcPlanetAngleAspects.fill(nullptr);
  mcAspects.clear();
  layer = nullptr;
}

void AspectGridView::clear() {
  for (auto*& g : mcSignAspects) placer_.remove(g);
  for (auto*& g : mcPlanetAspects) placer_.remove(g);
  for (auto*& l : mcPlanetAngleAspects) placer_.remove(l);
  for (auto*& g : mcAspects) placer_.remove(g);
  mcAspects.clear();
  placer_.remove(layer);
}

void AspectGridView::DrawAspects(const ChartTables& chart, const std::array<AspectKind, 5>& table) {
  clear();
  const GridPlan plan = planGrid(chart, back_->size().width(), back_->size().height(), table);
  layer = placer_.lineLayer(plan.lines);
  layer->setParentItem(placer_.screen());
  const int degreeFont = int(std::lround(plan.g.u * chart_look::kGridDegreeFontShare));
  for (std::size_t r = 0; r < 10; ++r) {
    mcSignAspects[r] = placer_.glyph(plan.mcSignAspects[r]);
    mcSignAspects[r + 10] = placer_.glyph(plan.mcSignAspects[r + 10]);
    if (plan.mcPlanetAspects[r]) mcPlanetAspects[r] = placer_.glyph(*plan.mcPlanetAspects[r]);
    if (plan.mcPlanetAngleAspects[r]) {
      mcPlanetAngleAspects[r] = placer_.label(*plan.mcPlanetAngleAspects[r],
                                              Qt::AlignLeft | Qt::AlignTop, degreeFont);
    }
  }
  for (const GlyphPlace& symbol : plan.mcAspects) mcAspects.push_back(placer_.glyph(symbol));
}
