#include "shell/place_texts.h"

#include <cmath>

#include "common/numbers.h"

namespace place {

double cutToHundredths(double value) { return std::trunc(value * 100) / 100; }

std::string noticeText(std::string_view placeText, double longitude, double latitude) {
  std::string text = "Location\n";
  text += placeText;
  text += "\nLongitude: ";
  text += numbers::writeNumber(cutToHundredths(longitude));
  text += "\nLatitude: ";
  text += numbers::writeNumber(cutToHundredths(latitude));
  return text;
}

std::optional<std::string> offsetHours(std::string_view seconds) {
  const double hours = numbers::readServiceNumber(seconds) / 3600;
  if (!std::isfinite(hours)) return std::nullopt;
  return numbers::writeNumber(hours);
}

}  // namespace place
