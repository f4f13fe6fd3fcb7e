/*
 * Turns the birth form's raw texts into the wording of exported documents: a list of labelled
 * facts, a one-line title and a file name stem. birthFacts and chartTitle share the helpers that
 * read and format a date, time or offset, which give "?" for a text that does not read, so one bad
 * field leaves the others standing. exportFileStem works apart from them: it checks the date
 * itself and leaves it out when it does not pass.
 */
#include "shell/birth_facts.h"

#include <cmath>
#include <cstdio>

#include "common/numbers.h"
#include "common/offset_text.h"
#include "presentation/chart_input.h"
#include "shell/form_labels.h"

namespace form {

namespace {

constexpr std::string_view kUnread = "?";

FormTexts texts(const BirthRecord& r) {
  return {r.year, r.month, r.day, r.hour, r.minute, r.zone, r.daylight, r.lat, r.lng};
}

std::string dateText(const BirthRecord& r) {
  const auto y = numbers::readInteger(r.year), m = numbers::readInteger(r.month),
             d = numbers::readInteger(r.day);
  // The year needs only to read as an integer here, while exportFileStem also limits its range.
  // The label is built from the original texts, so these checks must come first.
  if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31) return std::string(kUnread);
  return dateLabelFromFields(r.month, r.day, r.year);
}

std::string timeText(const BirthRecord& r) {
  const auto h = numbers::readInteger(r.hour), m = numbers::readInteger(r.minute);
  if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59) return std::string(kUnread);
  return timeLabelFromFields(r.hour, r.minute);
}

// An offset field as the clock reads it, or "?" when it does not read as a number.
std::string offsetField(std::string_view text) {
  const double hours = numbers::readReal(text);
  return std::isfinite(hours) ? offsetText(hours) : std::string(kUnread);
}

// 44°25' N, or 44° N in whole degrees: the place as the chart counts it.
std::string counted(int deg, int min, bool negative, char positive, char negativeLetter,
                    bool exact) {
  std::string text = std::to_string(deg) + "°";
  if (exact) {
    char minutes[8];
    // Padded to two digits, so 5 minutes of arc shows as 05'.
    std::snprintf(minutes, sizeof minutes, "%02d'", min);
    text += minutes;
  }
  return text + ' ' + (negative ? negativeLetter : positive);
}

// The caller has already built countedText by the time the number is checked, so for a field that
// does not read it is dropped here and only "?" shows.
std::string coordinate(std::string_view given, const std::string& countedText) {
  const double value = numbers::readReal(given);
  if (!std::isfinite(value)) return std::string(kUnread);
  return numbers::writeNumber(value) + ", counted as " + countedText;
}

}  // namespace

std::vector<Fact> birthFacts(const BirthRecord& r) {
  // The counted degrees and minutes come from the same texts and place reading the record holds,
  // not from rounding the numbers again here.
  const ChartArgs args = chartArgsFromForm(
      texts(r), r.exactPlace ? PlaceReading::Exact : PlaceReading::WholeDegrees);
  // Compared below with the literal "+0:00" to show "none", so that literal must follow any change
  // to the format offsetText gives.
  const std::string daylight = offsetField(r.daylight);
  return {
      {"Date", dateText(r)},
      {"Time", timeText(r) + (timeText(r) == kUnread ? "" : ", local clock time")},
      {"Place", r.place.empty() ? "not named" : r.place},
      {"Latitude", coordinate(r.lat, counted(args.latDeg, args.latMin, args.south, 'N', 'S',
                                             r.exactPlace))},
      {"Longitude", coordinate(r.lng, counted(args.lngDeg, args.lngMin, args.west, 'E', 'W',
                                              r.exactPlace))},
      {"Zone", offsetField(r.zone) == kUnread ? std::string(kUnread) : "UTC" + offsetField(r.zone)},
      {"Daylight saving", daylight == "+0:00" ? "none" : daylight},
      {"Place reading", r.exactPlace ? "the exact birthplace, to the minute of arc"
                                     : "whole degrees of latitude and longitude"},
  };
}

std::string chartTitle(const BirthRecord& r) {
  std::string title;
  if (!r.name.empty()) title += r.name + " - ";
  title += dateText(r) + ", " + timeText(r);
  if (!r.place.empty()) title += " - " + r.place;
  const std::string zone = offsetField(r.zone);
  // A zone that does not read stays a bare "?", without "UTC" before it.
  return title + " - " + (zone == kUnread ? zone : "UTC" + zone);
}

std::string exportFileStem(const BirthRecord& r) {
  std::string stem = r.name.empty() ? std::string("Chart") : r.name;
  const auto y = numbers::readInteger(r.year), m = numbers::readInteger(r.month),
             d = numbers::readInteger(r.day);
  // Limiting the year to 1..9999 keeps it at four digits, so the space, the ten characters of the
  // date and the terminator take 12 of the 16 bytes.
  if (y && m && d && *y >= 1 && *y <= 9999 && *m >= 1 && *m <= 12 && *d >= 1 && *d <= 31) {
    char date[16];
    std::snprintf(date, sizeof date, " %04d-%02d-%02d", int(*y), int(*m), int(*d));
    stem += date;
  }
  for (char& c : stem) {
    // Where char is signed, the bytes of a UTF-8 letter beyond ASCII are negative and would pass
    // the test for control characters; as unsigned they are kept.
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
      c = '-';
  }
  // No hidden file, and no name a folder trims.
  while (!stem.empty() && (stem.front() == '.' || stem.front() == ' ')) stem.erase(0, 1);
  while (!stem.empty() && (stem.back() == '.' || stem.back() == ' ')) stem.pop_back();
  // A name of "..." with no valid date is trimmed to nothing and becomes "Chart"; with a date it
  // becomes "1975-03-05".
  return stem.empty() ? "Chart" : stem;
}

}  // namespace form
