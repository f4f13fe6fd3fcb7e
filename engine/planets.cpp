// Sun and planets: one Kepler orbit per body from mean elements on the 1900 epoch, with no
// perturbations, no nutation and no latitude.
#include <array>
#include <cmath>
#include <limits>

#include "engine/Chart_2014.h"
#include "engine/angles.h"

using namespace orbisca::engine;

namespace {

// Orbital data PD: entries 1 to 144, read in order by ReadData, one row of 16 per orbit.
// Epoch 1900 January 0.5; each element is c0 + c1 t + c2 t^2 with t in Julian centuries.
//   M     mean anomaly, degrees
//   e     eccentricity
//   a     semi-major axis, astronomical units (constant)
//   w     argument of the perihelion from the ascending node, degrees
//   N     longitude of the ascending node, degrees
//   i     inclination to the ecliptic, degrees
// clang-format off
constexpr std::array<double, 144> PD = {
//  M0        M1        M2       e0        e1        e2  a         w0        w1        w2       N0        N1       N2       i0        i1       i2
    358.4758, 35999.05, -0.0002, 0.01675,  -0.00004, 0,  1,        101.2208, 1.7192,   0.00045, 0,        0,       0,       0,        0,       0,  // Earth
    102.2794, 149472.5, 0,       0.205614, 0.00002,  0,  0.3871,   28.7538,  0.3703,   0.0001,  47.1459,  1.1852,  0.0002,  7.009,    0.00186, 0,  // Mercury
    212.6032, 58517.8,  0.0013,  0.00682,  -0.00005, 0,  0.7233,   54.3842,  0.5082,   -0.0014, 75.7796,  0.8999,  0.0004,  3.3936,   0.001,   0,  // Venus
    319.5294, 19139.86, 0.0002,  0.09331,  0.00009,  0,  1.5237,   285.4318, 1.0698,   0.0001,  48.7864,  0.77099, 0,       1.8503,   -0.0007, 0,  // Mars
    225.4928, 3033.688, 0,       0.04838,  -0.00002, 0,  5.2029,   273.393,  1.3383,   0,       99.4198,  1.0583,  0,       1.3097,   -0.0052, 0,  // Jupiter
    174.2153, 1223.508, 0,       0.05423,  -0.0002,  0,  9.5525,   338.9117, -0.3167,  0,       112.8261, 0.8259,  0,       2.4908,   -0.0047, 0,  // Saturn
    74.1757,  427.2742, 0,       0.04682,  0.00042,  0,  19.2215,  95.6863,  2.0508,   0,       73.5222,  0.5242,  0,       0.7726,   0.0001,  0,  // Uranus
    30.13294, 240.4552, 0,       0.00913,  -0.00127, 0,  30.11375, 284.1683, -21.6329, 0,       130.6841, 1.1005,  0,       1.7794,   -0.0098, 0,  // Neptune
    229.9472, 144.9131, 0,       0.24864,  0,        0,  39.51774, 113.5214, 0,        0,       108.9544, 1.39601, 0.00031, 17.14678, 0,       0,  // Pluto
};
// clang-format on

// Number of entries of PD read so far; ReadData returns entry datacounter + 1.
int datacounter = 0;

// Stands in for an exact zero where an angle or a coordinate would make a polar angle undefined.
constexpr double kGuard = 0.000017;
constexpr double kGaussRadPerDay = 0.01720209;
constexpr double kLightDaysPerAu = 0.0057683;

struct Vec3 {
  double x, y, z;
};

// Turns an orbital-plane vector (u toward the perihelion) into ecliptic axes, x toward the
// equinox, by the argument of the perihelion, the inclination and the node (radians).
Vec3 toEcliptic(double u, double w, double periRad, double inclRad, double nodeRad) {
  if (w == 0) w = kGuard;
  double alpha = Chart_2014::polara(u, w) + periRad;
  double rho = Chart_2014::polarr(u, w);
  if (alpha == 0) alpha = kGuard;
  const double u1 = rho * std::cos(alpha);
  const double w1 = rho * std::sin(alpha);

  alpha = Chart_2014::polara(w1, kGuard) + inclRad;
  rho = Chart_2014::polarr(w1, kGuard);
  if (alpha == 0) alpha = kGuard;
  double y1 = rho * std::cos(alpha);
  const double z = rho * std::sin(alpha);

  if (y1 == 0) y1 = kGuard;
  alpha = Chart_2014::polara(u1, y1) + nodeRad;
  rho = Chart_2014::polarr(u1, y1);
  if (alpha < 0) alpha += kTwoPi;
  if (alpha == 0) alpha = kGuard;
  return {rho * std::cos(alpha), rho * std::sin(alpha), z};
}

}  // namespace

