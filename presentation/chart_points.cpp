#include "presentation/chart_points.h"

#include <cmath>
#include <limits>

#include "engine/chart_points.h"
#include "engine/lunar_points.h"
#include "ephemeris/ephemeris.h"

namespace {

using orbisca::engine::Cusps;
namespace eph = orbisca::ephemeris;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kJdOfEpoch1900 = 2415020;  // t = 0: 1900 January 0.5
constexpr double kDaysPerCentury = 36525;

struct Motion {
  double lonDeg, speedDegPerDay;  // tropical
};

Motion fromEphemeris(double jdUt, eph::Body body) {
  const eph::BodyPosition p = eph::bodyAt(jdUt, body);
  return {p.lonDeg, p.speedDegPerDay};
}

Motion nodeOf(const PointsSky& sky, NodeKind kind) {
  if (kind == NodeKind::True) return fromEphemeris(sky.jdUt, eph::Body::TrueNode);
  return {orbisca::engine::meanNodeDeg(sky.tCenturies1900),
          orbisca::engine::meanNodeSpeedDegPerDay(sky.tCenturies1900)};
}

Motion lilithOf(const PointsSky& sky, LilithKind kind) {
  if (kind == LilithKind::Osculating) return fromEphemeris(sky.jdUt, eph::Body::OsculatingApogee);
  return {orbisca::engine::meanLilithDeg(sky.tCenturies1900),
          orbisca::engine::meanLilithSpeedDegPerDay(sky.tCenturies1900)};
}

}  // namespace

double jdUtOf(double tCenturies1900) { return kJdOfEpoch1900 + kDaysPerCentury * tCenturies1900; }

ChartPointsResult classicPoints(const PointsSky& sky, const ChartOptions& options,
                                double ascendantShown, double sunShown, double moonShown,
                                double sunTropical, const Cusps& cusps) {
  const auto shown = [&](double tropicalDeg) {
    return Chart_2014::FNmod(tropicalDeg - sky.ayanamsaDeg);
  };
  const Motion node = nodeOf(sky, options.node);
  const Motion lilith = lilithOf(sky, options.lilith);
  ChartPointsResult out{};
  out.daytime = orbisca::engine::aboveHorizon(sunTropical, sky.ramcDeg, sky.oblDeg, sky.latDeg);

  // The Vertex from the ephemeris' house routine, fed with this sky's own frame; Equal houses
  // always have their angles, so the Vertex stands wherever the frame does.
  const double vertex =
      eph::housesFromArmc(sky.ramcDeg, sky.latDeg, sky.oblDeg, 'E').vertexDeg;

  const std::array<Motion, kChartPoints> tropical = {{
      node,
      {node.lonDeg + 180, node.speedDegPerDay},
      lilith,
      {kNaN, kNaN},
      {kNaN, kNaN},
      {vertex, kNaN},
  }};
  std::array<double, Chart_2014::kBodies> padded;
  padded.fill(kNaN);
  for (int p = 0; p < kChartPoints; ++p) padded[std::size_t(p)] = shown(tropical[std::size_t(p)].lonDeg);
  padded[kFortune] =
      orbisca::engine::partOfFortuneDeg(ascendantShown, sunShown, moonShown, out.daytime);

  const auto houses = housesOf(padded, cusps);
  for (std::size_t p = 0; p < out.points.size(); ++p) {
    const double speed = tropical[p].speedDegPerDay - sky.ayanamsaSpeedDegPerDay;
    out.points[p] = {padded[p], speed, speed < 0, houses[p]};
  }
  return out;
}

std::array<double, Chart_2014::kBodies> classicDeclinations(
    double tCenturies1900, const std::array<double, Chart_2014::kBodies>& tropicalLonDeg,
    double oblDeg) {
  const auto latitudes = Chart_2014::latitudesAt(tCenturies1900);
  std::array<double, Chart_2014::kBodies> out;
  for (std::size_t k = 0; k < out.size(); ++k) {
    out[k] = orbisca::engine::declinationDeg(tropicalLonDeg[k], latitudes[k], oblDeg);
  }
  return out;
}
