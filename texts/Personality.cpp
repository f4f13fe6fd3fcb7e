#include "texts/Personality.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace {

using namespace texts;

// A data file's entries, copied into a fixed array: a file that holds no entries yet still
// compiles. The room is twice the table's cells, so that a repeated entry reaches
// FirstBadEntry below, whose note names it, rather than failing here with a listing of the
// whole file.
template <typename Entry, std::size_t Max>
struct EntryList {
  std::array<Entry, Max> items{};
  std::size_t count = 0;
  constexpr const Entry* begin() const { return items.data(); }
  constexpr const Entry* end() const { return items.data() + count; }
};

template <typename Entry, std::size_t Max>
consteval EntryList<Entry, Max> Entries(std::initializer_list<Entry> list) {
  if (list.size() > Max) throw "far more entries than the table has cells";
  EntryList<Entry, Max> out;
  for (const Entry& e : list) out.items[out.count++] = e;
  return out;
}

constexpr int kBodies = Personality::kBodies;
constexpr int kSigns = Personality::kSigns;
constexpr int kHouses = Personality::kHouses;
constexpr int kAspectTypes = Personality::kAspectTypes;
constexpr int kNatalPoints = Personality::kNatalPoints;
constexpr int kContacts = Personality::kContacts;

constexpr bool InRange(int v, int lo, int hi) { return lo <= v && v < hi; }

// The flat cell an entry fills, or -1 when one of its indices is out of range (or, for an
// aspect, when the lower body is not named first).
constexpr int CellOf(const SignEntry& e) { return InRange(e.sign, 0, kSigns) ? e.sign : -1; }
constexpr int CellOf(const BodyEntry& e) { return InRange(e.body, 0, kBodies) ? e.body : -1; }
constexpr int CellOf(const HouseEntry& e) {
  return InRange(e.house, 1, kHouses + 1) ? e.house - 1 : -1;
}
constexpr int CellOf(const BodySignEntry& e) {
  return InRange(e.body, 0, kBodies) && InRange(e.sign, 0, kSigns) ? e.body * kSigns + e.sign
                                                                   : -1;
}
constexpr int CellOf(const BodyHouseEntry& e) {
  return InRange(e.body, 0, kBodies) && InRange(e.house, 1, kHouses + 1)
             ? e.body * kHouses + e.house - 1
             : -1;
}
constexpr int CellOf(const AspectTypeEntry& e) {
  return InRange(e.type, 0, kAspectTypes) ? e.type : -1;
}
constexpr int CellOf(const AspectEntry& e) {
  return InRange(e.lower, 0, kBodies) && InRange(e.higher, 0, kBodies) && e.lower < e.higher &&
                 InRange(e.type, 0, kAspectTypes)
             ? (e.lower * kAspectTypes + e.type) * kBodies + e.higher
             : -1;
}

// The Moon has no transit readings, so an entry for it is as wrong as one out of range.
constexpr int CellOf(const TransitEntry& e) {
  return InRange(e.transiting, 0, kBodies) && e.transiting != B &&
                 InRange(e.natal, 0, kNatalPoints) && InRange(e.contact, 0, kContacts)
             ? (e.transiting * kNatalPoints + e.natal) * kContacts + e.contact
             : -1;
}

// Position (from 0, counted across the lists in order) of the first entry that is out of range
// or names a cell an earlier entry already filled; -1 when every entry is sound. Init writes
// by these indices unchecked, so a bad entry must not build.
template <std::size_t Cells, typename... Lists>
consteval int FirstBadEntry(const Lists&... lists) {
  std::array<bool, Cells> seen{};
  int index = 0;
  int bad = -1;
  auto scan = [&](const auto& list) {
    for (const auto& e : list) {
      const int cell = CellOf(e);
      if (bad < 0 && (cell < 0 || seen[cell])) bad = index;
      if (cell >= 0) seen[cell] = true;
      ++index;
    }
  };
  (scan(lists), ...);
  return bad;
}

