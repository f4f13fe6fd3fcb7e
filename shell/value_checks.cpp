#include "shell/value_checks.h"

#include <cmath>

#include "common/numbers.h"

namespace form {
namespace {

struct Range {
  double limit;  // the value may lie from -limit to limit
  std::string_view beyond;
};

// What each quantity can be: a latitude is at most a quarter turn from the equator, a longitude
// half a turn from Greenwich, and no clock on Earth is a day away from UTC.
Range rangeOf(Quantity quantity) {
  switch (quantity) {
    case Quantity::Latitude:
      return {90, "beyond \u00B190\u00B0"};
    case Quantity::Longitude:
      return {180, "beyond \u00B1180\u00B0"};
    case Quantity::Zone:
    case Quantity::Daylight:
      break;
  }
  return {24, "beyond \u00B124 h"};
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::string valueNote(Quantity quantity, std::string_view text) {
  const double value = numbers::readReal(text);
  if (std::isnan(value)) return "not a number";
  const Range range = rangeOf(quantity);
  if (!(std::fabs(value) <= range.limit)) return std::string(range.beyond);
  // The whole text, blanks around it aside, must be the number the chart reads.
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  if (std::isnan(numbers::readServiceNumber(text))) return "read as " + numbers::writeNumber(value);
  return {};
}

}  // namespace form
