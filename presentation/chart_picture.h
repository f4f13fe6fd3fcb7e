// The wheel and the aspect grid painted with a QPainter, from the same plans the chart screens
// place, on the same light face: the exported pictures and the printed document. The glyphs are
// filled outlines (glyph_outlines.h), sharp at any size and paths in a vector drawing; labels
// are text in the screens' type.
#pragma once

#include <QPainter>
#include <QRectF>

#include <array>
#include <cstdint>

#include "presentation/aspects.h"
#include "presentation/chart_layout.h"

// The wheel's face, the square of its design units that a wheel picture shows: the wheel as
// planned at the design width, with the face's margin around its rim.
QRectF wheelPictureArea();

// Paints the wheel of `chart` with its face filling `target` (a square; the drawing keeps its
// proportions and centres in any other rectangle).
void paintWheel(QPainter& painter, const QRectF& target, const ChartTables& chart,
                const std::array<std::uint32_t, 10>& planetCol,
                const std::array<AspectKind, 5>& table);

// The grid's card in design units, as the Aspects screen draws it at the design size.
QRectF gridPictureArea();

// Paints the aspect grid of `chart` on its card, the card filling `target` as above.
void paintGrid(QPainter& painter, const QRectF& target, const ChartTables& chart,
               const std::array<std::uint32_t, 10>& planetCol,
               const std::array<AspectKind, 5>& table);
