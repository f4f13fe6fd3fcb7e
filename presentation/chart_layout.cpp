#include "presentation/chart_layout.h"

#include <cmath>

std::optional<int> signOf(double longitude) {
  if (!std::isfinite(longitude)) return std::nullopt;
  const int sign = int(std::trunc(longitude / 30));
  if (sign < 0 || sign >= Chart_2014::kSigns) return std::nullopt;
  return sign;
}

std::optional<int> degreeInSign(double longitude) {
  if (!std::isfinite(longitude)) return std::nullopt;
  return int(std::floor(std::fmod(longitude, 30)));
}
