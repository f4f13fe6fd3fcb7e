// Keeps the wheel's symbols from covering one another. The band's sign glyphs and the bodies'
// glyphs stand where the wheel puts them. The degree labels, then the small sign glyphs beside
// the bodies, then the house numbers keep the wheel's place for them unless a box placed before
// covers it; then each moves to the nearest free place in the ring between the hub and the band,
// along its own radius rather than across. Boxes are squares in the screen's units, y down.
#pragma once

#include "presentation/chart_layout.h"
#include "presentation/wheel_geometry.h"

struct Square {
  double left, top, side;
};

// True when the two squares share more than an edge.
bool overlap(const Square& a, const Square& b);

// The pairs of boxes on the wheel that overlap: band signs, body glyphs, sign glyphs, degree
// labels and house numbers, each with each, but for the body glyphs among themselves (their
// spreading is the wheel's own, see spreadLongitudes).
int overlappingPairs(const WheelPlan& plan);
// The pairs of body glyphs that overlap, the spreading's share, counted apart.
int overlappingBodyGlyphs(const WheelPlan& plan);

// Moves what must move so that no pair overlappingPairs counts remains, where the ring has room.
void placeLabelsApart(WheelPlan& plan);
