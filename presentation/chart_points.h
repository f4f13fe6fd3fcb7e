// The points of a shown chart beside its bodies: the lunar nodes and Lilith (mean from the
// engine, true and osculating from the ephemeris), Chiron, the Part of Fortune and the Vertex,
// with the bodies' declinations. Used by computeShownChart once the bodies, cusps and angles
// stand.
//
// Inputs are tropical unless named shown; the points come out in the shown zodiac (tropical
// less ayanamsaDeg), each with its house among the chart's cusps.
#pragma once

#include <array>

#include "engine/Chart_2014.h"
#include "engine/house_systems.h"
#include "presentation/chart_options.h"
#include "presentation/shown_chart.h"

// What a chart's sky gives the points: its moment, its frame and how its zodiac is shifted.
struct PointsSky {
  double tCenturies1900;  // the engine's t
  double jdUt;            // the same moment as a Julian day of universal time
  double ramcDeg, oblDeg, latDeg;  // the sidereal angle, obliquity and latitude of the houses
  double ayanamsaDeg, ayanamsaSpeedDegPerDay;  // 0 in the tropical zodiac
};

struct ChartPointsResult {
  std::array<PointPlace, kChartPoints> points;
  bool daytime;
};

// The Julian day of universal time of the engine's t.
double jdUtOf(double tCenturies1900);

// ascendantShown, sunShown and moonShown: the chart's own, in the shown zodiac; sunTropical for
// the day test. Chiron is NaN here: the 1900 sky has no theory of it.
ChartPointsResult classicPoints(const PointsSky& sky, const ChartOptions& options,
                                double ascendantShown, double sunShown, double moonShown,
                                double sunTropical, const orbisca::engine::Cusps& cusps);

// The bodies' declinations in the 1900 sky: their longitudes with the model's own latitudes,
// from the mean equator of the date.
std::array<double, Chart_2014::kBodies> classicDeclinations(
    double tCenturies1900, const std::array<double, Chart_2014::kBodies>& tropicalLonDeg,
    double oblDeg);
