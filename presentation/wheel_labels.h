// Keeps the wheel's symbols from covering one another. The band's sign glyphs and the bodies'
// glyphs stand where the wheel puts them, and so does every degree label, small sign glyph and
// house number that covers nothing there. The others, body by body around the wheel (its degree,
// then its sign), then the house numbers, keep their place if it is still free, else are centred
// on the nearest free point in the ring between the hub and the band, along their own radius
// rather than across it. Boxes are squares in the screen's units, y down.
//
// The marks over the wheel (wheel_marks.h) come after: each takes the first of its own places
// that nothing covers, else the nearest free point in the ring, so that they move nothing the
// plain wheel places.
#pragma once

#include <optional>
#include <vector>

#include "presentation/chart_layout.h"
#include "presentation/wheel_geometry.h"

struct WheelMarksPlan;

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

// overlappingPairs with the marks too: retrograde marks, lunar points and angle names, each with
// each and with the wheel's symbols, but for a retrograde mark with its own degree, into the
// corner of whose square it is drawn (the digits leave that corner free).
int overlappingPairs(const WheelPlan& plan, const WheelMarksPlan& marks);

// Moves what must move so that no pair overlappingPairs counts remains, where the ring has room.
void placeLabelsApart(WheelPlan& plan);

// A mark to place: its square's side and its places, best first, as top-left corners; the
// first is where it stands when no place is free and the ring has no room near it. On its
// first placesWithin places it may cover the square it belongs to (a retrograde mark its
// degree's top corners, which the digits leave free); anywhere else it covers nothing.
struct MarkToPlace {
  Point* topLeft;
  double side;
  std::vector<Point> places;
  std::optional<Square> within = std::nullopt;
  std::size_t placesWithin = 0;
};

// Places the marks in turn among the symbols of plan, each on the first of its places that
// nothing placed covers, else centred on the nearest free point to its first in the ring.
void placeMarksApart(const WheelPlan& plan, const std::vector<MarkToPlace>& marks);
