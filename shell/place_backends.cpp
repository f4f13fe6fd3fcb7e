#include "shell/place_backends.h"

#include <QCoreApplication>

#include "services/atlas/atlas_backend.h"
#include "services/web_backend.h"

namespace {

// The atlas beside the app, opened once and shared by every service made from it.
std::shared_ptr<const services::Atlas> appAtlas() {
  static const std::shared_ptr<const services::Atlas> atlas = services::Atlas::open(
      services::findAtlasFile(QCoreApplication::applicationDirPath().toStdString()));
  return atlas;
}

}  // namespace

std::unique_ptr<services::PlaceBackend> makePlaceBackend(const AppSettings& settings) {
  // The web services need a key of the person's own; without one the atlas answers.
  if (settings.placeService == AppSettings::PlaceService::Web && !settings.apiKey.empty())
    return std::make_unique<services::WebBackend>(settings.baseAddress, settings.apiKey);
  return std::make_unique<services::AtlasBackend>(appAtlas());
}
