// The accuracy report's sections on the astrologer's options: the house systems and the motion
// on the report's births, the Lahiri ayanamsa, the mean node and Lilith from 1900 to 2100.
#pragma once

#include <cstdio>
#include <vector>

#include "bench/reference.h"

namespace orbisca::bench {

// Appends the sections to out. Returns false if Swiss Ephemeris reports an error.
bool writeAstrologerSections(std::FILE* out, const std::vector<Instant>& instants);

}  // namespace orbisca::bench
