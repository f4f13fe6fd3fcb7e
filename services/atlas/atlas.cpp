#include "services/atlas/atlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <unordered_set>

#include "services/atlas/area_names.h"
#include "services/atlas/atlas_format.h"
#include "services/atlas/name_fold.h"
#include "services/atlas/place_grid.h"
#include "services/atlas/place_ranking.h"
#include "services/atlas/sqlite_db.h"
#include "services/atlas/typo_keys.h"
#include "services/atlas/varint.h"
#include "services/atlas/word_beginnings.h"

namespace services {
namespace fmt = atlas_format;
namespace {

constexpr double kEarthRadiusKm = 6371.0088;
constexpr double kPi = 3.14159265358979323846;
constexpr double kKmPerDegree = kEarthRadiusKm * kPi / 180;

double radians(double degrees) { return degrees * kPi / 180; }

double greatCircleKm(double lat1, double lng1, double lat2, double lng2) {
  const double dLat = radians(lat2 - lat1), dLng = radians(lng2 - lng1);
  const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(radians(lat1)) * std::cos(radians(lat2)) * std::sin(dLng / 2) *
                       std::sin(dLng / 2);
  return 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

// The words or'd with their abbreviation or long form; with beginnings, the last word matches
// the start of a word, the word still being typed.
std::string matchText(const std::vector<std::string>& words, WordBeginnings* beginnings) {
  const auto quoted = [&](const std::string& word, bool begun) {
    return begun ? beginnings->match(word) : quotedWord(word, false);
  };
  std::string out;
  for (const QueryWord& q : queryWords(words, beginnings != nullptr)) {
    if (!out.empty()) out += " AND ";
    if (q.other.empty())
      out += quoted(q.word, q.begun);
    else
      out += "(" + quoted(q.word, q.begun) + " OR " + quoted(q.other, q.otherBegun) + ")";
  }
  return out;
}

std::string withoutBlanks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

std::string lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The longest varint of a 64-bit value.
constexpr std::size_t kMaxVarintBytes = 10;

// Varints packed by the atlas writer, at most count of them: with summed, the differences of
// ascending ids, else the values themselves. A damaged list ends where a varint runs past 64
// bits; a value past the largest int64 is no value.
void unpackIds(const std::string& bytes, std::vector<std::int64_t>& ids, std::size_t count,
               bool summed) {
  std::uint64_t id = 0;  // unsigned: a crafted gap wraps instead of overflowing
  std::uint64_t gap = 0;
  int shift = 0;
  std::size_t unpacked = 0;
  for (const char c : bytes) {
    if (shift >= 64 || unpacked >= count) return;
    gap |= std::uint64_t(static_cast<unsigned char>(c) & 0x7f) << shift;
    shift += 7;
    if (!(static_cast<unsigned char>(c) & 0x80)) {
      id = summed ? id + gap : gap;
      if (id > std::uint64_t(std::numeric_limits<std::int64_t>::max())) return;
      ids.push_back(std::int64_t(id));
      ++unpacked;
      gap = 0, shift = 0;
    }
  }
}

// A qualifier that leaves at most this many places walks them, each a look-up in the index of
// names, rather than every row the name begins. Only while the last word is short enough for
// the index of word beginnings: a longer beginning costs a merge of its words for every place.
constexpr size_t kWalkedPlaces = 32;
constexpr size_t kIndexedBeginning = 3;
// A text of plain words narrowed to some areas matches the words of their names kept beside the
// index, where that reads at most this many bytes of words: past them the words match so many
// names that the index's rows, in order of population, settle the list sooner.
constexpr size_t kMatchedBytes = 96 * 1024;
// The most bytes of the areas' lists read for it, and the most lists looked up one by one, an
// area's for each first letter of the words typed. Past them one word is read in one run of
// every area's list of its letter; several words leave it to the index, whose rows each word
// narrows.
constexpr size_t kFetchedBytes = 4 * kMatchedBytes;
constexpr size_t kLookedUpLists = 100;
constexpr size_t kScannedBytes = 64 * 1024;  // of the run, every area's
constexpr size_t kDenseShare = 3;

// What a search reads of the text: a person types a town and at most a region and a country,
// so characters, words and parts past these are left unread, and no text costs more than these.
constexpr size_t kReadCharacters = 200;
constexpr size_t kReadParts = 4;  // the name and three parts after commas
constexpr size_t kReadWords = 10;
constexpr size_t kTypoLetters = 4;  // shorter texts lie one edit from too many names
constexpr size_t kTypoLongest = 60;  // bytes: a longer text is no typo of a name, and costs
constexpr std::int64_t kSearchSteps = 300'000;

// The first kReadCharacters characters of the text (a broken UTF-8 sequence counts as one),
// split at its commas into at most kReadParts parts.
std::vector<std::string_view> readParts(std::string_view text) {
  size_t end = 0;
  for (size_t characters = 0; end < text.size() && characters < kReadCharacters; ++characters)
    do ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80);
  text = text.substr(0, end);
  std::vector<std::string_view> parts;
  for (;;) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos || parts.size() + 1 == kReadParts) {
      parts.push_back(text.substr(0, comma));
      return parts;
    }
    parts.push_back(text.substr(0, comma));
    text.remove_prefix(comma + 1);
  }
}

// A names row that matched, as the search offers it: its place, its rowid, whether the words
// typed match it whole, and the place's population (negative where the row tells none).
struct NameMatch {
  std::int64_t place = 0;
  std::int64_t rowid = 0;
  bool whole = false;
  long long population = 0;
};

// By rowid; of one name listed twice, the whole match first.
bool beforeRow(const NameMatch& a, const NameMatch& b) {
  return a.rowid != b.rowid ? a.rowid < b.rowid : a.whole > b.whole;
}

// The letters an area's words are listed by: digits, then ASCII letters.
constexpr size_t kListLetters = 36;
std::optional<size_t> listLetter(char c) {
  if (c >= '0' && c <= '9') return size_t(c - '0');
  if (c >= 'a' && c <= 'z') return size_t(10 + c - 'a');
  return std::nullopt;
}

