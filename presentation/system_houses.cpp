#include "presentation/system_houses.h"

#include <cmath>
#include <numbers>

#include "ephemeris/ephemeris.h"

namespace orbisca::presentation {

namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180;

double reduceDeg(double deg) {
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360;
  if (r >= 360) r = 0;
  return r;
}

// Beyond the polar circles the library takes the lower meridian for some systems' midheaven,
// so that their houses run on from its ascendant; the chart's midheaven is the upper one: the
// point whose right ascension is the sidereal angle.
double upperMidheavenDeg(double mcDeg, double armcDeg, double oblDeg) {
  const double lon = mcDeg * kRadPerDeg;
  const double raDeg =
      std::atan2(std::sin(lon) * std::cos(oblDeg * kRadPerDeg), std::cos(lon)) / kRadPerDeg;
  const double off = std::fabs(std::remainder(raDeg - armcDeg, 360.0));
  return off > 90 ? reduceDeg(mcDeg + 180) : mcDeg;
}

SystemHouses fromLibrary(const ephemeris::Houses& h, double oblDeg) {
  SystemHouses out;
  out.cusps = h.cusps;
  const double mc = upperMidheavenDeg(h.midheavenDeg, h.armcDeg, oblDeg);
  out.angles = {h.ascendantDeg, reduceDeg(h.ascendantDeg + 180), mc, reduceDeg(mc + 180)};
  return out;
}

}  // namespace

char libraryLetter(HouseSystem system) {
  switch (system) {
    case HouseSystem::Placidus: return 'P';
    case HouseSystem::Koch: return 'K';
    case HouseSystem::Porphyry: return 'O';
    case HouseSystem::Regiomontanus: return 'R';
    case HouseSystem::Campanus: return 'C';
    case HouseSystem::Equal: return 'E';
    case HouseSystem::WholeSign: return 'W';
  }
  return 'P';
}

SystemHouses housesFromFrame(HouseSystem system, const HouseFrame& frame,
                             double sunDeclinationDeg) {
  // The engine's radians turned back exactly: the engine's truncated factors went into them.
  const double armcDeg = frame.ramcRad / kRadPerDeg;
  const double oblDeg = frame.oblRad / kRadPerDeg;
  const double latDeg = frame.latRad / kRadPerDeg;
  return fromLibrary(ephemeris::housesFromArmc(armcDeg, latDeg, oblDeg, libraryLetter(system),
                                               sunDeclinationDeg),
                     oblDeg);
}

SystemHouses housesAtMoment(HouseSystem system, double jdUt, double latDeg, double lonEastDeg) {
  return fromLibrary(ephemeris::housesAt(jdUt, latDeg, lonEastDeg, libraryLetter(system)),
                     ephemeris::trueObliquityDeg(jdUt));
}

}  // namespace orbisca::presentation
