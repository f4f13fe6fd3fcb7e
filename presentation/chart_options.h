// The astrologer's choices for a chart: the house system and the zodiac, with the keys they are
// stored and typed under and the names the screens show. The defaults are the app's own chart:
// Placidus in the tropical zodiac.
#pragma once

#include <optional>
#include <string_view>

#include "engine/house_systems.h"

using orbisca::engine::HouseSystem;

enum class Zodiac { Tropical, Sidereal };  // Sidereal: the Lahiri ayanamsa

struct ChartOptions {
  HouseSystem houses = HouseSystem::Placidus;
  Zodiac zodiac = Zodiac::Tropical;
  bool operator==(const ChartOptions&) const = default;
};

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