void Chart_2014::Init() {
  // PD is constant data and needs no loading; rewinding the cursor is all that is left.
  datacounter = 0;
}

double Chart_2014::ReadData() {
  // A read past the last entry yields NaN rather than memory beyond the table.
  if (datacounter >= static_cast<int>(PD.size())) return std::numeric_limits<double>::quiet_NaN();
  return PD[datacounter++];
}

double Chart_2014::FNterms(double t) {
  const double s = ReadData();
  const double s1 = ReadData();
  const double s2 = ReadData();
  return FNrad(s + s1 * t + s2 * t * t);
}

double Chart_2014::polara(double x, double y) {
  double p = std::atan(y / x);
  if (p < 0) p += kPi;
  if (y < 0) p += kPi;
  return p;
}

double Chart_2014::polarr(double x, double y) { return std::sqrt(x * x + y * y); }

void Chart_2014::calcPlan(double t) {
  datacounter = 0;
  Vec3 earth{};
  for (int k : {0, 2, 3, 4, 5, 6, 7, 8, 9}) {
    const double meanAnomalyRad = FNrad(FNmod(FNdeg(FNterms(t))));
    const double e = FNdeg(FNterms(t));
    double eccAnomalyRad = meanAnomalyRad;
    for (int step = 0; step < 4; ++step) {
      eccAnomalyRad = meanAnomalyRad + e * std::sin(eccAnomalyRad);
    }
    const double aAu = ReadData();

    const double sinE = std::sin(eccAnomalyRad);
    const double cosE = std::cos(eccAnomalyRad);
    const double sqrt1e2 = std::sqrt(std::fabs(1 - e * e));
    const double nRadPerDay = kGaussRadPerDay / (std::pow(aAu, 1.5) * (1 - e * cosE));
    const double vu = -aAu * nRadPerDay * sinE;
    const double vw = aAu * nRadPerDay * sqrt1e2 * cosE;

    const double periRad = FNterms(t);
    const double nodeRad = FNterms(t);
    const double inclRad = FNterms(t);
    const Vec3 vel = toEcliptic(vu, vw, periRad, inclRad, nodeRad);
    Vec3 pos = toEcliptic(aAu * (cosE - e), aAu * sinE * sqrt1e2, periRad, inclRad, nodeRad);

    if (k == 0) {
      earth = pos;
    } else {
      pos.x -= earth.x;
      pos.y -= earth.y;
      pos.z -= earth.z;
    }
    // Planets pair their geocentric position with their own heliocentric velocity.
    const double qRadPerDay = (pos.x * vel.y - pos.y * vel.x) / (pos.x * pos.x + pos.y * pos.y);
    const double lightDeg =
        kLightDaysPerAu * std::sqrt(pos.x * pos.x + pos.y * pos.y + pos.z * pos.z) *
        FNdeg(qRadPerDay);

    if (pos.y == 0) pos.y = kGuard;
    double lonDeg = FNdeg(polara(pos.x, pos.y)) + lightDeg;
    if (k == 0) lonDeg = FNmod(lonDeg + 180);  // the Earth from the Sun, turned to the Sun
    pozPl[k] = FNmod(lonDeg);
  }
}
