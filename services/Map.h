// Map: the place search. One request a search, to whichever place service stands behind it;
// the position found goes to the callback given at construction.
#pragma once

#include <functional>
#include <string>

#include "services/place_backend.h"

namespace services {

class Map {
 public:
  using PositionCallback = std::function<void(Position)>;

  // Keeps both; nothing is sent. The backend outlives the Map.
  Map(PlaceBackend& backend, PositionCallback onPosition);

  // Starts one request and returns at once; an earlier one still running goes on. Later the
  // callback gets the position, if the answer holds one; settled is called once the request has
  // ended, answered or not, after the callback.
  void search(const std::string& place, std::function<void()> settled = {});

  // The place last found: written by the owner's position callback, 0 until then.
  double lat = 0;
  double lng = 0;
  // The position read from the last answer that held one, 0 until then.
  double latitude = 0;
  double longitude = 0;

 private:
  PlaceBackend& backend_;
  PositionCallback onPosition_;
};

}  // namespace services
