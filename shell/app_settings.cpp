/*
 * Reads the app's settings from a QSettings store, writes them back under the same keys, and
 * restricts the store's file to its owner. load begins with the struct's defaults and replaces
 * them with what the store holds, so an empty or partly filled store still gives a complete
 * result. Choices are kept as words, not numbers, and save writes the same words that load
 * compares against.
 */
#include "shell/app_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <iterator>

namespace {

const QString kBaseAddress = QStringLiteral("services/baseAddress");
const QString kApiKey = QStringLiteral("services/apiKey");
const QString kPlaceService = QStringLiteral("services/placeService");
const QString kExactPlace = QStringLiteral("chart/exactPlace");
const QString kHouseSystem = QStringLiteral("chart/houseSystem");
const QString kZodiac = QStringLiteral("chart/zodiac");
const QString kShowPoints = QStringLiteral("chart/showPoints");

const QString kAtlas = QStringLiteral("atlas");
const QString kWeb = QStringLiteral("web");

// As orbisca-chart's --houses and --zodiac spell them; a value the store holds that is none of
// these reads as the default.
const QString kHouseSystemNames[] = {
    QStringLiteral("placidus"), QStringLiteral("koch"),     QStringLiteral("porphyry"),
    QStringLiteral("regiomontanus"), QStringLiteral("campanus"), QStringLiteral("equal"),
    QStringLiteral("whole-sign")};
const QString kTropical = QStringLiteral("tropical");
const QString kSidereal = QStringLiteral("sidereal");

// An unknown or empty name falls through to Placidus. The array index is cast straight to the
// enumerator, and save indexes the same array by the enumerator, so the array and HouseSystem must
// keep one order: "koch" at index 1 is the enumerator with value 1.
AppSettings::HouseSystem houseSystemNamed(const QString& name) {
  for (std::size_t k = 0; k < std::size(kHouseSystemNames); ++k) {
    if (name == kHouseSystemNames[k]) return AppSettings::HouseSystem(k);
  }
  return AppSettings::HouseSystem::Placidus;
}

}  // namespace

AppSettings AppSettings::load(QSettings& store) {
  AppSettings s;
  s.baseAddress =
      store.value(kBaseAddress, QString::fromStdString(s.baseAddress)).toString().toStdString();
  s.apiKey = store.value(kApiKey, QString()).toString().toStdString();
  // Only the exact word "web" chooses the web services; a missing key or any other text gives the
  // atlas.
  s.placeService = store.value(kPlaceService, kAtlas).toString() == kWeb ? PlaceService::Web
                                                                          : PlaceService::Atlas;
  s.exactPlace = store.value(kExactPlace, false).toBool();
  s.houseSystem = houseSystemNamed(store.value(kHouseSystem).toString());
  s.zodiac = store.value(kZodiac).toString() == kSidereal ? Zodiac::Sidereal : Zodiac::Tropical;
  s.showPoints = store.value(kShowPoints, false).toBool();
  return s;
}

void AppSettings::save(QSettings& store) const {
  store.setValue(kBaseAddress, QString::fromStdString(baseAddress));
  store.setValue(kApiKey, QString::fromStdString(apiKey));
  store.setValue(kPlaceService, placeService == PlaceService::Web ? kWeb : kAtlas);
  store.setValue(kExactPlace, exactPlace);
  store.setValue(kHouseSystem, kHouseSystemNames[std::size_t(houseSystem)]);
  store.setValue(kZodiac, zodiac == Zodiac::Sidereal ? kSidereal : kTropical);
  store.setValue(kShowPoints, showPoints);
}

void keepOwnerOnly(const QSettings& store) {
#ifdef Q_OS_WIN
  if (store.format() == QSettings::NativeFormat) return;  // the registry, not a file
#endif
  const QString path = store.fileName();
  const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  QFile file(path);
  if (file.exists()) {
    file.setPermissions(ownerOnly);
    return;
  }
  // Made with those permissions, so that the key is never in a file others may read.
  QDir().mkpath(QFileInfo(path).absolutePath());
  // NewOnly makes the open fail if a file has appeared since the check above, so its contents are
  // not truncated. The folder is made first because open does not create one.
  if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly)) file.close();
}