constexpr auto kR = Entries<SignEntry, 2 * kSigns>({
#include "texts/data/dataR.inc"
});
constexpr auto kPlanet = Entries<BodyEntry, 2 * kBodies>({
#include "texts/data/dataPlanet.inc"
});
constexpr auto kHouse = Entries<HouseEntry, 2 * kHouses>({
#include "texts/data/dataHouse.inc"
});
constexpr auto kPS = Entries<BodySignEntry, 2 * kBodies * kSigns>({
#include "texts/data/dataPS.inc"
});
constexpr auto kPH = Entries<BodyHouseEntry, 2 * kBodies * kHouses>({
#include "texts/data/dataPH.inc"
});
constexpr auto kNodeSign = Entries<SignEntry, 2 * kSigns>({
#include "texts/data/dataNodeSign.inc"
});
constexpr auto kNodeHouse = Entries<HouseEntry, 2 * kHouses>({
#include "texts/data/dataNodeHouse.inc"
});
constexpr auto kLilithSign = Entries<SignEntry, 2 * kSigns>({
#include "texts/data/dataLilithSign.inc"
});
constexpr auto kLilithHouse = Entries<HouseEntry, 2 * kHouses>({
#include "texts/data/dataLilithHouse.inc"
});
constexpr auto kAspectType = Entries<AspectTypeEntry, 2 * kAspectTypes>({
#include "texts/data/dataAspectType.inc"
});
constexpr auto kAsp = Entries<AspectEntry, 2 * kBodies * kAspectTypes * kBodies>({
#include "texts/data/dataAsp.inc"
});
constexpr auto kChironSign = Entries<SignEntry, 2 * kSigns>({
#include "texts/data/dataChironSign.inc"
});
constexpr auto kChironHouse = Entries<HouseEntry, 2 * kHouses>({
#include "texts/data/dataChironHouse.inc"
});
constexpr auto kFortuneSign = Entries<SignEntry, 2 * kSigns>({
#include "texts/data/dataFortuneSign.inc"
});
constexpr auto kFortuneHouse = Entries<HouseEntry, 2 * kHouses>({
#include "texts/data/dataFortuneHouse.inc"
});
constexpr auto kVertexSign = Entries<SignEntry, 2 * kSigns>({
#include "texts/data/dataVertexSign.inc"
});
constexpr auto kTransit = Entries<TransitEntry, 2 * kBodies * kNatalPoints * kContacts>({
#include "texts/data/dataTransit.inc"
});

// On failure the compiler's note shows the position of the offending entry.
static_assert(FirstBadEntry<kSigns>(kR) == -1, "dataR.inc: sign out of range or repeated");
static_assert(FirstBadEntry<kBodies>(kPlanet) == -1,
              "dataPlanet.inc: body out of range or repeated");
static_assert(FirstBadEntry<kHouses>(kHouse) == -1,
              "dataHouse.inc: house outside 1..12 or repeated");
static_assert(FirstBadEntry<kBodies * kSigns>(kPS) == -1,
              "dataPS.inc: index out of range or cell repeated");
static_assert(FirstBadEntry<kBodies * kHouses>(kPH) == -1,
              "dataPH.inc: house outside 1..12, body out of range or cell repeated");
static_assert(FirstBadEntry<kSigns>(kNodeSign) == -1,
              "dataNodeSign.inc: sign out of range or repeated");
static_assert(FirstBadEntry<kHouses>(kNodeHouse) == -1,
              "dataNodeHouse.inc: house outside 1..12 or repeated");
static_assert(FirstBadEntry<kSigns>(kLilithSign) == -1,
              "dataLilithSign.inc: sign out of range or repeated");
static_assert(FirstBadEntry<kHouses>(kLilithHouse) == -1,
              "dataLilithHouse.inc: house outside 1..12 or repeated");
static_assert(FirstBadEntry<kAspectTypes>(kAspectType) == -1,
              "dataAspectType.inc: aspect type out of range or repeated");
static_assert(FirstBadEntry<kBodies * kAspectTypes * kBodies>(kAsp) == -1,
              "dataAsp.inc: lower body not first, index out of range or cell repeated");
static_assert(FirstBadEntry<kSigns>(kChironSign) == -1,
              "dataChironSign.inc: sign out of range or repeated");
static_assert(FirstBadEntry<kHouses>(kChironHouse) == -1,
              "dataChironHouse.inc: house outside 1..12 or repeated");
static_assert(FirstBadEntry<kSigns>(kFortuneSign) == -1,
              "dataFortuneSign.inc: sign out of range or repeated");
static_assert(FirstBadEntry<kHouses>(kFortuneHouse) == -1,
              "dataFortuneHouse.inc: house outside 1..12 or repeated");
static_assert(FirstBadEntry<kSigns>(kVertexSign) == -1,
              "dataVertexSign.inc: sign out of range or repeated");