// Matches put in the order of their rowids only as far as they are read: a search that settles
// early reads few of many.
class InRowOrder {
 public:
  explicit InRowOrder(std::vector<NameMatch>& matches) : matches_(matches) {}
  // Whether there is an i-th match; then it and all before it are in order, and no later one
  // comes before them.
  bool has(size_t i) {
    while (i < matches_.size() && i >= ordered_) {
      const size_t end = std::min(matches_.size(), ordered_ + std::max<size_t>(256, ordered_));
      const auto from = matches_.begin() + std::ptrdiff_t(ordered_);
      const auto to = matches_.begin() + std::ptrdiff_t(end);
      if (to != matches_.end()) std::nth_element(from, to, matches_.end(), beforeRow);
      std::sort(from, to, beforeRow);
      ordered_ = end;
    }
    return i < matches_.size();
  }
  const NameMatch& operator[](size_t i) const { return matches_[i]; }
  // The first of those in order whose place is not before the place.
  size_t firstOf(std::int64_t place) const {
    return size_t(std::partition_point(
                      matches_.begin(), matches_.begin() + std::ptrdiff_t(ordered_),
                      [&](const NameMatch& m) { return m.place < place; }) -
                  matches_.begin());
  }

 private:
  std::vector<NameMatch>& matches_;
  size_t ordered_ = 0;
};

constexpr const char* kPlaceColumns =
    "p.id, p.name, p.country, p.region, p.latitude, p.longitude, p.population, z.name";
constexpr int kPopulationColumn = 1 + 6;  // in a names row: the names rowid, then kPlaceColumns

}  // namespace

struct Atlas::Impl {
  Database db;
  Statement prefix, whole, prefixRows, wholeRows, gridCells, placePrefix, areaWords, letterWords,
      typoPlaces, placeById, populationOf, beginRead, endRead, begunRows, placeRows;
  struct Area {
    std::string country, region;
    size_t size = 0;
    std::int64_t lastPlace = -1;
    std::vector<std::int64_t> places;  // ascending; the area's number is its index in areas
    std::array<std::uint32_t, kListLetters> listBytes{};  // of area_words, by listLetter
  };
  std::array<size_t, kListLetters> letterBytes{};  // of every area's lists of each letter
  std::vector<Area> areas;
  std::vector<std::uint32_t> areaOfPlace;  // by place id: its index in areas
  static constexpr std::uint32_t kNoArea = ~std::uint32_t(0);
  std::vector<long long> populationOfPlace;  // by place id; negative where the areas tell none
  std::map<std::string, std::vector<const Area*>> areasOfCountry;
  std::map<std::pair<std::string, std::string>, const Area*> areaOf;
  std::multimap<std::string, const Area*> areasOfCode;  // folded region code without blanks
  // Every folded name that a part after a comma may begin, in order: a country's name or alias,
  // standing for all its areas, or a region's name or alias, for its area.
  struct QualifierName {
    std::string folded;
    const std::vector<const Area*>* country = nullptr;
    const Area* area = nullptr;
    bool operator<(const QualifierName& other) const { return folded < other.folded; }
  };
  std::vector<QualifierName> qualifierNames;
  std::map<std::string, std::string> countryOfCode;  // lowered ISO code -> code
  struct Named {
    std::string name, folded;
  };
  std::vector<NameMatch> scanned;  // a search's matches, kept to spare their memory next time
  std::map<std::string, Named> countries;                        // code -> name
  std::map<std::pair<std::string, std::string>, Named> regions;  // (country, code) -> name
  size_t places = 0;
  std::unique_ptr<WordBeginnings> beginnings;

  explicit Impl(const std::string& path) : db(path, false) {}

