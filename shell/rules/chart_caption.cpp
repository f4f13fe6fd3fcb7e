#include "shell/rules/chart_caption.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "common/numbers.h"
#include "common/offset_text.h"
#include "shell/rules/form_labels.h"
#include "shell/rules/pick_items.h"

namespace captions {
namespace {

std::string integerOrUnread(std::optional<std::int32_t> n) {
  return n ? std::to_string(*n) : std::string(kUnread);
}

// "23 May 1979". A month outside 1..12 (only a hand-made chart file holds one) shows its number.
std::string dateText(const FormTexts& form) {
  const std::optional<std::int32_t> month = numbers::readInteger(form.month);
  const std::string monthText = month && *month >= 1 && *month <= 12
                                    ? std::string(pick::months[std::size_t(*month - 1)])
                                    : integerOrUnread(month);
  return integerOrUnread(numbers::readInteger(form.day)) + " " + monthText + " " +
         integerOrUnread(numbers::readInteger(form.year));
}

// "10:00 PM", as the form's time label shows the same fields.
std::string timeText(const FormTexts& form) {
  const std::optional<std::int32_t> hour = numbers::readInteger(form.hour);
  const std::optional<std::int32_t> minute = numbers::readInteger(form.minute);
  if (!hour || !minute) return std::string(kUnread);
  return form::timeLabelFromFields(std::to_string(*hour), std::to_string(*minute));
}

// "+2", "+5:30", "-4:56:02": the clock's offset without the minutes when there are none.
std::string shortOffset(double hours) {
  std::string text = offsetText(hours);
  if (text.front() != '+' && text.front() != '-') text.insert(0, "+");
  if (text.size() > 3 && text.compare(text.size() - 3, 3, ":00") == 0 &&
      text.find(':') == text.size() - 3)
    text.resize(text.size() - 3);
  return text;
}

std::string zoneText(const FormTexts& form) {
  const double zone = numbers::readTypedReal(form.zone);
  const double daylight = numbers::readTypedReal(form.daylight);
  if (std::isnan(zone)) return "UTC" + std::string(kUnread);
  if (std::isnan(daylight)) return "UTC" + shortOffset(zone) + " (DST " + std::string(kUnread) + ")";
  return "UTC" + shortOffset(zone + daylight) + (daylight != 0 ? " (DST)" : "");
}

std::string coordinatesText(const FormTexts& form, PlaceReading reading) {
  const ChartArgs args = chartArgsFromForm(form, reading);
  const auto coordinate = [reading](std::string_view text, int deg, int min, char hemisphere) {
    if (std::isnan(numbers::readTypedReal(text))) return std::string(kUnread);
    return coordinateText(deg, min, hemisphere, reading);
  };
  return coordinate(form.lat, args.latDeg, args.latMin, args.south ? 'S' : 'N') + " " +
         coordinate(form.lng, args.lngDeg, args.lngMin, args.west ? 'W' : 'E');
}

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string Caption::line() const {
  std::string out;
  const auto add = [&out](const std::string& part) {
    if (part.empty()) return;
    if (!out.empty()) out += kSeparator;
    out += part;
  };
  add(name);
  // The date and the time read as one part, as in "23 May 1979, 10:00 PM".
  add(date.empty() || time.empty() ? date + time : date + ", " + time);
  add(place);
  add(zone);
  for (const std::string& extra : extras) add(extra);
  return out;
}

Caption chartCaption(const FormTexts& form, std::string_view placeText,
                     std::string_view chartName, PlaceReading reading) {
  placeText = trimmed(placeText);
  return Caption{
      .name = std::string(trimmed(chartName)),
      .date = dateText(form),
      .time = timeText(form),
      .place = placeText.empty() ? coordinatesText(form, reading) : std::string(placeText),
      .zone = zoneText(form),
      .extras = {},
  };
}

}  // namespace captions
