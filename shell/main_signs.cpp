// Main: the signs view.
#include "shell/Main.h"

#include <QString>

#include "presentation/reading_texts.h"
#include "shell/qt_text.h"

namespace {

constexpr std::string_view kDegreeMark = "° ";

// A box's sign as the pop-ups take it: the box holds -1 for a sign with no number.
std::optional<int> signOfBox(const SignBox& box) {
  return box.sNum >= 0 ? std::optional<int>(box.sNum) : std::nullopt;
}

}  // namespace

void Main::onView() {
  enterChartScreen(wndView, topButtons->btnSigns);
  ShowTextPlanets();
}

void Main::ShowTextPlanets() {
  const double asc = Chart_2014::pozCase[0];

  wndView->rising->txt->setText(QStringLiteral("Rising Sign:"));
  wndView->rising->onPress([this](QPointF) { onRisingDefClick(); });

  SignBox* risingSign = wndView->risingSign;
  const std::optional<int> risingSignNum = readings::signOf(asc);
  risingSign->txtSign->setText(qs(readings::signNameOrNumber(asc)));
  risingSign->txtAngle->setText(qs(Chart_2014::inGrMin(asc, kDegreeMark)));
  risingSign->setGlyph(risingSignNum ? createSignOrPlanet(*risingSignNum) : nullptr);
  risingSign->sNum = risingSignNum.value_or(-1);
  risingSign->onPress([this, risingSign](QPointF) { onRisingClick(signOfBox(*risingSign)); });

  for (int i = 0; i < Chart_2014::kBodies; ++i) {
    BodyRow* row = wndView->p_[std::size_t(i)];
    const double lon = Chart_2014::pozPl[std::size_t(i)];
    const std::optional<int> house = Chart_2014::plInCasa[std::size_t(i)];

    row->planet->txt->setText(qs(Chart_2014::numePlanete[std::size_t(i)]));
    row->planet->pNum = i;
    NameBox* planet = row->planet;
    planet->onPress([this, planet](QPointF) { onPlanetClick(planet->pNum); });

    const std::optional<int> sign = readings::signOf(lon);
    row->sign->setGlyph(sign ? createSignOrPlanet(*sign) : nullptr);
    row->sign->txtSign->setText(qs(readings::signNameOrNumber(lon)));
    row->sign->txtAngle->setText(qs(Chart_2014::inGrMin(lon, kDegreeMark)));
    row->house->txtSign->setText(QStringLiteral("House:"));
    row->house->txtAngle->setText(house ? QString::number(*house) : QString());

    for (SignBox* box : {row->sign, row->house}) {
      box->sNum = sign.value_or(-1);
      box->pNum = i;
      box->hNum = house;
      box->onPress(
          [this, box](QPointF) { onSignPlanetClick(box->pNum, signOfBox(*box), box->hNum); });
    }
  }
}
