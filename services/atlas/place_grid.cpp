#include "services/atlas/place_grid.h"

#include <algorithm>
#include <cassert>

#include "services/atlas/varint.h"

namespace services::place_grid {
namespace {

constexpr std::int64_t kSouthUnits = -90 * kCellUnits;
constexpr std::int64_t kWestUnits = -180 * kCellUnits;

// Floor division: the cell of a negative offset is the one below, not the one toward zero.
std::int64_t cellsBelow(std::int64_t offset) {
  return offset >= 0 ? offset / kCellUnits : -((-offset + kCellUnits - 1) / kCellUnits);
}

std::int64_t southOf(std::int64_t cell) { return kSouthUnits + cell / kColumns * kCellUnits; }
std::int64_t westOf(std::int64_t cell) { return kWestUnits + cell % kColumns * kCellUnits; }

}  // namespace

int rowOf(std::int64_t latitudeUnits) {
  return int(std::clamp<std::int64_t>(cellsBelow(latitudeUnits - kSouthUnits), 0, kRows - 1));
}

int columnOf(std::int64_t longitudeUnits) {
  return int(std::clamp<std::int64_t>(cellsBelow(longitudeUnits - kWestUnits), 0, kColumns - 1));
}

std::string packCell(std::int64_t cell, const std::vector<Spot>& spots) {
  std::string out;
  std::int64_t previous = 0;
  for (const Spot& s : spots) {
    const std::int64_t north = s.latitude - southOf(cell), east = s.longitude - westOf(cell);
    assert(cellOf(s.latitude, s.longitude) == cell && north >= 0 && east >= 0);
    assert(s.place >= previous);
    putVarint(out, std::uint64_t(s.place - previous));
    putVarint(out, std::uint64_t(north * kSpan + east));
    previous = s.place;
  }
  return out;
}

bool unpackCell(std::int64_t cell, std::string_view bytes, std::vector<Spot>& spots) {
  if (cell < 0 || cell >= kCells) return false;
  // Only the last row and column hold their north and east edges; elsewhere they are the next
  // cell's.
  const std::uint64_t northmost = cell / kColumns == kRows - 1 ? kCellUnits : kCellUnits - 1;
  const std::uint64_t eastmost = cell % kColumns == kColumns - 1 ? kCellUnits : kCellUnits - 1;
  VarintReader in(bytes);
  std::uint64_t place = 0;
  for (bool first = true; !in.atEnd(); first = false) {
    std::uint64_t gap = 0, position = 0;
    if (!in.varint(gap) || !in.varint(position)) return false;
    const std::uint64_t north = position / kSpan, east = position % kSpan;
    if ((!first && gap == 0) || gap > std::uint64_t(INT64_MAX) - place || north > northmost ||
        east > eastmost)
      return false;
    place += gap;
    spots.push_back({std::int64_t(place), southOf(cell) + std::int64_t(north),
                     westOf(cell) + std::int64_t(east)});
  }
  return true;
}

}  // namespace services::place_grid
