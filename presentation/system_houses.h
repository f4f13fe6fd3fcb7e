// The houses of every system but the engine's Placidus, from Swiss Ephemeris' house routine
// (ephemeris/ephemeris.h): in the 1900 sky fed with the engine's own sidereal angle, obliquity
// and latitude, in the precise sky from the moment and the place with the library's own.
//
// Cusps and angles are tropical ecliptic degrees in [0, 360), cusps at index house - 1 as in
// pozCase. A cusp the system cannot place is NaN and then all twelve are (the angles stay).
// The ascendant is always the eastern point of the horizon; the midheaven the ecliptic's point
// on the upper meridian.
#pragma once

#include "engine/house_systems.h"

namespace orbisca::presentation {

using engine::Angles;
using engine::Cusps;
using engine::HouseFrame;
using engine::HouseSystem;

// The library's letter for the system.
char libraryLetter(HouseSystem system);

struct SystemHouses {
  Cusps cusps;
  Angles angles;
};

// From the engine's frame (radians). sunDeclinationDeg is read by Sunshine only.
SystemHouses housesFromFrame(HouseSystem system, const HouseFrame& frame,
                             double sunDeclinationDeg);

// At the moment (Julian day, universal time) and the place, north and east positive.
SystemHouses housesAtMoment(HouseSystem system, double jdUt, double latDeg, double lonEastDeg);

}  // namespace orbisca::presentation