  bool load() {
    if (!db.ok() || !soundSchema()) return false;
    // The file is read in place rather than copied page by page: a search reads long lists.
    db.exec("PRAGMA mmap_size = 268435456");
    beginnings = std::make_unique<WordBeginnings>(db);
    // Not needed to open: without it every beginning is asked of the index.
    begunRows = db.prepare(std::string("SELECT d.doc, ") + kPlaceColumns + " FROM (" +
                           WordBeginnings::kRowsOfWords +
                           ") AS d CROSS JOIN places p CROSS JOIN zones z WHERE p.id = (d.doc >> " +
                           std::to_string(fmt::kPlaceShift) + ") AND z.id = p.zone");
    auto format = db.prepare("SELECT value FROM about WHERE key = 'format'");
    if (!format.step() || format.text(0) != std::to_string(fmt::kVersion)) return false;
    const std::string fromNames = std::string("SELECT n.rowid, ") + kPlaceColumns +
                                  " FROM names n JOIN places p ON p.id = (n.rowid >> " +
                                  std::to_string(fmt::kPlaceShift) +
                                  ") JOIN zones z ON z.id = p.zone WHERE names MATCH ?1";
    prefix = db.prepare(fromNames + " ORDER BY n.rowid");
    // The own names of as many words as typed, from the place ?3 on, before the place ?4.
    whole = db.prepare(fromNames + " AND (n.rowid & " + std::to_string(fmt::kNameNumberMask) +
                       ") = 0 AND ((n.rowid >> " + std::to_string(fmt::kWordsShift) + ") & " +
                       std::to_string(fmt::kMaxWords) + ") = ?2 AND n.rowid >= (?3 << " +
                       std::to_string(fmt::kPlaceShift) + ") AND n.rowid < (?4 << " +
                       std::to_string(fmt::kPlaceShift) + ") ORDER BY n.rowid");
    // The same, the rowids alone, below the rowid ?2 (?4), for the narrowing checked row by row.
    const std::string rows = "SELECT rowid FROM names WHERE names MATCH ?1";
    prefixRows = db.prepare(rows + " AND rowid < ?2 ORDER BY rowid");
    wholeRows = db.prepare(rows + " AND (rowid & " + std::to_string(fmt::kNameNumberMask) +
                           ") = 0 AND ((rowid >> " + std::to_string(fmt::kWordsShift) + ") & " +
                           std::to_string(fmt::kMaxWords) + ") = ?2 AND rowid >= (?3 << " +
                           std::to_string(fmt::kPlaceShift) + ") AND rowid < ?4 ORDER BY rowid");
    gridCells = db.prepare("SELECT cell, places FROM grid WHERE cell BETWEEN ?1 AND ?2");
    beginRead = db.prepare("BEGIN");
    endRead = db.prepare("COMMIT");
    // The names of one place ?2 that match; CROSS JOIN keeps the place as the outer loop.
    const std::string ofPlace =
        std::string("SELECT n.rowid, ") + kPlaceColumns +
        " FROM places p CROSS JOIN zones z CROSS JOIN names n WHERE p.id = ?2 AND z.id = p.zone"
        " AND names MATCH ?1 AND n.rowid BETWEEN (?2 << " + std::to_string(fmt::kPlaceShift) +
        ") AND (?2 << " + std::to_string(fmt::kPlaceShift) + ") + " +
        std::to_string((1 << fmt::kPlaceShift) - 1);
    placePrefix = db.prepare(ofPlace + " ORDER BY n.rowid");
    // The rowids of one place ?2's names that match ?1.
    placeRows = db.prepare(
        "SELECT rowid FROM names WHERE names MATCH ?1 AND rowid BETWEEN (?2 << " +
        std::to_string(fmt::kPlaceShift) + ") AND (?2 << " + std::to_string(fmt::kPlaceShift) +
        ") + " + std::to_string((1 << fmt::kPlaceShift) - 1) + " ORDER BY rowid");
    areaWords = db.prepare("SELECT words FROM area_words WHERE key = ?1");
    letterWords = db.prepare("SELECT key, words FROM area_words WHERE key BETWEEN ?1 AND ?2");
    typoPlaces = db.prepare("SELECT place FROM typos WHERE key = ?1");
    placeById = db.prepare(std::string("SELECT ") + kPlaceColumns +
                           " FROM places p JOIN zones z ON z.id = p.zone WHERE p.id = ?1");
    populationOf = db.prepare("SELECT population FROM places WHERE id = ?1");
    if (!prefix.ok() || !whole.ok() || !prefixRows.ok() || !wholeRows.ok() || !gridCells.ok() ||
        !placePrefix.ok() || !placeRows.ok() || !areaWords.ok() || !letterWords.ok() ||
        !typoPlaces.ok() || !placeById.ok() || !populationOf.ok() || !beginRead.ok() ||
        !endRead.ok())
      return false;
    auto n = db.prepare("SELECT count(*) FROM places");
    places = n.step() ? size_t(n.integer(0)) : 0;
    // Each place's area, so that a row of the index is told narrowed or not by its rowid alone,
    // and its population, so that a row is ranked without a look-up.
    areaOfPlace.assign(places, kNoArea);
    populationOfPlace.assign(places, -1);
    auto ar = db.prepare(
        "SELECT country, region, size, places, populations, words FROM areas"
        " ORDER BY country, region");
    std::vector<std::int64_t> ids, populations;
    while (ar.step()) {
      Area& area = areas.emplace_back(Area{ar.text(0), ar.text(1), size_t(ar.integer(2)), -1, {}});
      ids.clear(), populations.clear();
      // A sound list holds at most a varint for each of the area's places.
      if (ar.bytes(3) <= kMaxVarintBytes * area.size) unpackIds(ar.blob(3), ids, area.size, true);
      if (ar.bytes(4) <= kMaxVarintBytes * area.size)
        unpackIds(ar.blob(4), populations, area.size, false);
      // Letters and sizes; a damaged list ends where it stops making sense.
      const std::string sizes = ar.blob(5);
      VarintReader in(sizes);
      std::string_view letter;
      std::uint64_t size = 0;
      while (in.take(1, letter) && in.varint(size) && listLetter(letter[0]) &&
             size <= std::numeric_limits<std::uint32_t>::max()) {
        area.listBytes[*listLetter(letter[0])] = std::uint32_t(size);
        letterBytes[*listLetter(letter[0])] += size_t(size);
      }
      for (size_t i = 0; i < ids.size(); ++i) {
        const std::int64_t id = ids[i];
        if (id < 0 || size_t(id) >= places) continue;
        areaOfPlace[size_t(id)] = std::uint32_t(areas.size() - 1);
        if (i < populations.size()) populationOfPlace[size_t(id)] = populations[i];
        area.lastPlace = std::max(area.lastPlace, id);
        area.places.push_back(id);
      }
    }
    if (areas.size() > size_t(1) << fmt::kAreaNumberBits) return false;
    for (const Area& area : areas) {
      areasOfCountry[area.country].push_back(&area);
      areaOf[{area.country, area.region}] = &area;
      if (!area.region.empty()) areasOfCode.emplace(lower(withoutBlanks(area.region)), &area);
    }

    const auto addCountryName = [&](std::string folded, const std::string& code) {
      const auto of = areasOfCountry.find(code);
      if (of != areasOfCountry.end())
        qualifierNames.push_back({std::move(folded), &of->second, nullptr});
    };
    auto c = db.prepare("SELECT code, name FROM countries");
    while (c.step()) {
      countries[c.text(0)] = {c.text(1), foldName(c.text(1))};
      countryOfCode[lower(withoutBlanks(c.text(0)))] = c.text(0);
      addCountryName(foldName(c.text(1)), c.text(0));
    }
    auto a = db.prepare("SELECT alias, code FROM country_aliases");
    while (a.step()) addCountryName(a.text(0), a.text(1));
    auto r = db.prepare("SELECT country, code, name FROM regions");
    while (r.step()) {
      regions[{r.text(0), r.text(1)}] = {r.text(2), foldName(r.text(2))};
      const auto area = areaOf.find({r.text(0), r.text(1)});
      if (area != areaOf.end())
        qualifierNames.push_back({foldName(r.text(2)), nullptr, area->second});
    }
    auto ra = db.prepare("SELECT country, code, alias, whole FROM region_aliases");
    while (ra.step()) {
      const auto area = areaOf.find({ra.text(0), ra.text(1)});
      if (area == areaOf.end()) continue;
      if (ra.integer(3))
        areasOfCode.emplace(ra.text(2), area->second);
      else
        qualifierNames.push_back({ra.text(2), nullptr, area->second});
    }
    std::sort(qualifierNames.begin(), qualifierNames.end());
    return true;
  }

