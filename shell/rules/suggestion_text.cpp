#include "shell/rules/suggestion_text.h"

#include <cmath>
#include <cstdio>

namespace suggest {
namespace {

std::string coordinate(double value, char positive, char negative) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f\u00B0 %c", std::abs(value), value < 0 ? negative : positive);
  return text;
}

}  // namespace

bool opensList(std::string_view typed) {
  size_t characters = 0;
  for (unsigned char c : typed)
    if (c != ' ' && c != '\t' && (c & 0xC0) != 0x80) ++characters;  // a UTF-8 lead byte or ASCII
  return characters >= 2;
}

std::string rowTitle(const services::AtlasPlace& place) {
  return place.guess ? "Did you mean " + place.name + "?" : place.name;
}

std::string rowDetail(const services::AtlasPlace& place) {
  std::string where = place.region.empty() || place.region == place.name
                          ? place.country
                          : place.region + ", " + place.country;
  return where + "  \u00B7  " + coordinate(place.latitude, 'N', 'S') + "  " +
         coordinate(place.longitude, 'E', 'W');
}

std::string takenText(const services::AtlasPlace& place) { return services::fullName(place); }

}  // namespace suggest
