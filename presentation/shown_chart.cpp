#include "presentation/shown_chart.h"

#include <cmath>
#include <limits>

#include "engine/ayanamsa.h"
#include "engine/lunar_points.h"

namespace {

using orbisca::engine::Cusps;
using orbisca::engine::HouseFrame;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The speeds are differences of positions this far either side of the birth.
constexpr double kHalfSpanHours = 3;
constexpr double kSpanDays = 2 * kHalfSpanHours / 24;
constexpr double kCenturiesPerHour = 1.0 / (24 * 36525);

// The engine's time and house frame for the arguments, by the steps CalcChart takes.
struct EngineMoment {
  double tCenturies1900;
  HouseFrame frame;
  double latDeg;
};

EngineMoment momentOf(const ChartArgs& a) {
  double jd = Chart_2014::jDay(static_cast<double>(a.dayIndex) + 1,
                               static_cast<double>(a.monthIndex) + 1, static_cast<double>(a.year));
  double utHours = Chart_2014::FNdec(a.hour, a.minute, 0) - a.zone - a.daylight;
  double lonWDeg = -Chart_2014::FNdec(a.lngDeg, a.lngMin, 0);
  if (a.west) lonWDeg = -lonWDeg;
  double latDeg = Chart_2014::FNdec(a.latDeg, a.latMin, 0);
  if (a.south) latDeg = -latDeg;
  if (utHours < 0) {
    utHours += 24;
    jd -= 1;
  } else if (utHours > 24) {
    utHours -= 24;
    jd += 1;
  }
  const double t = Chart_2014::FNcentury(jd, utHours);
  return {t,
          {Chart_2014::FNramc(t, utHours, lonWDeg), Chart_2014::FNobl(t), Chart_2014::FNrad(latDeg)},
          latDeg};
}

// The engine's bodies with the clock moved by shiftHours (a later universal time for a
// positive shift); the engine's tables are left holding that chart.
std::array<double, Chart_2014::kBodies> bodiesShifted(const ChartArgs& a, double shiftHours) {
  Chart_2014::CalcChart(a.year, a.monthIndex, a.dayIndex, a.hour, a.minute, a.zone - shiftHours,
                        a.daylight, a.latDeg, a.latMin, a.south, a.lngDeg, a.lngMin, a.west);
  return Chart_2014::pozPl;
}

// The shortest way from a to b, degrees in [-180, 180); NaN for NaN.
double turnDeg(double aDeg, double bDeg) {
  double d = std::fmod(bDeg - aDeg, 360.0);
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
  const EngineMoment moment = momentOf(args);
  const double t = moment.tCenturies1900;

  Chart_2014::Init();
  const auto later = bodiesShifted(args, kHalfSpanHours);
  const auto earlier = bodiesShifted(args, -kHalfSpanHours);
  computeChart(form, place);  // last, so the engine's tables hold the form's own chart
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
                           : systemAngles(options.houses, moment.frame);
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
    default: cusps = houseCusps(options.houses, moment.frame); break;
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
      options == ChartOptions{} ? engine.plInCasa : housesOf(chart.tables.pozPl, cusps);
  chart.noCusps = !std::isnan(chart.angles.ascendant) && anyNaN(cusps);

  const double node = meanNodeDeg(t);
  const std::array<double, kLunarPoints> pointLon = {node, Chart_2014::FNmod(node + 180),
                                                     meanLilithDeg(t)};
  const std::array<double, kLunarPoints> pointSpeed = {
      meanNodeSpeedDegPerDay(t), meanNodeSpeedDegPerDay(t), meanLilithSpeedDegPerDay(t)};
  std::array<double, Chart_2014::kBodies> padded;
  padded.fill(kNaN);
  for (int p = 0; p < kLunarPoints; ++p) padded[p] = shown(pointLon[p]);
  const auto pointHouses = housesOf(padded, cusps);
  for (int p = 0; p < kLunarPoints; ++p) {
    const double speed = pointSpeed[p] - ayanamsaSpeed;
    chart.points[p] = {padded[p], speed, speed < 0, pointHouses[p]};
  }
  return chart;
}
