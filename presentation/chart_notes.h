// What the chart screens say about how a chart is cast: the caption's parts for a house system
// and zodiac other than the default, and the line that explains houses the system cannot give.
#pragma once

#include <string>
#include <vector>

#include "presentation/chart_options.h"
#include "presentation/shown_chart.h"

// After the caption's zone: "Swiss Ephemeris", "Koch houses", "sidereal (Lahiri)"; nothing for
// the 1900 model, Placidus, tropical. source is what served the precise sky (ShownChart).
std::vector<std::string> castingParts(
    const ChartOptions& options,
    orbisca::ephemeris::Source source = orbisca::ephemeris::Source::Files);

// How the positions were computed, as the birth data states it: "1900 model",
// "Swiss Ephemeris (ephemeris files)", "Swiss Ephemeris (Moshier: no ephemeris files for the date)".
std::string positionsText(Sky sky, orbisca::ephemeris::Source source);

// "No Placidus houses at 69° N at this moment: choose Porphyry, Equal or Whole Sign in the
// settings" where the chosen system leaves cusps out (chart.noCusps); else empty.
std::string noHousesLine(const ShownChart& chart);
