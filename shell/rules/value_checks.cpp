#include "shell/rules/value_checks.h"

#include <cmath>

#include "common/numbers.h"

namespace form {
namespace {

struct Range {
  double limit;  // the value may lie from -limit to limit
  std::string_view text;
};

// What each quantity can be: a latitude is at most a quarter turn from the equator, a longitude
// half a turn from Greenwich, and no clock on Earth is a day away from UTC.
Range rangeOf(Quantity quantity) {
  switch (quantity) {
    case Quantity::Latitude:
      return {90, "\u00B190\u00B0"};
    case Quantity::Longitude:
      return {180, "\u00B1180\u00B0"};
    case Quantity::Zone:
    case Quantity::Daylight:
      break;
  }
  return {24, "\u00B124 h"};
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

Problem problemOf(Quantity quantity, std::string_view text) {
  const std::string pointed = numbers::withDecimalPoint(text);
  const double value = numbers::readReal(pointed);
  if (std::isnan(value)) return Problem::NotANumber;
  if (!(std::fabs(value) <= rangeOf(quantity).limit)) return Problem::OutOfRange;
  // The whole text, blanks around it aside, must be the number the chart reads.
  std::string_view whole = pointed;
  while (!whole.empty() && isSpace(whole.back())) whole.remove_suffix(1);
  if (std::isnan(numbers::readServiceNumber(whole))) return Problem::ReadShort;
  return pointed == text ? Problem::None : Problem::DecimalComma;
}

bool warns(Problem problem) { return problem != Problem::None && problem != Problem::DecimalComma; }

std::string_view rangeText(Quantity quantity) { return rangeOf(quantity).text; }

std::string valueNote(Quantity quantity, std::string_view text) {
  switch (problemOf(quantity, text)) {
    case Problem::None:
      return {};
    case Problem::NotANumber:
      return "not a number";
    case Problem::OutOfRange:
      return "beyond " + std::string(rangeText(quantity));
    case Problem::ReadShort:
    case Problem::DecimalComma:
      break;
  }
  return "read as " + numbers::writeNumber(numbers::readTypedReal(text));
}

}  // namespace form