  // The file is the app's own, but a damaged or crafted copy must not run code of its own: no
  // function of its schema is trusted, every table read is a table (a view could cost without
  // end), and no trigger or view stands anywhere in it.
  bool soundSchema() {
    if (!db.exec("PRAGMA trusted_schema = OFF")) return false;
    auto others = db.prepare(
        "SELECT count(*) FROM sqlite_master WHERE type NOT IN ('table', 'index')");
    if (!others.step() || others.integer(0) != 0) return false;
    auto tables = db.prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN"
                             " ('places', 'names', 'grid', 'zones', 'countries',"
                             " 'country_aliases', 'regions', 'areas', 'area_words', 'about')");
    return tables.step() && tables.integer(0) == 10;
  }

  // Appends the places of the grid that lie in the box of units, its bounds included; a damaged
  // cell is read up to its fault.
  void spotsWithin(std::int64_t south, std::int64_t north, std::int64_t west, std::int64_t east,
                   std::vector<place_grid::Spot>& within) {
    const int westColumn = place_grid::columnOf(west), eastColumn = place_grid::columnOf(east);
    for (int row = place_grid::rowOf(south); row <= place_grid::rowOf(north); ++row) {
      gridCells.reset();
      gridCells.bind(1, place_grid::cellAt(row, westColumn));
      gridCells.bind(2, place_grid::cellAt(row, eastColumn));
      while (gridCells.step()) {
        cellSpots.clear();
        place_grid::unpackCell(gridCells.integer(0), gridCells.blob(1), cellSpots);
        for (const place_grid::Spot& s : cellSpots)
          if (s.latitude >= south && s.latitude <= north && s.longitude >= west &&
              s.longitude <= east)
            within.push_back(s);
      }
      gridCells.reset();
    }
  }
  std::vector<place_grid::Spot> cellSpots, nearSpots;

  // Statements run within one holds the file's lock once, rather than each taking it and
  // checking the file anew.
  class ReadTogether {
   public:
    explicit ReadTogether(Impl& impl) : impl_(impl), begun_(impl.beginRead.run()) {}
    ~ReadTogether() {
      if (begun_) impl_.endRead.run();
    }
    ReadTogether(const ReadTogether&) = delete;
    ReadTogether& operator=(const ReadTogether&) = delete;

   private:
    Impl& impl_;
    bool begun_;
  };

  // The place of a spot of the grid, which must stand where its row puts it.
  std::optional<Nearby> nearby(const place_grid::Spot& spot, double km) {
    placeById.reset();
    placeById.bind(1, spot.place);
    std::optional<Nearby> found;
    if (placeById.step() && placeById.integer(4) == spot.latitude &&
        placeById.integer(5) == spot.longitude) {
      std::string regionCode;
      found = Nearby{place(placeById, 0, regionCode), km};
    }
    placeById.reset();
    return found;
  }

  // Reads a row of kPlaceColumns starting at column first.
  AtlasPlace place(const Statement& row, int first, std::string& regionCode) const {
    AtlasPlace p;
    p.name = row.text(first + 1);
    p.countryCode = row.text(first + 2);
    regionCode = row.text(first + 3);
    p.latitude = fmt::degreesOfUnits(row.integer(first + 4));
    p.longitude = fmt::degreesOfUnits(row.integer(first + 5));
    p.population = row.integer(first + 6);
    p.timezone = row.text(first + 7);
    const auto country = countries.find(p.countryCode);
    p.country = country != countries.end() ? country->second.name : p.countryCode;
    const auto region = regions.find({p.countryCode, regionCode});
    if (region != regions.end()) p.region = region->second.name;
    return p;
  }

  // The places that every part after a comma names: the areas (a country's places of one
  // region) that each part names, those of every part.
  struct Narrowed {
    std::vector<bool> keptArea;  // by area number
    std::vector<const Area*> kept;  // in the order of their numbers
    size_t places = 0;
    const std::vector<std::uint32_t>* areaOfPlace = nullptr;

    // By area number: kept by a part that is also a US state's code, though not as that state.
    std::vector<bool> notTheStateArea;

    bool accepts(std::int64_t place) const {
      return place >= 0 && size_t(place) < areaOfPlace->size() &&
             (*areaOfPlace)[size_t(place)] != kNoArea && keptArea[(*areaOfPlace)[size_t(place)]];
    }
    // REQUIRES: accepts(place)
    bool notTheState(std::int64_t place) const {
      return !notTheStateArea.empty() && notTheStateArea[(*areaOfPlace)[size_t(place)]];
    }
  };

  // The US states whose code the part is, where it is a country's code too ("ma": Massachusetts
  // and Morocco; "ca": California and Canada); none otherwise.
  std::vector<const Area*> usStatesAlsoCountries(const std::string& qualifier) const {
    std::vector<const Area*> states;
    const std::string code = withoutBlanks(qualifier);
    if (code.size() != 2 || !countryOfCode.contains(code)) return states;
    for (auto [at, end] = areasOfCode.equal_range(code); at != end; ++at)
      if (at->second->country == "US") states.push_back(at->second);
    return states;
  }

  // The areas of one part after a comma, marked by number: countries by their code, name or an
  // alias begun, regions by their name begun, and regions of any country by their code.
  std::vector<bool> areasNamed(const std::string& qualifier) const {
    std::vector<bool> named(areas.size());
    const auto add = [&](const Area* area) { named[size_t(area - areas.data())] = true; };
    const auto addCountry = [&](const std::string& code) {
      const auto of = areasOfCountry.find(code);
      if (of != areasOfCountry.end())
        for (const Area* area : of->second) add(area);
    };
    const std::string code = withoutBlanks(qualifier);
    if (const auto iso = countryOfCode.find(code); iso != countryOfCode.end())
      addCountry(iso->second);
    for (auto at = std::lower_bound(qualifierNames.begin(), qualifierNames.end(),
                                    QualifierName{qualifier});
         at != qualifierNames.end() && at->folded.starts_with(qualifier); ++at)
      if (at->country) {
        for (const Area* area : *at->country) add(area);
      } else {
        add(at->area);
      }
    for (auto [at, end] = areasOfCode.equal_range(code); at != end; ++at) add(at->second);
    return named;
  }

  Narrowed narrowed(const std::vector<std::string>& qualifiers) const {
    Narrowed n;
    n.areaOfPlace = &areaOfPlace;
    n.keptArea = areasNamed(qualifiers.front());
    for (size_t i = 1; i < qualifiers.size(); ++i) {
      const std::vector<bool> named = areasNamed(qualifiers[i]);
      for (size_t a = 0; a < areas.size(); ++a) n.keptArea[a] = n.keptArea[a] && named[a];
    }
    for (size_t a = 0; a < areas.size(); ++a)
      if (n.keptArea[a]) {
        n.kept.push_back(&areas[a]);
        n.places += areas[a].size;
      }
    for (const std::string& qualifier : qualifiers) {
      const std::vector<const Area*> states = usStatesAlsoCountries(qualifier);
      if (states.empty()) continue;
      n.notTheStateArea.resize(areas.size());
      const std::vector<bool> named = areasNamed(qualifier);
      for (size_t a = 0; a < areas.size(); ++a)
        if (named[a] && std::find(states.begin(), states.end(), &areas[a]) == states.end())
          n.notTheStateArea[a] = true;
    }
    return n;
  }

  // The places whose own name, or its first words, is one edit from one of the spellings, the
  // largest first; a spelling is no typo of a name it is.
  std::vector<AtlasPlace> oneEditAway(const std::vector<std::string>& spellings,
                                      const Narrowed* narrowed, size_t limit) {
    std::set<std::int64_t> ids;
    for (const std::string& folded : spellings)
      for (const std::uint32_t key : typoKeys(folded)) {
        typoPlaces.reset();
        typoPlaces.bind(1, std::int64_t(key));
        while (typoPlaces.step()) ids.insert(typoPlaces.integer(0));
        typoPlaces.reset();
      }
    std::vector<AtlasPlace> found;
    for (const std::int64_t id : ids) {  // ascending: the largest first
      if (found.size() >= limit) break;
      placeById.reset();
      placeById.bind(1, id);
      if (placeById.step()) {
        std::string regionCode;
        AtlasPlace p = place(placeById, 0, regionCode);
        const std::vector<std::string> targets = typoTargets(foldName(p.name));
        const auto spelled = [&](auto&& fits) {
          return std::any_of(targets.begin(), targets.end(), [&](const std::string& target) {
            return std::any_of(spellings.begin(), spellings.end(),
                               [&](const std::string& s) { return fits(target, s); });
          });
        };
        if (!spelled([](const std::string& t, const std::string& s) { return t == s; }) &&
            spelled([](const std::string& t, const std::string& s) { return withinOneEdit(t, s); }) &&
            (!narrowed || narrowed->accepts(id))) {
          p.guess = true;
          found.push_back(std::move(p));
        }
      }
      placeById.reset();
    }
    return found;
  }

  // The names of the narrowed places that query matches, into found, in no order and perhaps
  // more than once, those whole matches told; false where an area's list is unsound or the match
  // would read more than kMatchedBytes, and the index is asked instead.
  bool scannedNames(const Narrowed& n, const std::vector<QueryWord>& query,
                    const std::vector<QueryWord>& whole, std::vector<NameMatch>& found) {
    std::vector<AreaNames> lists(n.kept.size());
    std::vector<std::uint32_t> listOf(areas.size(), kNoArea);  // by area number
    for (size_t i = 0; i < n.kept.size(); ++i)
      listOf[size_t(n.kept[i] - areas.data())] = std::uint32_t(i);
    std::deque<std::string> packed;  // the lists read the bytes in place
    size_t fetched = 0;
    const auto add = [&](std::int64_t key, std::string bytes) {
      const auto number = size_t(key & ((std::int64_t(1) << fmt::kAreaNumberBits) - 1));
      fetched += bytes.size();
      packed.push_back(std::move(bytes));
      return number < areas.size() && listOf[number] != kNoArea && fetched <= kFetchedBytes &&
             lists[listOf[number]].read(char(key >> fmt::kAreaNumberBits), packed.back());
    };
    // What the lists would cost to read, from their sizes. A word of one letter begun matches
    // nearly all of its letter's list.
    const std::vector<char> letters = firstLetters(query);
    size_t looks = 0, listed = 0, everyArea = 0;
    for (const char letter : letters) {
      const auto at = listLetter(letter);
      if (!at) return false;
      everyArea += letterBytes[*at];
      size_t ofLetter = 0;
      for (const Area* area : n.kept)
        if (area->listBytes[*at]) ++looks, ofLetter += area->listBytes[*at];
      const bool allOfIt = std::any_of(query.begin(), query.end(), [&](const QueryWord& q) {
        return (q.word.size() == 1 && q.begun && q.word.front() == letter) ||
               (q.other.size() == 1 && q.otherBegun && q.other.front() == letter);
      });
      // Where the narrowed places hold much of the world's names of a letter typed alone, the
      // index's rows are theirs often enough to settle the list sooner.
      if (allOfIt && (ofLetter / 2 > kMatchedBytes || ofLetter > letterBytes[*at] / kDenseShare))
        return false;
      listed += ofLetter;
    }
    if (listed > kFetchedBytes) return false;
    const bool lookedUp = looks <= kLookedUpLists;
    if (!lookedUp && (query.size() > 1 || everyArea > kScannedBytes)) return false;
    for (const char letter : letters) {
      const auto byte = static_cast<unsigned char>(letter);
      if (lookedUp) {
        for (const Area* area : n.kept) {
          if (!area->listBytes[*listLetter(letter)]) continue;
          const std::int64_t key = fmt::areaWordsKey(byte, area - areas.data());
          areaWords.reset();
          areaWords.bind(1, key);
          const bool sound = !areaWords.step() || add(key, areaWords.blob(0));
          areaWords.reset();
          if (!sound) return false;
        }
      } else {
        letterWords.reset();
        letterWords.bind(1, fmt::areaWordsKey(byte, 0));
        letterWords.bind(2, fmt::areaWordsKey(byte + 1, 0) - 1);
        bool sound = true;
        while (sound && letterWords.step()) {
          const std::int64_t key = letterWords.integer(0);
          const auto number = size_t(key & ((std::int64_t(1) << fmt::kAreaNumberBits) - 1));
          if (number < listOf.size() && listOf[number] != kNoArea)
            sound = add(key, letterWords.blob(1));
        }
        letterWords.reset();
        if (!sound) return false;
      }
    }
    size_t bytes = 0;
    for (const AreaNames& list : lists)
      for (const size_t more : {list.cost(query), list.cost(whole)}) {
        if (more > kMatchedBytes - std::min(bytes, kMatchedBytes)) return false;
        bytes += more;
      }
    if (bytes > kMatchedBytes) return false;
    found.clear();
    std::vector<AreaMatch> matches;
    for (size_t i = 0; i < n.kept.size(); ++i) {
      matches.clear();
      if (!lists[i].match(query, whole, matches)) return false;
      const std::vector<std::int64_t>& ids = n.kept[i]->places;
      for (const AreaMatch& m : matches) {
        if (m.place >= ids.size()) return false;
        found.push_back({ids[m.place], ids[m.place] << fmt::kPlaceShift | m.rowBits, m.whole,
                         populationOfPlace[size_t(ids[m.place])]});
      }
    }
    return true;
  }

  // Offers the rows that next gives (false at their end), in order, while the ranking is open.
  // A row without its place's population (negative) takes it from the place's row. The place
  // of the last row read.
  template <class Next>
  std::int64_t offer(Next next, const Narrowed& n, Ranking& ranking) {
    std::int64_t reached = 0, looked = -1;
    bool known = false;
    const auto lookUp = [&](std::int64_t id) {
      if (id != looked) {
        looked = id;
        placeById.reset();
        placeById.bind(1, id);
        known = placeById.step();
      }
      return known;
    };
    NameMatch m;
    while (!ranking.finished() && next(m)) {
      if (m.population < 0) {
        if (!lookUp(m.place)) continue;
        m.population = placeById.integer(6);
      }
      if (!ranking.open(m.population)) break;
      reached = m.place;
      if (!ranking.worthReading(m.place, m.rowid, m.population) || !lookUp(m.place)) continue;
      std::string regionCode;
      AtlasPlace p = place(placeById, 0, regionCode);
      if (n.accepts(m.place)) ranking.offer(m.place, m.rowid, std::move(p), n.notTheState(m.place));
    }
    placeById.reset();
    return reached;
  }

  // Whether the place has an other name of `words` words that every query word matches. Each
  // word is asked alone among the place's rows: asked together, the index would first walk
  // their lists from the start to the first name they share, before the place's rows.
  bool hasWholeOtherName(std::int64_t id, const std::vector<QueryWord>& query, int words) {
    std::vector<std::int64_t> shared, rows;
    for (size_t i = 0; i < query.size(); ++i) {
      const QueryWord& q = query[i];
      rows.clear();
      placeRows.reset();
      placeRows.bind(1, q.other.empty() ? quotedWord(q.word, false)
                                        : "(" + quotedWord(q.word, false) + " OR " +
                                              quotedWord(q.other, false) + ")");
      placeRows.bind(2, id);
      while (placeRows.step()) {
        const std::int64_t rowid = placeRows.integer(0);
        if ((rowid & fmt::kNameNumberMask) != 0 && fmt::wordsOfName(rowid) == words &&
            (i == 0 || std::binary_search(shared.begin(), shared.end(), rowid)))
          rows.push_back(rowid);
      }
      placeRows.reset();
      shared.swap(rows);
      if (shared.empty()) return false;
    }
    return !shared.empty();
  }

  // The first pass of a search not narrowed, ready to step: the index's rows of the words, or
  // for one long beginning that the index would merge, the same rows listed word by word.
  Statement& begunNames(const std::vector<std::string>& words) {
    const std::vector<QueryWord> query = queryWords(words, true);
    prefix.reset();
    if (query.size() != 1 || !query.front().begun || !query.front().other.empty()) {
      prefix.bind(1, matchText(words, beginnings.get()));
      return prefix;
    }
    const std::string& word = query.front().word;
    const WordBeginnings::Asked asked = beginnings->ask(word);
    if (!asked.mergedPrefix || !begunRows.ok()) {
      prefix.bind(1, asked.match);
      return prefix;
    }
    begunRows.reset();
    begunRows.bind(1, word), begunRows.bind(2, WordBeginnings::past(word));
    return begunRows;
  }

  // The first place from `from` on that the ranking is closed to, or the number of places: the
  // places are ranked by population, so every later one is closed to it too. Sought in steps
  // that double, then halve, as the place is often near.
  std::int64_t firstPlaceClosed(const Ranking& ranking, std::int64_t from) {
    const auto closed = [&](std::int64_t id) {
      populationOf.reset();
      populationOf.bind(1, id);
      // A place missing from a damaged file counts as open: the cut only comes later.
      const bool is = populationOf.step() && ranking.closedTo(populationOf.integer(0));
      populationOf.reset();
      return is;
    };
    const std::int64_t end = std::int64_t(places);
    std::int64_t low = std::max<std::int64_t>(from, 0), high = low;
    for (std::int64_t step = 1; high < end && !closed(high); step *= 2) {
      low = high + 1;
      high = std::min(end, high + step);
    }
    while (low < high) {  // closed(high), or high is the end; open below low
      const std::int64_t mid = low + (high - low) / 2;
      if (closed(mid))
        high = mid;
      else
        low = mid + 1;
    }
    return low;
  }

  // The ids of the narrowed places, ascending.
  std::vector<std::int64_t> keptPlaces(const Narrowed& n) {
    std::vector<std::int64_t> ids;
    for (const Area* area : n.kept) ids.insert(ids.end(), area->places.begin(), area->places.end());
    std::sort(ids.begin(), ids.end());
    return ids;
  }
};

