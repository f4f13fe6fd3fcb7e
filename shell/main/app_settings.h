// The app's settings, kept in its QSettings (organisation and application "Orbisca"). They are
// read once at start-up and handed to their users; the settings panel writes them back.
//
// The API key is a secret: it is never logged, printed or shown in full.
#pragma once

#include <QSettings>

#include <string>

#include "presentation/chart_options.h"
#include "presentation/shown_chart.h"

struct AppSettings {
  enum class PlaceService { Atlas, Web };
  using HouseSystem = ::HouseSystem;
  using Zodiac = ::Zodiac;

  std::string baseAddress = "https://maps.googleapis.com";  // services/baseAddress
  std::string apiKey;                                        // services/apiKey
  PlaceService placeService = PlaceService::Atlas;           // services/placeService
  bool exactPlace = false;                                   // chart/exactPlace
  HouseSystem houseSystem = HouseSystem::Placidus;           // chart/houseSystem
  Zodiac zodiac = Zodiac::Tropical;                          // chart/zodiac
  bool showPoints = false;  // chart/showPoints: the lunar nodes and Lilith on the screens
  NodeKind node = NodeKind::Mean;           // chart/node
  LilithKind lilith = LilithKind::Mean;     // chart/lilith
  bool showChiron = false;   // chart/showChiron: where the chart's sky has it
  bool showFortune = false;  // chart/showFortune: the Part of Fortune and the Vertex

  // The points the screens show, by ChartPoint.
  PointsShown pointsShown() const {
    return {showPoints, showPoints, showPoints, showChiron, showFortune, showFortune};
  }

  ChartOptions chartOptions() const { return {houseSystem, zodiac, node, lilith}; }

  static AppSettings load(QSettings& store);
  void save(QSettings& store) const;
};

// The store's file, made first when there is none, readable and writable by its owner alone:
// it holds the API key. Later writes keep the file's permissions.
void keepOwnerOnly(const QSettings& store);
