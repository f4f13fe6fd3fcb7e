#include "shell/rules/form_labels.h"

#include <cassert>
#include <cstdint>

#include "common/numbers.h"
#include "shell/rules/pick_items.h"

namespace form {

std::string hourField(int iHour, int iAMPM) {
  assert((iHour == 12 || (iHour >= 1 && iHour <= 11)) && (iAMPM == 0 || iAMPM == 1));
  std::string text = std::to_string(iHour + 12 * iAMPM);
  if (text == "12") return "0";
  if (text == "24") return "12";
  return text;
}

std::string pickedTimeLabel(std::string_view strHour, std::string_view strMinute, int iAMPM) {
  return std::string(strHour) + ":" + std::string(strMinute) + (iAMPM == 0 ? " AM" : " PM");
}

std::string dateLabel(std::string_view strMonth, std::string_view strDay) {
  return std::string(strMonth) + " " + std::string(strDay);
}

std::string dateLabel(std::string_view strMonth, std::string_view strDay,
                      std::string_view strYear) {
  return dateLabel(strMonth, strDay) + ", " + std::string(strYear);
}

std::string dateLabelFromFields(std::string_view txtMonth, std::string_view txtDay,
                                std::string_view txtYear) {
  const auto m = numbers::readInteger(txtMonth);
  const std::string month = m && *m >= 1 && *m <= 12
                                ? std::string(pick::months[static_cast<std::size_t>(*m - 1)])
                                : std::string(txtMonth);
  return dateLabel(month, txtDay, txtYear);
}

std::string timeLabelFromFields(std::string_view txtHour, std::string_view txtMinute) {
  const std::int32_t h = numbers::readInteger(txtHour).value_or(0);
  std::int32_t shown = h % 12;
  if (shown < 0) shown += 12;
  if (shown == 0) shown = 12;
  std::string minutes(txtMinute);
  if (minutes.empty() || minutes == "0") {
    minutes = "00";
  } else if (minutes.size() < 2) {
    minutes = "0" + minutes;
  }
  return std::to_string(shown) + ":" + minutes + (h < 12 ? " AM" : " PM");
}

}  // namespace form
