#include "services/geocode.h"

#include <cmath>

#include "common/numbers.h"

namespace services {
namespace {

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '~';
}

bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; }

constexpr std::string_view kLatKey = "\"lat\"";
constexpr std::string_view kLngKey = "\"lng\"";
constexpr std::string_view kLocationKey = "\"location\"";

}  // namespace

std::string encodeQueryValue(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == ' ') {
      out += '+';
    } else if (isUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string_view trimBase(std::string_view base) {
  if (!base.empty() && base.back() == '/') base.remove_suffix(1);
  return base;
}

std::string geocodeAddress(std::string_view base, std::string_view place, std::string_view key) {
  std::string address(trimBase(base));
  address += "/maps/api/geocode/json?address=";
  address += encodeQueryValue(place);
  address += "&key=";
  address += encodeQueryValue(key);
  return address;
}

std::string collectNumber(std::string_view text, std::size_t start) {
  std::string collected;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (isNumberChar(text[i])) {
      collected += text[i];
    } else if (!collected.empty()) {
      break;
    }
  }
  return collected;
}

std::optional<Position> scanPosition(std::string_view answer) {
  std::size_t from = answer.find(kLocationKey);
  if (from == std::string_view::npos) from = 0;
  const std::size_t latAt = answer.find(kLatKey, from);
  if (latAt == std::string_view::npos) return std::nullopt;
  const std::size_t lngAt = answer.find(kLngKey, latAt);
  if (lngAt == std::string_view::npos) return std::nullopt;
  // The collected text holds only digits, points and minus signs, so the longest leading
  // decimal number of it is: an optional minus, digits with at most one point, one digit at least.
  const double latitude = numbers::readReal(collectNumber(answer, latAt));
  const double longitude = numbers::readReal(collectNumber(answer, lngAt));
  if (!std::isfinite(latitude) || !std::isfinite(longitude)) return std::nullopt;
  return Position{.longitude = longitude, .latitude = latitude};
}

}  // namespace services
