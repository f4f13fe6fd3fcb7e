#include "presentation/wheel_labels.h"

#include "presentation/wheel_marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr double kDegPerRad = 180 / std::numbers::pi;

// How far a symbol may go from the wheel's place for it, in units along its radius and across
// it, on a grid of kStep; a move across counts kAcrossCost times its length, so that a symbol
// leaves its body's radius only where the radius has no room.
constexpr double kMostAlong = 80;
constexpr double kMostAcross = 160;
constexpr double kStep = 2;
constexpr double kAcrossCost = 4;
// Moved symbols keep this far inside the band and outside the hub.
constexpr double kRingMargin = 1;

struct Offset {
  double along, across;
};

// Every move on the grid, the cheapest first.
const std::vector<Offset>& moves() {
  static const std::vector<Offset> list = [] {
    std::vector<Offset> out;
    for (double along = -kMostAlong; along <= kMostAlong; along += kStep)
      for (double across = -kMostAcross; across <= kMostAcross; across += kStep)
        out.push_back({along, across});
    const auto cost = [](const Offset& o) { return std::hypot(o.along, kAcrossCost * o.across); };
    std::stable_sort(out.begin(), out.end(), [&](const Offset& a, const Offset& b) {
      return cost(a) < cost(b);
    });
    return out;
  }();
  return list;
}

template <typename Place>
Square squareOf(const Place& place) {
  return {place.topLeft.x, place.topLeft.y, place.side};
}

template <typename Place, std::size_t N>
void addSquares(std::vector<Square>& out, const std::array<std::optional<Place>, N>& slots) {
  for (const auto& slot : slots)
    if (slot) out.push_back(squareOf(*slot));
}

int pairsWithin(const std::vector<Square>& squares) {
  int pairs = 0;
  for (std::size_t i = 0; i < squares.size(); ++i)
    for (std::size_t j = i + 1; j < squares.size(); ++j) pairs += overlap(squares[i], squares[j]);
  return pairs;
}

int pairsBetween(const std::vector<Square>& a, const std::vector<Square>& b) {
  int pairs = 0;
  for (const Square& x : a)
    for (const Square& y : b) pairs += overlap(x, y);
  return pairs;
}

// The squares other than the body glyphs.
std::vector<Square> labelSquares(const WheelPlan& plan) {
  std::vector<Square> out;
  addSquares(out, plan.mcSigns);
  addSquares(out, plan.mcPlanetSigns);
  addSquares(out, plan.mcPlanetAngle);
  addSquares(out, plan.mcHouses);
  return out;
}

std::vector<Square> bodySquares(const WheelPlan& plan) {
  std::vector<Square> out;
  addSquares(out, plan.mcPlanets);
  return out;
}

// The bodies that have a glyph, in the order of their glyphs' angles around the centre, from
// the widest gap between neighbours on: a crowd comes one body after another, not split.
std::vector<std::size_t> aroundTheWheel(const WheelPlan& plan) {
  std::vector<std::pair<double, std::size_t>> byAngle;
  for (std::size_t k = 0; k < plan.mcPlanets.size(); ++k) {
    if (!plan.mcPlanets[k]) continue;
    const GlyphPlace& glyph = *plan.mcPlanets[k];
    const double x = glyph.topLeft.x + glyph.side / 2 - plan.g.cx;
    const double y = plan.g.cy - (glyph.topLeft.y + glyph.side / 2);
    byAngle.push_back({std::atan2(y, x), k});
  }
  std::sort(byAngle.begin(), byAngle.end());
  std::size_t first = 0;
  double widest = -1;
  for (std::size_t i = 0; i < byAngle.size(); ++i) {
    const double before = i ? byAngle[i - 1].first : byAngle.back().first - 2 * std::numbers::pi;
    if (byAngle[i].first - before > widest) {
      widest = byAngle[i].first - before;
      first = i;
    }
  }
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < byAngle.size(); ++i)
    order.push_back(byAngle[(first + i) % byAngle.size()].second);
  return order;
}

class Placer {
 public:
  explicit Placer(const WheelGeometry& g) : g_(g) {}

  void fix(const Square& s) { placed_.push_back(s); }

  // Each symbol of plan where it stands.
  void fixAll(const WheelPlan& plan) {
    std::vector<Square> squares = labelSquares(plan);
    addSquares(squares, plan.mcPlanets);
    placed_.insert(placed_.end(), squares.begin(), squares.end());
  }

  // The first free place of a mark, else as settle from its first.
  void settleMark(const MarkToPlace& mark) {
    for (std::size_t k = 0; k < mark.places.size(); ++k) {
      const Point& place = mark.places[k];
      const Square there{place.x, place.y, mark.side};
      if (!isFree(there, k < mark.placesWithin ? mark.within : std::nullopt)) continue;
      *mark.topLeft = place;
      fix(there);
      return;
    }
    if (mark.places.empty()) return;
    *mark.topLeft = mark.places.front();
    // Not free where it stands, so settle looks further.
    settle(*mark.topLeft, mark.side, mark.side / 2);
  }

  // A symbol whose square hangs from its point by toPoint (0: the point is its top-left corner;
  // half the side: its centre) stays put where nothing placed covers it. Else it is centred on
  // the cheapest free point near its own, along its radius first, within the ring; with no room
  // anywhere it stays put.
  void settle(Point& topLeft, double side, double toPoint) {
    const Square here{topLeft.x, topLeft.y, side};
    if (isFree(here)) {
      fix(here);
      return;
    }
    const double x = topLeft.x + toPoint - g_.cx, y = g_.cy - (topLeft.y + toPoint);
    const double radius = std::hypot(x, y);
    const double angle = std::atan2(y, x) * kDegPerRad;
    for (const Offset& move : moves()) {
      const double r = radius + move.along;
      if (r <= 0) continue;
      const Point p = wheelPoint(g_, r, angle + move.across / r * kDegPerRad);
      const Square there{p.x - side / 2, p.y - side / 2, side};
      if (!inRing(there) || !isFree(there)) continue;
      topLeft = {there.left, there.top};
      fix(there);
      return;
    }
    fix(here);
  }

