// Main: the head of every chart screen, the caption saying whose chart it is.
#include "shell/Main.h"

#include "presentation/chart_notes.h"

#include "shell/form_values.h"
#include "shell/qt_text.h"
#include "shell/screens.h"

void Main::nameChart(std::string name) {
  chartName_ = std::move(name);
  namedValues_ = formValues();
}

captions::Caption Main::chartCaption() const {
  const chartfile::Values values = formValues();
  // Once a field is changed the form holds another chart than the one kept under the name.
  const std::string_view name = values == namedValues_ ? chartName_ : std::string_view();
  const std::string& place = form::placeText(values);
  return captions::chartCaption(form::formTexts(values),
                               qs(place) == layout::kPlacePlaceholder ? std::string_view() : place,
                               name, placeReading());
}

QString Main::castingLine() const {
  QString line;
  for (const std::string& part : castingParts(settings_.chartOptions())) {
    line += (line.isEmpty() ? QString() : qs(captions::kSeparator)) + qs(part);
  }
  return line;
}

void Main::showChartHead(ChartHead* head) {
  head->setCaption(chartCaption());
  head->setNotice(shown ? qs(noHousesLine(*shown)) : QString());
}
