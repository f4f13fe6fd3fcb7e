// Main: the place field's search, the position it brings into the form with its notice, and the
// zone lookups at the place found or at the form's own coordinates.
#include <QString>

#include "common/numbers.h"
#include "services/CalcZone.h"
#include "shell/Main.h"
#include "shell/place_suggestions.h"
#include "shell/place_texts.h"

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

template <typename Field>
std::string text(const Field* field) {
  return field->text().toStdString();
}

// A date or time field as the lookup takes it; the form always holds a number there.
template <typename Field>
int integerOf(const Field* field) {
  return numbers::readInteger(text(field)).value_or(0);
}

const QString kPlacePlaceholder = QStringLiteral("City, Country");

}  // namespace

void Main::createMap() {
  placeBackend_ = placeBackends_(settings_);
  services::CalcZone::setBackend(placeBackend_.get());
  map.emplace(*placeBackend_, [this](services::Position position) { gotPos(position); });
}

void Main::dropPlaceService() {
  services::CalcZone::setBackend(nullptr);
  services::CalcZone::fnDone = nullptr;
  map.reset();
  placeBackend_.reset();
}

void Main::onPlaceClear() {
  if (wndNew->txtPlace->text() == kPlacePlaceholder) wndNew->txtPlace->setText({});
}

void Main::onPlace() {
  ++searchesRunning_;
  showSearchBusy(true);
  map->search(text(wndNew->txtPlace), [this] {
    if (--searchesRunning_ == 0) showSearchBusy(false);
  });
}

void Main::showSearchBusy(bool busy) {
  wndNew->searchLens->setVisible(!busy);
  wndNew->searchBusy->setBusy(busy);
}

void Main::gotPos(services::Position position) {
  placeList->close();  // a place is taken, by the keyboard's Enter too
  map->lng = position.longitude;
  map->lat = position.latitude;
  onDoneSearch();
}

void Main::onDoneSearch() {
  showTabBar(true);
  wndNew->txtLat->setText(qs(numbers::writeNumber(map->lat)));
  wndNew->txtLong->setText(qs(numbers::writeNumber(map->lng)));
  services::CalcZone::zone(map->lng, map->lat, integerOf(wndNew->txtMonth),
                           integerOf(wndNew->txtDay), integerOf(wndNew->txtYear),
                           integerOf(wndNew->txtHour), integerOf(wndNew->txtMinute),
                           [this](const services::ZoneRecord& answer) { gotTimeZone(answer); });
  wndGotLoc->bringToFront();
  wndGotLoc->show();
  wndGotLoc->txt->setText(qs(place::noticeText(text(wndNew->txtPlace), map->lng, map->lat)));
  wndGotLoc->fitToText();
  wndGotLoc->onTap([this](QPointF) { wndGotLoc->hide(); });
}

void Main::calcZone() {
  services::CalcZone::zone(numbers::readReal(text(wndNew->txtLong)),
                           numbers::readReal(text(wndNew->txtLat)), integerOf(wndNew->txtMonth),
                           integerOf(wndNew->txtDay), integerOf(wndNew->txtYear),
                           integerOf(wndNew->txtHour), integerOf(wndNew->txtMinute),
                           [this](const services::ZoneRecord& answer) { gotTimeZone(answer); });
}

void Main::gotTimeZone(const services::ZoneRecord& answer) {
  if (const auto hours = place::offsetHours(answer.zone)) wndNew->txtZone->setText(qs(*hours));
  if (const auto hours = place::offsetHours(answer.daylight)) {
    wndNew->txtDayLight->setText(qs(*hours));
  }
}
