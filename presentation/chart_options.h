// The astrologer's choices for a chart: the sky, the house system and the zodiac, with the keys
// they are stored and typed under and the names the screens show. The defaults are the app's own
// chart: the 1900 model's positions, Placidus, the tropical zodiac.
#pragma once

#include <optional>
#include <string_view>

#include "engine/house_systems.h"

using orbisca::engine::HouseSystem;

enum class Zodiac { Tropical, Sidereal };  // Sidereal: the Lahiri ayanamsa

// Where the positions come from. Classic: the engine's 1900 model. Precise: Swiss Ephemeris
// (ephemeris/ephemeris.h), its positions, houses, obliquity and sidereal time.
enum class Sky { Classic, Precise };

struct ChartOptions {
  HouseSystem houses = HouseSystem::Placidus;
  Zodiac zodiac = Zodiac::Tropical;
  Sky sky = Sky::Classic;
  bool operator==(const ChartOptions&) const = default;
};

// "classic", "precise": the settings' values, orbisca-chart's --sky and the JSON's "sky".
std::string_view skyKey(Sky sky);
// "1900 model", "Swiss Ephemeris": the settings' "Positions".
std::string_view skyName(Sky sky);
std::optional<Sky> skyFromKey(std::string_view key);

// "placidus", "koch", "porphyry", "regiomontanus", "campanus", "equal", "whole-sign": the
// settings' values and orbisca-chart's --houses.
std::string_view houseSystemKey(HouseSystem system);
// "Placidus", ..., "Equal", "Whole Sign".
std::string_view houseSystemName(HouseSystem system);
// The system of a key, exactly as houseSystemKey writes it; empty for any other text.
std::optional<HouseSystem> houseSystemFromKey(std::string_view key);

// "tropical", "sidereal".
std::string_view zodiacKey(Zodiac zodiac);
// "tropical", "sidereal (Lahiri)".
std::string_view zodiacName(Zodiac zodiac);
std::optional<Zodiac> zodiacFromKey(std::string_view key);
