#include "services/Map.h"

#include <utility>

namespace services {

Map::Map(PlaceBackend& backend, PositionCallback onPosition)
    : backend_(backend), onPosition_(std::move(onPosition)) {}

void Map::search(const std::string& place, std::function<void()> settled) {
  backend_.search(
      place,
      [this](Position found) {
        latitude = found.latitude;
        longitude = found.longitude;
        if (onPosition_) onPosition_(Position{.longitude = longitude, .latitude = latitude});
      },
      [settled = std::move(settled)] {
        if (settled) settled();
      });
}

}  // namespace services
