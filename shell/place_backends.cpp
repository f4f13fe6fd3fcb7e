#include "shell/place_backends.h"

#include "services/web_backend.h"

std::unique_ptr<services::PlaceBackend> makePlaceBackend(const AppSettings& settings) {
  switch (settings.placeService) {
    // Until the app carries the offline atlas, the web services answer for it.
    case AppSettings::PlaceService::Atlas:
    case AppSettings::PlaceService::Web:
      break;
  }
  return std::make_unique<services::WebBackend>(settings.baseAddress, settings.apiKey);
}
