// Regions as people write them, for the atlas: each region's ISO 3166-2 code ("BC", "NSW", "SP")
// and its own-language name ("Andalucía") from Debian's iso-codes, and its name without a
// "State of" or "Canton of" before it. A GeoNames region takes an ISO subdivision of its country
// whose code is its own (letters, as GeoNames gives for the United States), or whose folded name
// is its name, or begins as it does for at least kSharedBeginning letters, that one alone.
#pragma once

#include <compare>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/atlas/region_names.h"

namespace atlas {

struct IsoSubdivision {
  std::string country;  // ISO 3166 alpha-2
  std::string code;     // after the country and the hyphen: "BC" of "CA-BC"
  std::string name;     // in the region's own language, as ISO 3166-2 writes it
};

struct RegionAlias {
  std::string text;  // folded
  bool whole;        // a code, matched whole; a name is matched by its beginning too
  auto operator<=>(const RegionAlias&) const = default;
};
// (country code, region code) -> further names of the region
using RegionAliases = std::map<std::pair<std::string, std::string>, std::set<RegionAlias>>;

inline constexpr size_t kSharedBeginning = 6;
inline constexpr const char* kIsoRegionsFile = "/usr/share/iso-codes/json/iso_3166-2.json";

// The first-level subdivisions of the file (those without a parent); none when it cannot be read.
std::vector<IsoSubdivision> readIsoSubdivisions(const std::string& path);

// The region's name without the words before it that say what kind of region it is.
std::string withoutKindOfRegion(const std::string& folded);

RegionAliases regionAliases(const RegionNames& regions, const std::vector<IsoSubdivision>& iso);

}  // namespace atlas
