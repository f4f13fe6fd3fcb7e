#include "presentation/chart_notes.h"

#include <cmath>

std::vector<std::string> castingParts(const ChartOptions& options,
                                      orbisca::ephemeris::Source source) {
  std::vector<std::string> parts;
  if (options.sky == Sky::Precise) {
    parts.emplace_back(source == orbisca::ephemeris::Source::Files
                           ? std::string(skyName(options.sky))
                           : std::string(skyName(options.sky)) + " (Moshier)");
  }
  if (options.houses != HouseSystem::Placidus) {
    parts.push_back(std::string(houseSystemName(options.houses)) + " houses");
  }
  if (options.zodiac != Zodiac::Tropical) parts.emplace_back(zodiacName(options.zodiac));
  return parts;
}

std::string positionsText(Sky sky, orbisca::ephemeris::Source source) {
  if (sky == Sky::Classic) return std::string(skyName(sky));
  return std::string(skyName(sky)) + (source == orbisca::ephemeris::Source::Files
                                          ? " (ephemeris files)"
                                          : " (Moshier: no ephemeris files for the date)");
}

std::string noHousesLine(const ShownChart& chart) {
  if (!chart.noCusps) return {};
  // Whole degrees, as the chart reads the place unless the exact birthplace is on.
  const int degrees = static_cast<int>(std::fabs(chart.latitudeDeg));
  return "No " + std::string(houseSystemName(chart.options.houses)) + " houses at " +
         std::to_string(degrees) + "\u00B0 " + (chart.latitudeDeg < 0 ? "S" : "N") +
         " at this moment: choose Porphyry, Equal or Whole Sign in the settings";
}
