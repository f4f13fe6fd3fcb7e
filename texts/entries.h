// The vocabulary in which the reading-text tables are written: sign names, the body letters
// A (Sun) to J (Pluto), the aspect types, and one entry struct per table shape. The data files
// under texts/data/ are lists of these entries; Personality::Init stores them into the tables.
#pragma once

#include <string_view>

namespace texts {

enum Sign : int {
  Aries, Taurus, Gemini, Cancer, Leo, Virgo,
  Libra, Scorpio, Sagittarius, Capricorn, Aquarius, Pisces
};

// Body letters, in body order: A Sun, B Moon, C Mercury, D Venus, E Mars, F Jupiter,
// G Saturn, H Uranus, I Neptune, J Pluto.
enum Body : int { A, B, C, D, E, F, G, H, I, J };

// In the order of the aspect table.
enum AspectType : int { trine, opposite, square, sextile, conjunct };

struct SignEntry { Sign sign; std::string_view text; };
struct BodyEntry { Body body; std::string_view text; };
struct HouseEntry { int house; std::string_view text; };  // house 1..12
struct BodySignEntry { Body body; Sign sign; std::string_view text; };
struct BodyHouseEntry { Body body; int house; std::string_view text; };  // house 1..12
struct AspectEntry { Body lower; AspectType type; Body higher; std::string_view text; };
struct AspectTypeEntry { AspectType type; std::string_view text; };

}  // namespace texts
