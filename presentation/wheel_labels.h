// Keeps the wheel's symbols from covering one another. The band's sign glyphs and the bodies'
// glyphs stand where the wheel puts them, and so does every degree label, small sign glyph and
// house number that covers nothing there. The others, body by body around the wheel (its degree,
// then its sign), then the house numbers, keep their place if it is still free, else are centred
// on the nearest free point in the ring between the hub and the band, along their own radius
// rather than across it. Boxes are squares in the screen's units, y down.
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
