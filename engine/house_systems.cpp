// Koch, Porphyry, Regiomontanus, Campanus, Equal and Whole Sign cusps, and the engine's angles.
//
// These systems have no old charts to reproduce, so they work with exact angle factors: only
// their inputs (the sidereal angle, the obliquity, the ascendant and the midheaven) come from
// the engine, with its truncated factors.
#include "engine/house_systems.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "engine/Chart_2014.h"

namespace orbisca::engine {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kRadPerDegExact = std::numbers::pi / 180;
constexpr double kDegPerRadExact = 180 / std::numbers::pi;

double opposite(double deg) { return Chart_2014::FNmod(deg + 180); }

// The ecliptic point that crosses, eastward, the great circle through the east point of
// right ascension raRad whose pole stands poleRad above it: on the horizon of latitude poleRad
// when the midheaven has right ascension raRad - 90 degrees. Pole 0 turns right ascension
// into longitude; the horizon itself gives the ascendant.
double obliqueLongitudeDeg(double raRad, double poleRad, double oblRad) {
  const double y = std::sin(raRad);
  const double x = std::cos(raRad) * std::cos(oblRad) - std::tan(poleRad) * std::sin(oblRad);
  return Chart_2014::FNmod(kDegPerRadExact * std::atan2(y, x));
}

// The intermediate cusps of the eastern half; those of the western half lie opposite them.
struct EastCusps {
  double c11, c12, c2, c3;
};

// Whether the cusps follow the zodiac once round from cusp 1, each house beginning where the
// one before it ends.
bool inZodiacalOrder(const Cusps& c) {
  double total = 0;
  for (int i = 0; i < 12; ++i) total += Chart_2014::FNmod(c[(i + 1) % 12] - c[i]);
  return std::fabs(total - 360) < 1e-6;
}

Cusps assemble(const Angles& a, const EastCusps& e) {
  return {a.ascendant,   e.c2,       e.c3,       a.imumCoeli,
          opposite(e.c11), opposite(e.c12), a.descendant, opposite(e.c2),
          opposite(e.c3),  a.midheaven,     e.c11,        e.c12};
}

// Beyond the polar circles the circles of Koch, Regiomontanus and Campanus can cross the
// ecliptic out of the zodiac's order, and the houses would overlap: the system has no houses
// at that moment, and keeps only the angles.
Cusps assembleOrdered(const Angles& a, const EastCusps& e) {
  const Cusps cusps = assemble(a, e);
  if (inZodiacalOrder(cusps)) return cusps;
  return assemble(a, {kNaN, kNaN, kNaN, kNaN});
}

// Koch: cusps 11 and 12 are the ascendants of the moments when the midheaven's degree had
// covered a third and two thirds of its diurnal semi-arc since rising; 2 and 3 the same on the
// nocturnal side. Where that degree never rises or never sets there are no such moments.
EastCusps koch(const HouseFrame& f, const Angles& a) {
  const double mcDeclRad = std::asin(std::sin(f.oblRad) * std::sin(kRadPerDegExact * a.midheaven));
  const double sinAd = std::tan(f.latRad) * std::tan(mcDeclRad);
  if (!(std::fabs(sinAd) <= 1)) return {kNaN, kNaN, kNaN, kNaN};
  const double adThird = std::asin(sinAd) / 3;
  const double deg = kRadPerDegExact;
  const auto cusp = [&](double raRad) { return obliqueLongitudeDeg(raRad, f.latRad, f.oblRad); };
  return {cusp(f.ramcRad + 30 * deg - 2 * adThird), cusp(f.ramcRad + 60 * deg - adThird),
          cusp(f.ramcRad + 120 * deg + adThird), cusp(f.ramcRad + 150 * deg + 2 * adThird)};
}

// Porphyry: each quadrant between the angles cut in three equal arcs of the ecliptic.
EastCusps porphyry(const Angles& a) {
  const double upper = Chart_2014::FNmod(a.ascendant - a.midheaven);
  const double lower = Chart_2014::FNmod(a.imumCoeli - a.ascendant);
  return {Chart_2014::FNmod(a.midheaven + upper / 3),
          Chart_2014::FNmod(a.midheaven + 2 * upper / 3),
          Chart_2014::FNmod(a.ascendant + lower / 3),
          Chart_2014::FNmod(a.ascendant + 2 * lower / 3)};
}

// Regiomontanus: circles through the north and south points of the horizon that cut the
// equator every 30 degrees from the meridian.
EastCusps regiomontanus(const HouseFrame& f) {
  const auto cusp = [&](double hDeg) {
    const double hRad = kRadPerDegExact * hDeg;
    const double poleRad = std::atan(std::tan(f.latRad) * std::sin(hRad));
    return obliqueLongitudeDeg(f.ramcRad + hRad, poleRad, f.oblRad);
  };
  return {cusp(30), cusp(60), cusp(120), cusp(150)};
}

// Campanus: the same circles, cutting the prime vertical every 30 degrees from the zenith;
// each meets the equator at right ascension ramc + atan(tan h cos lat).
EastCusps campanus(const HouseFrame& f) {
  const auto cusp = [&](double hDeg) {
    const double hRad = kRadPerDegExact * hDeg;
    const double raOffsetRad = std::atan2(std::sin(hRad) * std::cos(f.latRad), std::cos(hRad));
    const double poleRad = std::asin(std::sin(f.latRad) * std::sin(hRad));
    return obliqueLongitudeDeg(f.ramcRad + raOffsetRad, poleRad, f.oblRad);
  };
  return {cusp(30), cusp(60), cusp(120), cusp(150)};
}

// Cusp k at start + 30 k, k = 0..11.
Cusps stepsOf30(double startDeg) {
  Cusps c;
  for (int k = 0; k < 12; ++k) c[k] = Chart_2014::FNmod(startDeg + 30 * k);
  return c;
}

}  // namespace