static_assert(FirstBadEntry<kBodies * kNatalPoints * kContacts>(kTransit) == -1,
              "dataTransit.inc: the Moon transiting, index out of range or cell repeated");

}  // namespace

const std::string Personality::dataRising =
#include "texts/data/rising.inc"
    ;

std::array<std::string, Personality::kSigns> Personality::dataR;
std::array<std::string, Personality::kBodies> Personality::dataPlanet;
std::array<std::string, Personality::kHouses> Personality::dataHouse;
std::array<std::array<std::string, Personality::kSigns>, Personality::kBodies> Personality::dataPS;
std::array<std::array<std::string, Personality::kHouses>, Personality::kBodies>
    Personality::dataPH;
std::array<std::array<std::array<std::optional<std::string>, Personality::kBodies>,
                      Personality::kAspectTypes>,
           Personality::kBodies>
    Personality::dataAsp;
std::array<std::string, Personality::kSigns> Personality::dataNodeSign;
std::array<std::string, Personality::kHouses> Personality::dataNodeHouse;
std::array<std::string, Personality::kSigns> Personality::dataLilithSign;
std::array<std::string, Personality::kHouses> Personality::dataLilithHouse;
std::array<std::string, Personality::kAspectTypes> Personality::dataAspectType;
std::array<std::string, Personality::kSigns> Personality::dataChironSign;
std::array<std::string, Personality::kHouses> Personality::dataChironHouse;
std::array<std::string, Personality::kSigns> Personality::dataFortuneSign;
std::array<std::string, Personality::kHouses> Personality::dataFortuneHouse;
std::array<std::string, Personality::kSigns> Personality::dataVertexSign;
std::array<std::array<std::array<std::string, Personality::kContacts>, Personality::kNatalPoints>,
           Personality::kBodies>
    Personality::dataTransit;

void Personality::Init() {
  // Reset first, so that a second run rebuilds the same tables rather than layering on them.
  dataR.fill({});
  dataPlanet.fill({});
  dataHouse.fill({});
  for (auto& row : dataPS) row.fill({});
  for (auto& row : dataPH) row.fill({});
  for (auto& byType : dataAsp) {
    for (auto& column : byType) column.fill(std::nullopt);
  }
  dataNodeSign.fill({});
  dataNodeHouse.fill({});
  dataLilithSign.fill({});
  dataLilithHouse.fill({});
  dataAspectType.fill({});
  dataChironSign.fill({});
  dataChironHouse.fill({});
  dataFortuneSign.fill({});
  dataFortuneHouse.fill({});
  dataVertexSign.fill({});
  for (auto& byNatal : dataTransit) {
    for (auto& byContact : byNatal) byContact.fill({});
  }

  for (const SignEntry& e : kR) dataR[e.sign] = e.text;
  for (const BodyEntry& e : kPlanet) dataPlanet[e.body] = e.text;
  for (const HouseEntry& e : kHouse) dataHouse[e.house - 1] = e.text;
  for (const BodySignEntry& e : kPS) dataPS[e.body][e.sign] = e.text;
  for (const BodyHouseEntry& e : kPH) dataPH[e.body][e.house - 1] = e.text;
  // A listed cell exists even when its text is empty; unlisted cells stay absent.
  for (const AspectEntry& e : kAsp) dataAsp[e.lower][e.type][e.higher].emplace(e.text);
  for (const SignEntry& e : kNodeSign) dataNodeSign[e.sign] = e.text;
  for (const HouseEntry& e : kNodeHouse) dataNodeHouse[e.house - 1] = e.text;
  for (const SignEntry& e : kLilithSign) dataLilithSign[e.sign] = e.text;
  for (const HouseEntry& e : kLilithHouse) dataLilithHouse[e.house - 1] = e.text;
  for (const AspectTypeEntry& e : kAspectType) dataAspectType[e.type] = e.text;
  for (const SignEntry& e : kChironSign) dataChironSign[e.sign] = e.text;
  for (const HouseEntry& e : kChironHouse) dataChironHouse[e.house - 1] = e.text;
  for (const SignEntry& e : kFortuneSign) dataFortuneSign[e.sign] = e.text;
  for (const HouseEntry& e : kFortuneHouse) dataFortuneHouse[e.house - 1] = e.text;
  for (const SignEntry& e : kVertexSign) dataVertexSign[e.sign] = e.text;
  for (const TransitEntry& e : kTransit) dataTransit[e.transiting][e.natal][e.contact] = e.text;
}
