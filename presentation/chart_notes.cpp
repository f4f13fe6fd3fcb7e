#include "presentation/chart_notes.h"

#include <cmath>
#include <string_view>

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
  if (options.zodiac != Zodiac::Tropical) {
    parts.push_back(zodiacText(options.zodiac, options.ayanamsa));
  }
  return parts;
}

std::string positionsText(Sky sky, orbisca::ephemeris::Source source) {
  if (sky == Sky::Classic) return std::string(skyName(sky));
  return std::string(skyName(sky)) + (source == orbisca::ephemeris::Source::Files
                                          ? " (ephemeris files)"
                                          : " (Moshier: no ephemeris files for the date)");
}

namespace {

// "Porphyry, Equal or Whole Sign" with "or", "... and Whole Sign" with "and".
std::string listOf(const std::vector<HouseSystem>& systems, std::string_view last) {
  std::string list;
  for (std::size_t k = 0; k < systems.size(); ++k) {
    if (k) list += k + 1 == systems.size() ? std::string(last) : std::string(", ");
    list += houseSystemName(systems[k]);
  }
  return list;
}

// "No Placidus houses at 69° N"; whole degrees, as the chart reads the place unless the exact
// birthplace is on.
std::string noHousesAt(const ShownChart& chart) {
  const int degrees = static_cast<int>(std::fabs(chart.latitudeDeg));
  return "No " + std::string(houseSystemName(chart.options.houses)) + " houses at " +
         std::to_string(degrees) + "\u00B0 " + (chart.latitudeDeg < 0 ? "S" : "N");
}

}  // namespace

std::string noHousesLine(const ShownChart& chart) {
  if (!chart.noCusps) return {};
  // Two lines over the chart: the long-standing systems that work here, which always include
  // Porphyry, Equal and Whole Sign; the note names them all.
  std::vector<HouseSystem> first;
  for (HouseSystem s : chart.systemsWithCusps)
    if (s <= HouseSystem::WholeSign) first.push_back(s);
  if (first.empty()) return noHousesAt(chart) + " now";
  return noHousesAt(chart) + " now: choose " + listOf(first, " or ");
}

std::string noHousesNote(const ShownChart& chart) {
  if (!chart.noCusps) return {};
  const std::string houses = noHousesAt(chart) + " at this moment, and no body has a house";
  if (chart.systemsWithCusps.empty()) return houses;
  return houses + "; these systems have them there: " + listOf(chart.systemsWithCusps, " and ");
}