Angles anglesOf(const HouseFrame& f) {
  // The same steps as the engine's Placidus, so that the four agree with pozCase bit for bit.
  const double asc = Chart_2014::ASC(f.ramcRad, f.oblRad, f.latRad);
  const double ic = opposite(Chart_2014::MC(f.ramcRad, f.oblRad));
  return {asc, opposite(asc), opposite(ic), ic};
}

Angles systemAngles(HouseSystem system, const HouseFrame& f) {
  // Only where some ecliptic degrees never set can the engine's ascendant be the setting point.
  Angles a = anglesOf(f);
  const bool polar = std::fabs(f.latRad) + f.oblRad > std::numbers::pi / 2;
  if (system != HouseSystem::Placidus && polar &&
      Chart_2014::FNmod(a.ascendant - a.midheaven) > 180) {
    std::swap(a.ascendant, a.descendant);
  }
  return a;
}

Cusps equalCusps(double ascendantDeg) { return stepsOf30(ascendantDeg); }

Cusps wholeSignCusps(double ascendantDeg) {
  return stepsOf30(30 * std::floor(ascendantDeg / 30));
}

Cusps houseCusps(HouseSystem system, const HouseFrame& f) {
  const Angles a = systemAngles(system, f);
  switch (system) {
    case HouseSystem::Placidus: {
      const Cusps kept = Chart_2014::pozCase;
      Chart_2014::placidus(f.ramcRad, f.oblRad, f.latRad);
      const Cusps cusps = Chart_2014::pozCase;
      Chart_2014::pozCase = kept;
      return cusps;
    }
    case HouseSystem::Koch: return assembleOrdered(a, koch(f, a));
    case HouseSystem::Porphyry: return assemble(a, porphyry(a));
    case HouseSystem::Regiomontanus: return assembleOrdered(a, regiomontanus(f));
    case HouseSystem::Campanus: return assembleOrdered(a, campanus(f));
    case HouseSystem::Equal: return equalCusps(a.ascendant);
    case HouseSystem::WholeSign: return wholeSignCusps(a.ascendant);
  }
  return stepsOf30(kNaN);
}

bool ascendantIsCusp(HouseSystem system) { return system != HouseSystem::WholeSign; }

bool midheavenIsCusp(HouseSystem system) {
  return system != HouseSystem::Equal && system != HouseSystem::WholeSign;
}

}  // namespace orbisca::engine
