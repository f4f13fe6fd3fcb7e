// House systems beside the engine's own Placidus: the twelve cusps of a chart from the same
// sidereal angle of the midheaven, obliquity and latitude that Chart_2014::CalcChart uses.
//
// Cusps are ecliptic longitudes in degrees, [0, 360), at index house - 1 as in pozCase. A cusp
// that the system cannot place is NaN: beyond the polar circles, at some moments, Placidus,
// Koch, Regiomontanus and Campanus have no houses (the angles stay numbers); Porphyry, Equal and
// Whole Sign always have them. In every system but Whole Sign, cusp 1 is the system's
// ascendant; in every system but Equal and Whole Sign, cusp 10 is the engine's midheaven, bit
// for bit.
//
// The system's ascendant is the engine's, but beyond the polar circles the engine's ascendant
// can fall more than half the circle behind the midheaven, which would turn the houses about:
// there every system but the engine's Placidus takes the opposite point as its ascendant (and
// the engine's ascendant as its descendant), as is the custom for polar charts.
#pragma once

#include <array>

namespace orbisca::engine {

enum class HouseSystem { Placidus, Koch, Porphyry, Regiomontanus, Campanus, Equal, WholeSign };
inline constexpr int kHouseSystems = 7;

// The engine's three inputs to the houses, in radians, as CalcChart computes them.
struct HouseFrame {
  double ramcRad;  // Chart_2014::FNramc
  double oblRad;   // Chart_2014::FNobl
  double latRad;   // Chart_2014::FNrad of the latitude, north positive
};

using Cusps = std::array<double, 12>;

// The twelve cusps of the system. Placidus is the engine's Chart_2014::placidus itself; it
// writes the engine's pozCase, which this call puts back as it found it.
Cusps houseCusps(HouseSystem system, const HouseFrame& frame);

// The engine's four angles, in degrees [0, 360), NaN where the frame is not a number.
struct Angles {
  double ascendant, descendant, midheaven, imumCoeli;
};
Angles anglesOf(const HouseFrame& frame);
// The system's angles: the engine's, with the polar ascendant above.
Angles systemAngles(HouseSystem system, const HouseFrame& frame);

// Whether the system puts the ascendant on cusp 1 and the midheaven on cusp 10. Equal keeps
// the ascendant only; Whole Sign neither (its cusps are the starts of signs).
bool ascendantIsCusp(HouseSystem system);
bool midheavenIsCusp(HouseSystem system);

// Cusps that only an angle fixes: Equal, 30 degrees on from the ascendant, and Whole Sign, from
// the start of the ascendant's sign. They take the ascendant in whatever zodiac it is shown.
Cusps equalCusps(double ascendantDeg);
Cusps wholeSignCusps(double ascendantDeg);

}  // namespace orbisca::engine
