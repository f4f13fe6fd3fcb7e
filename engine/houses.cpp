// Placidus house cusps from the sidereal angle of the midheaven, the obliquity and the latitude.
#include <cassert>
#include <cmath>

#include "engine/Chart_2014.h"
#include "engine/angles.h"

using namespace orbisca::engine;

void Chart_2014::placidus(double ramcRad, double oblRad, double latRad) {
  pozCase[3] = FNmod(MC(ramcRad, oblRad) + 180);
  pozCase[0] = ASC(ramcRad, oblRad, latRad);
  pozCase[4] = FNmod(plac(3, 0, ramcRad + FNrad(30), ramcRad, oblRad, latRad) + 180);
  pozCase[5] = FNmod(plac(1.5, 0, ramcRad + FNrad(60), ramcRad, oblRad, latRad) + 180);
  pozCase[1] = FNmod(plac(1.5, 1, ramcRad + FNrad(120), ramcRad, oblRad, latRad));
  pozCase[2] = FNmod(plac(3, 1, ramcRad + FNrad(150), ramcRad, oblRad, latRad));
  for (int i = 6; i < kHouses; ++i) pozCase[i] = FNmod(pozCase[i - 6] + 180);
}

double Chart_2014::MC(double ramcRad, double oblRad) {
  double m = std::atan(std::tan(ramcRad) / std::cos(oblRad));
  if (m < 0) m += kPi;
  if (std::sin(ramcRad) < 0) m += kPi;
  return FNmod(FNdeg(m));
}

double Chart_2014::ASC(double ramcRad, double oblRad, double latRad) {
  // A zero denominator gives an infinite quotient and an arc tangent of +-pi/2, as wanted.
  double q = std::atan(std::cos(ramcRad) / (-std::sin(ramcRad) * std::cos(oblRad) -
                                            std::tan(latRad) * std::sin(oblRad)));
  if (q < 0) q += kPi;
  if (std::cos(ramcRad) < 0) q += kPi;
  return FNmod(FNdeg(q));
}

double Chart_2014::plac(double divisor, int half, double startRad, double ramcRad, double oblRad,
                        double latRad) {
  // REQUIRES: half == 0 (houses 11 and 12) || half == 1 (houses 2 and 3)
  assert(half == 0 || half == 1);
  const double s = half == 0 ? -1 : 1;
  const double tanObl = std::tan(oblRad);
  const double tanLat = std::tan(latRad);
  double raRad = startRad;
  // Exactly ten steps, no convergence test: the cusps near the polar circle depend on it.
  for (int step = 0; step < 10; ++step) {
    const double v = s * std::sin(raRad) * tanObl * tanLat;
    // Semi-arc of the point: NaN once |v| > 1, where the point never rises or never sets.
    double semiArcRad = FNacs(v);
    if (semiArcRad < 0) semiArcRad += kPi;
    raRad = half == 0 ? ramcRad + semiArcRad / divisor : ramcRad + kPi - semiArcRad / divisor;
  }
  double g = std::atan(std::tan(raRad) / std::cos(oblRad));
  if (g < 0) g += kPi;
  if (std::sin(raRad) < 0) g += kPi;
  return FNdeg(g);
}