 private:
  // Nothing placed covers s but within, when given.
  bool isFree(const Square& s, const std::optional<Square>& within = std::nullopt) const {
    return std::none_of(placed_.begin(), placed_.end(), [&](const Square& other) {
      const bool isWithin = within && other.left == within->left && other.top == within->top &&
                            other.side == within->side;
      return !isWithin && overlap(s, other);
    });
  }

  // Wholly between the hub and the band.
  bool inRing(const Square& s) const {
    const double nearX = std::clamp(g_.cx, s.left, s.left + s.side) - g_.cx;
    const double nearY = std::clamp(g_.cy, s.top, s.top + s.side) - g_.cy;
    const double farX = std::max(std::fabs(s.left - g_.cx), std::fabs(s.left + s.side - g_.cx));
    const double farY = std::max(std::fabs(s.top - g_.cy), std::fabs(s.top + s.side - g_.cy));
    return std::hypot(nearX, nearY) >= g_.r0 + kRingMargin &&
           std::hypot(farX, farY) <= g_.r1 - kRingMargin;
  }

  const WheelGeometry& g_;
  std::vector<Square> placed_;
};

}  // namespace

bool overlap(const Square& a, const Square& b) {
  // A hair of tolerance: squares that only touch, up to rounding, do not overlap.
  constexpr double kTouch = 1e-9;
  return a.left + a.side > b.left + kTouch && b.left + b.side > a.left + kTouch &&
         a.top + a.side > b.top + kTouch && b.top + b.side > a.top + kTouch;
}

int overlappingPairs(const WheelPlan& plan) {
  const std::vector<Square> labels = labelSquares(plan);
  return pairsWithin(labels) + pairsBetween(labels, bodySquares(plan));
}

int overlappingPairs(const WheelPlan& plan, const WheelMarksPlan& marks) {
  const std::vector<Square> labels = labelSquares(plan);
  const std::vector<Square> bodies = bodySquares(plan);
  std::vector<Square> added;
  addSquares(added, marks.mcAngles);
  addSquares(added, marks.mcPoints);
  int pairs = overlappingPairs(plan) + pairsWithin(added) + pairsBetween(added, labels) +
              pairsBetween(added, bodies);
  for (std::size_t b = 0; b < marks.mcRetrograde.size(); ++b) {
    const auto& mark = marks.mcRetrograde[b];
    if (!mark) continue;
    const Square mine = squareOf(*mark);
    const std::vector<Square> self{mine};
    pairs += pairsBetween(self, added) + pairsBetween(self, labels) + pairsBetween(self, bodies);
    const auto& degree = plan.mcPlanetAngle[b];
    if (degree && overlap(mine, squareOf(*degree))) --pairs;
    for (std::size_t c = b + 1; c < marks.mcRetrograde.size(); ++c) {
      if (marks.mcRetrograde[c]) pairs += overlap(mine, squareOf(*marks.mcRetrograde[c]));
    }
  }
  return pairs;
}

int overlappingBodyGlyphs(const WheelPlan& plan) { return pairsWithin(bodySquares(plan)); }

void placeLabelsApart(WheelPlan& plan) {
  // What covers nothing where the wheel puts it stays there, and nothing moved takes its place.
  const std::vector<Square> all = [&] {
    std::vector<Square> squares = labelSquares(plan);
    addSquares(squares, plan.mcPlanets);
    return squares;
  }();
  const auto coversNothing = [&](const auto& place) {
    const Square mine = squareOf(place);
    return std::count_if(all.begin(), all.end(),
                         [&](const Square& s) { return overlap(mine, s); }) == 1;  // itself
  };
  Placer placer(plan.g);
  struct Moving {
    Point* topLeft;
    double side, toPoint;
  };
  std::vector<Moving> crowded;
  // toPoint: 0 where the square hangs from its top-left corner (a label), else from its centre.
  const auto sort = [&](auto& slot, bool fromCentre) {
    if (!slot) return;
    if (coversNothing(*slot))
      placer.fix(squareOf(*slot));
    else
      crowded.push_back({&slot->topLeft, slot->side, fromCentre ? slot->side / 2 : 0});
  };
  for (const auto& sign : plan.mcSigns)
    if (sign) placer.fix(squareOf(*sign));
  for (const auto& body : plan.mcPlanets)
    if (body) placer.fix(squareOf(*body));
  // Body by body around the wheel, each body's degree and then its sign, so that a crowd's
  // labels step aside in turn and each sign follows its own degree down the radius; the house
  // numbers after.
  for (const std::size_t k : aroundTheWheel(plan)) {
    sort(plan.mcPlanetAngle[k], false);
    sort(plan.mcPlanetSigns[k], true);
  }
  for (auto& house : plan.mcHouses) sort(house, false);
  for (const Moving& m : crowded) placer.settle(*m.topLeft, m.side, m.toPoint);
}

void placeMarksApart(const WheelPlan& plan, const std::vector<MarkToPlace>& marks) {
  Placer placer(plan.g);
  placer.fixAll(plan);
  for (const MarkToPlace& mark : marks) placer.settleMark(mark);
}