Atlas::Atlas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Atlas::~Atlas() = default;

std::unique_ptr<Atlas> Atlas::open(const std::string& path, AtlasProblem* problem) {
  std::error_code error;
  if (path.empty() || !std::filesystem::exists(path, error)) {
    if (problem) *problem = AtlasProblem::Missing;
    return nullptr;
  }
  auto impl = std::make_unique<Impl>(path);
  if (!std::filesystem::is_regular_file(path, error) || !impl->load()) {
    if (problem) *problem = AtlasProblem::Damaged;
    return nullptr;
  }
  return std::unique_ptr<Atlas>(new Atlas(std::move(impl)));
}

size_t Atlas::placeCount() const { return impl_->places; }

std::vector<AtlasPlace> Atlas::search(std::string_view typed, size_t limit) const {
  std::vector<AtlasPlace> found;
  const std::vector<std::string_view> parts = readParts(typed);
  std::vector<std::string> words = foldedWords(foldName(parts.front()));
  if (words.size() > kReadWords) words.resize(kReadWords);
  if (words.empty() || limit == 0) return found;
  const Impl::ReadTogether read(*impl_);  // within the search's own retry, the outer one holds
  std::vector<std::string> qualifiers;
  for (size_t i = 1; i < parts.size(); ++i)
    if (std::string q = foldName(parts[i]); !q.empty()) qualifiers.push_back(std::move(q));
  std::optional<Impl::Narrowed> narrowed;
  if (!qualifiers.empty()) {
    narrowed = impl_->narrowed(qualifiers);
    if (narrowed->places == 0) return found;
  }

  // Only a text beyond ASCII can carry marks; plain text is spared the second fold.
  const bool plain = std::all_of(parts.front().begin(), parts.front().end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  std::vector<std::string> withMarks = plain ? std::vector<std::string>()
                                             : foldedWords(foldCase(parts.front()));
  if (withMarks.size() > kReadWords) withMarks.resize(kReadWords);
  Ranking ranking(words, limit, std::move(withMarks));
  // However the rows fall, a search costs at most this much of the database's work; past it the
  // list is what was found so far.
  impl_->db.limitSteps(kSearchSteps * std::int64_t(std::max<size_t>(1, limit / kSuggestions)));
  struct Unlimit {
    Database& db;
    ~Unlimit() { db.limitSteps(0); }
  } unlimit{impl_->db};
  std::int64_t reached = 0;  // the place of the last row read
  const auto collect = [&](Statement& query) {
    while (query.step() && ranking.open(query.integer(kPopulationColumn))) {
      reached = query.integer(1);
      const std::int64_t rowid = query.integer(0);
      if (!ranking.worthReading(query.integer(1), rowid, query.integer(kPopulationColumn)))
        continue;
      std::string regionCode;
      AtlasPlace p = impl_->place(query, 1, regionCode);
      if (narrowed && !narrowed->accepts(query.integer(1))) continue;
      ranking.offer(query.integer(1), rowid, std::move(p),
                    narrowed && narrowed->notTheState(query.integer(1)));
    }
    query.reset();
  };
  // Only where the index is asked: a long beginning costs a list of its words.
  const auto prefixText = [&] { return matchText(words, impl_->beginnings.get()); };
  std::vector<NameMatch>* scanned = nullptr;
  if (narrowed && plainWords(words) &&
      impl_->scannedNames(*narrowed, queryWords(words, true), queryWords(words, false),
                          impl_->scanned))
    scanned = &impl_->scanned;
  const int wordCount = int(std::min<size_t>(words.size(), fmt::kMaxWords));
  // The narrowed places' words are matched where the words are plain and few enough; a few are
  // walked in the index while the last word is short; more are thinned from the index's rows,
  // and each row is checked. Every way takes the same rows in the same order, in the same two
  // passes: the names begun, then the whole own names.
  if (scanned) {
    // The names begun in order of their rowids, as far as the ranking reads them; then those of
    // the rest that are whole own names of as many words as typed.
    ranking.setSecondPassLater(true);
    InRowOrder inOrder(*scanned);
    size_t at = 0;
    reached = impl_->offer(
        [&](NameMatch& m) {
          while (inOrder.has(at)) {
            const bool repeated = at > 0 && inOrder[at - 1].rowid == inOrder[at].rowid;
            m = inOrder[at++];
            if (!repeated) return true;
          }
          return false;
        },
        *narrowed, ranking);
    if (ranking.startSecondPass()) {
      std::vector<NameMatch> wholes;
      for (size_t i = inOrder.firstOf(reached); i < scanned->size(); ++i) {
        const NameMatch& m = (*scanned)[i];
        if (m.whole && (m.rowid & fmt::kNameNumberMask) == 0 &&
            fmt::wordsOfName(m.rowid) == wordCount)
          wholes.push_back(m);
      }
      std::sort(wholes.begin(), wholes.end(), beforeRow);
      at = 0;
      impl_->offer(
          [&](NameMatch& m) {
            for (; at < wholes.size(); ++at)
              if (at == 0 || wholes[at - 1].rowid != wholes[at].rowid) {
                m = wholes[at++];
                return true;
              }
            return false;
          },
          *narrowed, ranking);
    }
  } else if (narrowed && narrowed->places <= kWalkedPlaces &&
             words.back().size() <= kIndexedBeginning) {
    const std::string begun = prefixText();
    for (const std::int64_t id : impl_->keptPlaces(*narrowed)) {
      if (ranking.finished() || impl_->db.outOfSteps()) break;
      impl_->placePrefix.reset();
      impl_->placePrefix.bind(1, begun);
      impl_->placePrefix.bind(2, id);
      collect(impl_->placePrefix);
    }
  } else if (narrowed) {
    const std::vector<bool>& keptArea = narrowed->keptArea;
    std::int64_t end = 0;  // past the rowids of the last narrowed place
    for (const Impl::Area* area : narrowed->kept)
      end = std::max(end, (area->lastPlace + 1) << fmt::kPlaceShift);
    const auto fromIndex = [&](Statement& query) {
      return [&](NameMatch& m) {
        while (query.step()) {
          m.rowid = query.integer(0);
          m.place = fmt::placeOfName(m.rowid);
          if (m.place >= 0 && size_t(m.place) < impl_->areaOfPlace.size() &&
              impl_->areaOfPlace[size_t(m.place)] != Impl::kNoArea &&
              keptArea[impl_->areaOfPlace[size_t(m.place)]]) {
            m.population = impl_->populationOfPlace[size_t(m.place)];
            return true;
          }
        }
        return false;
      };
    };
    ranking.setSecondPassLater(true);
    Statement& begun = impl_->prefixRows;
    begun.reset();
    begun.bind(1, prefixText()), begun.bind(2, end);
    reached = impl_->offer(fromIndex(begun), *narrowed, ranking);
    begun.reset();
    if (ranking.startSecondPass()) {
      Statement& whole = impl_->wholeRows;
      whole.reset();
      whole.bind(1, matchText(words, nullptr)), whole.bind(2, std::int64_t(wordCount));
      whole.bind(3, reached), whole.bind(4, end);
      impl_->offer(fromIndex(whole), *narrowed, ranking);
      whole.reset();
    }
  } else {
    ranking.setSecondPassLater(true);
    collect(impl_->begunNames(words));
    if (ranking.startSecondPass()) {
      impl_->whole.reset();
      impl_->whole.bind(1, matchText(words, nullptr));
      impl_->whole.bind(2, std::int64_t(wordCount));
      impl_->whole.bind(3, reached);
      // The rows past the first place too small to enter are left unread: the index would
      // otherwise read on through every name of the word until one passes the filter.
      impl_->whole.bind(4, impl_->firstPlaceClosed(ranking, reached));
      collect(impl_->whole);
    }
  }
  // Whether a place found by an other name of as many words as typed has one that is the text
  // whole: a look-up among that place's names alone, for the few that would then rank higher.
  if (!impl_->db.outOfSteps()) {
    const std::vector<QueryWord> whole = queryWords(words, false);
    for (const std::int64_t id : ranking.wholeOtherNameCandidates())
      if (impl_->hasWholeOtherName(id, whole, wordCount)) ranking.foundWholeOtherName(id);
  }
  std::vector<AtlasPlace> best = ranking.best();
  // One-letter typos: the places one edit away lead where the text found nothing or only places
  // a tenth of their size, and fill what room is left otherwise.
  // As typed, and with its abbreviations written out or shortened ("St Petersbrug"); a word
  // alone is taken as typed ("saint" is no typo of a name "st" stands for).
  std::vector<std::string> spellings(words.size() > 1 ? 3 : 1);
  for (const std::string& word : words) {
    const std::string& shortened = shortForm(word);
    const std::string* forms[] = {&word, &longForm(word), shortened.empty() ? &word : &shortened};
    for (size_t i = 0; i < spellings.size(); ++i)
      spellings[i] += (spellings[i].empty() ? "" : " ") + *forms[i];
  }
  const std::string joined = spellings.front();
  std::erase_if(spellings, [](const std::string& s) { return s.size() < kTypoLetters; });
  std::sort(spellings.begin(), spellings.end());
  spellings.erase(std::unique(spellings.begin(), spellings.end()), spellings.end());
  if (joined.size() >= kTypoLetters && joined.size() <= kTypoLongest) {
    std::vector<AtlasPlace> guesses =
        impl_->oneEditAway(spellings, narrowed ? &*narrowed : nullptr, limit);
    const auto listedIn = [](const std::vector<AtlasPlace>& list, const AtlasPlace& p) {
      return std::any_of(list.begin(), list.end(), [&](const AtlasPlace& each) {
        return each.name == p.name && each.latitude == p.latitude && each.longitude == p.longitude;
      });
    };
    std::erase_if(guesses, [&](const AtlasPlace& g) { return listedIn(best, g); });
    const bool lead = !guesses.empty() &&
                      (best.empty() || guesses.front().population > 10 * best.front().population);
    std::vector<AtlasPlace>& first = lead ? guesses : best;
    std::vector<AtlasPlace>& then = lead ? best : guesses;
    for (AtlasPlace& p : then)
      if (first.size() < limit) first.push_back(std::move(p));
    if (lead) best = std::move(guesses);
  }
  // "Dayton OH": where the words as typed find too few, the last may name the region or country.
  if (best.size() < limit && parts.size() == 1 && words.size() >= 2) {
    std::string split;
    for (size_t i = 0; i + 1 < words.size(); ++i) split += words[i] + ' ';
    for (AtlasPlace& p : search(split + ", " + words.back(), limit)) {
      if (best.size() >= limit) break;
      const bool listed = std::any_of(best.begin(), best.end(), [&](const AtlasPlace& b) {
        return b.name == p.name && b.latitude == p.latitude && b.longitude == p.longitude;
      });
      if (!listed) best.push_back(std::move(p));
    }
  }
  return best;
}

std::optional<Atlas::Nearby> Atlas::nearest(double longitude, double latitude,
                                            double withinKm) const {
  if (!std::isfinite(longitude) || !std::isfinite(latitude) || !(withinKm > 0)) return std::nullopt;
  latitude = std::clamp(latitude, -90.0, 90.0);
  longitude = std::remainder(longitude, 360.0);
  const auto units = [](double degrees) {
    return std::int64_t(std::floor(degrees * fmt::kSpotUnitsPerDegree));
  };
  const Impl::ReadTogether read(*impl_);
  // A place found within r of the position inside a box that holds the circle of radius r is
  // the nearest of all; otherwise the box grows.
  for (double r = std::min(withinKm, 30.0);; r = std::min(withinKm, r * 4)) {
    const double dLat = r / kKmPerDegree;
    const double latLow = std::max(-90.0, latitude - dLat), latHigh = std::min(90.0, latitude + dLat);
    const double widest = std::cos(radians(std::min(90.0, std::abs(latitude) + dLat)));
    const double dLng = widest > 1e-9 ? dLat / widest : 360;
    std::vector<std::pair<double, double>> lngRanges;
    if (dLng >= 180) {
      lngRanges = {{-180, 180}};
    } else if (longitude - dLng < -180) {
      lngRanges = {{-180, longitude + dLng}, {longitude - dLng + 360, 180}};
    } else if (longitude + dLng > 180) {
      lngRanges = {{longitude - dLng, 180}, {-180, longitude + dLng - 360}};
    } else {
      lngRanges = {{longitude - dLng, longitude + dLng}};
    }
    std::vector<place_grid::Spot>& spots = impl_->nearSpots;
    spots.clear();
    for (const auto& [low, high] : lngRanges)
      impl_->spotsWithin(units(latLow), units(latHigh) + 1, units(low), units(high) + 1, spots);
    // Of places equally near, the lower id: the larger place.
    const place_grid::Spot* best = nullptr;
    double bestKm = 0;
    for (const place_grid::Spot& s : spots) {
      const double d = greatCircleKm(latitude, longitude, fmt::degreesOfUnits(s.latitude),
                                     fmt::degreesOfUnits(s.longitude));
      if (!best || d < bestKm || (d == bestKm && s.place < best->place)) best = &s, bestKm = d;
    }
    if (best && bestKm <= r) return impl_->nearby(*best, bestKm);
    if (r >= withinKm) return std::nullopt;
  }
}

std::string findAtlasFile(const std::string& programDir) {
  namespace fs = std::filesystem;
  // Named by the user: that file and no other, so that a mistyped one says so.
  if (const char* named = std::getenv(kAtlasVariable); named && *named) return named;
  if (programDir.empty()) return {};
  // Only the program's own tree: a path of the machine it was built on would let whoever can
  // write there plant the atlas every user reads. The build tree links its atlas beside each
  // program instead.
  const fs::path places[] = {fs::path(programDir) / "orbisca-atlas.sqlite",
                             fs::path(programDir) / ".." / "share" / "orbisca" /
                                 "orbisca-atlas.sqlite"};
  std::error_code ec;
  for (const fs::path& p : places)
    if (fs::is_regular_file(p, ec)) return p.string();
  return {};
}

std::string fullName(const AtlasPlace& place) {
  std::string text = place.name;
  if (!place.region.empty() && place.region != place.name) text += ", " + place.region;
  return text + ", " + place.country;
}

}  // namespace services
