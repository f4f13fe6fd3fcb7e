#include "shell/app_settings.h"

#include <QString>

namespace {

const QString kBaseAddress = QStringLiteral("services/baseAddress");
const QString kApiKey = QStringLiteral("services/apiKey");
const QString kPlaceService = QStringLiteral("services/placeService");
const QString kExactPlace = QStringLiteral("chart/exactPlace");

const QString kAtlas = QStringLiteral("atlas");
const QString kWeb = QStringLiteral("web");

}  // namespace

AppSettings AppSettings::load(QSettings& store) {
  AppSettings s;
  s.baseAddress =
      store.value(kBaseAddress, QString::fromStdString(s.baseAddress)).toString().toStdString();
  s.apiKey = store.value(kApiKey, QString()).toString().toStdString();
  s.placeService = store.value(kPlaceService, kAtlas).toString() == kWeb ? PlaceService::Web
                                                                          : PlaceService::Atlas;
  s.exactPlace = store.value(kExactPlace, false).toBool();
  return s;
}

void AppSettings::save(QSettings& store) const {
  store.setValue(kBaseAddress, QString::fromStdString(baseAddress));
  store.setValue(kApiKey, QString::fromStdString(apiKey));
  store.setValue(kPlaceService, placeService == PlaceService::Web ? kWeb : kAtlas);
  store.setValue(kExactPlace, exactPlace);
}
