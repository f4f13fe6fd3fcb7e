#include "presentation/shown_chart.h"

#include <cmath>
#include <limits>

#include "engine/ayanamsa.h"
#include "engine/whole_fmod.h"
#include "presentation/chart_points.h"

namespace {

using orbisca::engine::Cusps;
using orbisca::engine::HouseFrame;


// The speeds are differences of positions this far either side of the birth.
constexpr double kHalfSpanHours = 3;
constexpr double kSpanDays = 2 * kHalfSpanHours / 24;
constexpr double kCenturiesPerHour = 1.0 / (24 * 36525);

// The engine's moment for the arguments with the clock moved by shiftHours (a later universal
// time for a positive shift), as CalcChart takes it from a zone less the shift.
Chart_2014::Moment momentOf(const ChartArgs& a, double shiftHours) {
  return Chart_2014::momentOf(a.year, a.monthIndex, a.dayIndex, a.hour, a.minute,
                              a.zone - shiftHours, a.daylight, a.latDeg, a.latMin, a.south,
                              a.lngDeg, a.lngMin, a.west);
}

HouseFrame frameOf(const Chart_2014::Moment& m) {
  return {Chart_2014::FNramc(m.tCenturies1900, m.utHours, m.lonWDeg),
          Chart_2014::FNobl(m.tCenturies1900), Chart_2014::FNrad(m.latDeg)};
}

// The shortest way from a to b, degrees in [-180, 180); NaN for NaN.
double turnDeg(double aDeg, double bDeg) {
  double d = orbisca::engine::wholeFmod(bDeg - aDeg, 360);
  if (d < -180) d += 360;
  if (d >= 180) d -= 360;
  return d;
}

bool anyNaN(const Cusps& cusps) {
  for (double c : cusps)
    if (std::isnan(c)) return true;
  return false;
}

}  // namespace

std::array<std::optional<int>, Chart_2014::kBodies> housesOf(
    const std::array<double, Chart_2014::kBodies>& longitudes, const Cusps& cusps) {
  // The engine's rule is the engine's own code: run it on these values, then put its tables back.
  const auto keptBodies = Chart_2014::pozPl;
  const auto keptCusps = Chart_2014::pozCase;
  const auto keptHouses = Chart_2014::plInCasa;
  Chart_2014::pozPl = longitudes;
  Chart_2014::pozCase = cusps;
  Chart_2014::housesOfBodies();
  const auto houses = Chart_2014::plInCasa;
  Chart_2014::pozPl = keptBodies;
  Chart_2014::pozCase = keptCusps;
  Chart_2014::plInCasa = keptHouses;
  return houses;
}

ShownChart computeShownChart(const FormTexts& form, PlaceReading place,
                             const ChartOptions& options) {
  using namespace orbisca::engine;
  const ChartArgs args = chartArgsFromForm(form, place);
  const Chart_2014::Moment moment = momentOf(args, 0);
  const HouseFrame frame = frameOf(moment);
  const double t = moment.tCenturies1900;

  const auto later = Chart_2014::bodiesAt(momentOf(args, kHalfSpanHours).tCenturies1900);
  const auto earlier = Chart_2014::bodiesAt(momentOf(args, -kHalfSpanHours).tCenturies1900);
  computeChart(args);
  const ChartTables engine = ChartTables::current();

  const bool sidereal = options.zodiac == Zodiac::Sidereal;
  const double ayanamsaDeg = sidereal ? lahiriAyanamsaDeg(t) : 0;
  const double ayanamsaSpeed =
      sidereal ? (lahiriAyanamsaDeg(t + kHalfSpanHours * kCenturiesPerHour) -
                  lahiriAyanamsaDeg(t - kHalfSpanHours * kCenturiesPerHour)) /
                     kSpanDays
               : 0;
  const auto shown = [&](double lonDeg) {
    return sidereal ? Chart_2014::FNmod(lonDeg - ayanamsaDeg) : lonDeg;
  };

  ShownChart chart{};
  chart.options = options;
  chart.ayanamsaDeg = ayanamsaDeg;
  chart.latitudeDeg = moment.latDeg;
  const Angles angles = options.houses == HouseSystem::Placidus
                           ? Angles{engine.pozCase[0], engine.pozCase[6], engine.pozCase[9],
                                    engine.pozCase[3]}
                           : systemAngles(options.houses, frame);
  chart.angles = {shown(angles.ascendant), shown(angles.descendant), shown(angles.midheaven),
                  shown(angles.imumCoeli)};

  for (int k = 0; k < Chart_2014::kBodies; ++k) {
    chart.tables.pozPl[k] = shown(engine.pozPl[k]);
    chart.speedDegPerDay[k] = turnDeg(earlier[k], later[k]) / kSpanDays - ayanamsaSpeed;
    chart.retrograde[k] = chart.speedDegPerDay[k] < 0;
  }

  Cusps cusps;
  switch (options.houses) {
    case HouseSystem::Placidus: cusps = engine.pozCase; break;
    case HouseSystem::Equal: cusps = equalCusps(chart.angles.ascendant); break;
    // The signs of the shown zodiac: a sidereal chart has its own rising sign.
    case HouseSystem::WholeSign: cusps = wholeSignCusps(chart.angles.ascendant); break;
    default: cusps = houseCusps(options.houses, frame); break;
  }
  if (sidereal && options.houses != HouseSystem::Equal &&
      options.houses != HouseSystem::WholeSign) {
    for (double& c : cusps) c = shown(c);
  }
  chart.tables.pozCase = cusps;
  // Whole Sign's first cusp is the start of the rising sign: the screens orient by the angle.
  if (!orbisca::engine::ascendantIsCusp(options.houses)) {
    chart.tables.ascendantDeg = chart.angles.ascendant;
  }
  chart.tables.plInCasa =
      options.houses == HouseSystem::Placidus && !sidereal ? engine.plInCasa
                                                           : housesOf(chart.tables.pozPl, cusps);
  chart.noCusps = !std::isnan(chart.angles.ascendant) && anyNaN(cusps);

  const PointsSky sky{t,
                      jdUtOf(t),
                      Chart_2014::FNdeg(frame.ramcRad),
                      Chart_2014::FNdeg(frame.oblRad),
                      moment.latDeg,
                      ayanamsaDeg,
                      ayanamsaSpeed};
  const ChartPointsResult points =
      classicPoints(sky, options, chart.angles.ascendant, chart.tables.pozPl[0],
                    chart.tables.pozPl[1], engine.pozPl[0], cusps);
  chart.points = points.points;
  chart.daytime = points.daytime;
  chart.declinationDeg = classicDeclinations(t, engine.pozPl, sky.oblDeg);
  return chart;
}
