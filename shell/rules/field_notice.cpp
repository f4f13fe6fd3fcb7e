#include "shell/rules/field_notice.h"

#include <array>
#include <cmath>
#include <string_view>

#include "common/numbers.h"
#include "shell/rules/value_checks.h"

namespace form {
namespace {

struct Field {
  Quantity quantity;
  std::string_view name;
  std::string_view text;
};

// The text as typed, in quotes, cut short when long.
std::string quoted(std::string_view text) {
  constexpr std::size_t kLongest = 16;
  if (text.size() <= kLongest) return "'" + std::string(text) + "'";
  std::size_t cut = kLongest;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8
  return "'" + std::string(text.substr(0, cut)) + "\u2026'";
}

// Where a longitude beyond half a turn lands: the engine turns it round the globe.
std::string longitudeTurnedRound(const ChartArgs& args, PlaceReading reading) {
  const double east = (args.west ? -1 : 1) * (double(args.lngDeg) + args.lngMin / 60.0);
  const double turned = east - 360 * std::round(east / 360);
  const double magnitude = std::fabs(turned);
  const int deg = int(magnitude);
  const int min = int(std::lround((magnitude - deg) * 60));
  return coordinateText(deg, min, turned < 0 ? 'W' : 'E', reading);
}

std::string noticeOf(const Field& field, const ChartArgs& args, PlaceReading reading) {
  const std::string name(field.name);
  if (problemOf(field.quantity, field.text) == Problem::NotANumber) {
    const std::string what =
        field.text.empty() ? name + " is empty" : name + " " + quoted(field.text) + " is not a number";
    switch (field.quantity) {
      case Quantity::Zone:
      case Quantity::Daylight:
        return what + ", so no sign can be found";
      case Quantity::Latitude:
        return what + ", so the chart is drawn for the equator";
      case Quantity::Longitude:
        return what + ", so the chart is drawn for Greenwich's meridian";
    }
  }
  const std::string what = name + " " + numbers::writeNumber(numbers::readTypedReal(field.text)) +
                           " is beyond " + std::string(rangeText(field.quantity));
  switch (field.quantity) {
    case Quantity::Zone:
    case Quantity::Daylight:
      return what + ", so the chart's moment is more than a day from the clock's";
    case Quantity::Latitude:
      return what + ", so no house can be found";
    case Quantity::Longitude:
      break;
  }
  return what + ", so the chart is drawn for " + longitudeTurnedRound(args, reading);
}

}  // namespace

std::string fieldNotice(const FormTexts& form, PlaceReading reading) {
  const std::array<Field, 4> fields = {{
      {Quantity::Zone, "Zone", form.zone},
      {Quantity::Daylight, "Daylight saving", form.daylight},
      {Quantity::Latitude, "Latitude", form.lat},
      {Quantity::Longitude, "Longitude", form.lng},
  }};
  std::string notice;
  int more = 0;
  for (const Field& field : fields) {
    const Problem problem = problemOf(field.quantity, field.text);
    if (problem != Problem::NotANumber && problem != Problem::OutOfRange) continue;
    if (notice.empty()) {
      notice = noticeOf(field, chartArgsFromForm(form, reading), reading);
    } else {
      ++more;
    }
  }
  if (more > 0)
    notice += " (and " + std::to_string(more) + (more == 1 ? " more field)" : " more fields)");
  return notice;
}

}  // namespace form
