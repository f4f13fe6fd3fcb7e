#include "shell/rules/form_labels.h"

#include <cassert>
#include <cstdint>

#include "common/numbers.h"

namespace form {

std::string hourField(int iHour, int iAMPM) {
  assert((iHour == 12 || (iHour >= 1 && iHour <= 11)) && (iAMPM == 0 || iAMPM == 1));
  std::string text = std::to_string(iHour + 12 * iAMPM);
  if (text == "12") return "0";
  if (text == "24") return "12";
  return text;
}

std::string pickedTimeLabel(const dates::DateStyle& style, int iHour, int iMinute, int iAMPM) {
  dates::DateStyle twelve = style;
  twelve.hour24 = false;  // the chain that picks a half of the day runs on the 12-hour clock
  return dates::timeText(twelve, std::stoi(hourField(iHour, iAMPM)), iMinute);
}

std::string dateLabel(const dates::DateStyle& style, int iMonth, std::string_view strDay) {
  return dates::dateText(style, strDay, iMonth + 1, {}, std::nullopt);
}

std::string dateLabel(const dates::DateStyle& style, int iMonth, std::string_view strDay,
                      std::string_view strYear) {
  return dates::dateText(style, strDay, iMonth + 1, {}, strYear);
}

std::string dateLabelFromFields(const dates::DateStyle& style, std::string_view txtMonth,
                                std::string_view txtDay, std::string_view txtYear) {
  const auto m = numbers::readInteger(txtMonth);
  return dates::dateText(style, txtDay, m && *m >= 1 && *m <= 12 ? int(*m) : 0, txtMonth,
                         txtYear);
}

std::string timeLabelFromFields(const dates::DateStyle& style, std::string_view txtHour,
                                std::string_view txtMinute) {
  return dates::timeText(style, numbers::readInteger(txtHour).value_or(0),
                         numbers::readInteger(txtMinute).value_or(0));
}

}  // namespace form
