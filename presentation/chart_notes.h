// What the chart screens say about how a chart is cast: the caption's parts for a house system
// and zodiac other than the default, and the line that explains houses the system cannot give.
#pragma once

#include <string>
#include <vector>

#include "presentation/chart_options.h"
#include "presentation/shown_chart.h"

// After the caption's zone: "Koch houses", "sidereal (Lahiri)"; nothing for Placidus, tropical.
std::vector<std::string> castingParts(const ChartOptions& options);

// "No Placidus houses at 69° N at this moment: choose Porphyry, Equal or Whole Sign in the
// settings" where the chosen system leaves cusps out (chart.noCusps); else empty.
std::string noHousesLine(const ShownChart& chart);
