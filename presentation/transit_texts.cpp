#include "presentation/transit_texts.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/Chart_2014.h"
#include "presentation/shown_chart.h"
#include "presentation/transit_time.h"

namespace transits {
namespace {

constexpr std::string_view kRetrograde = "\u211E";
constexpr std::string_view kDot = " \u00B7 ";

UtcMinute local(double jdUt, int offsetMinutes) { return utcOf(jdUt + offsetMinutes / 1440.0); }

std::string bodyName(int body) {
  return std::string(Chart_2014::numePlanete[static_cast<std::size_t>(body)]);
}

}  // namespace

std::string_view natalPointName(int id) {
  if (id == kAscendantId) return "Ascendant";
  if (id == kMidheavenId) return "Midheaven";
  if (id >= kFirstPointId && id < kFirstPointId + kChartPoints)
    return kPointNames[static_cast<std::size_t>(id - kFirstPointId)];
  return Chart_2014::numePlanete[static_cast<std::size_t>(id)];
}

std::string_view aspectSymbol(int aspect) {
  // trine, opposite, square, sextile, conjunct
  constexpr std::array<std::string_view, 5> kSymbols = {"\u25B3", "\u260D", "\u25A1", "\u2736",
                                                        "\u260C"};
  return kSymbols[static_cast<std::size_t>(aspect)];
}

std::string transitName(int body, int aspect, int natal) {
  return bodyName(body) + ' ' + std::string(aspectSymbol(aspect)) + ' ' +
         std::string(natalPointName(natal));
}

std::string orbText(double orbDeg) {
  const int minutes = static_cast<int>(std::floor(orbDeg * 60 + 1e-9));
  char text[24];
  std::snprintf(text, sizeof text, "%d\u00B0%02d'", minutes / 60, minutes % 60);
  return text;
}

std::string dayText(double jdUt, int offsetMinutes, bool withYear,
                    const dates::DateStyle& style) {
  const UtcMinute at = local(jdUt, offsetMinutes);
  const std::string year = std::to_string(at.year);
  return dates::dateText(style, std::to_string(at.day), at.month, {},
                         withYear ? std::optional<std::string_view>(year) : std::nullopt);
}

std::string momentShown(double jdUt, int offsetMinutes, const dates::DateStyle& style) {
  // As a clock shows it: the minute begun, not the nearest.
  const double minute = std::floor(jdUt * 1440 + 1e-6) / 1440;
  const UtcMinute at = local(minute, offsetMinutes);
  return dayText(minute, offsetMinutes, true, style) + ", " +
         dates::timeText(style, at.hour, at.minute);
}

std::string inOrbLine(const TransitInOrb& transit, const TransitSpan& span, double nowJd,
                      int offsetMinutes, const dates::DateStyle& style) {
  std::string line = transitName(transit.body, transit.aspect, transit.natal);
  line += kDot;
  line += orbText(transit.orbDeg);
  line += kDot;
  line += transit.applying ? "applying" : "separating";
  const ExactPass* shown = nullptr;
  for (const ExactPass& pass : span.exact) {
    shown = &pass;
    if (pass.jdUt >= nowJd) break;
  }
  if (shown) {
    line += kDot;
    line += shown->jdUt >= nowJd ? "exact " : "was exact ";
    line += dayText(shown->jdUt, offsetMinutes, true, style);
  }
  return line;
}

std::string spanLine(const TransitSpan& span, int offsetMinutes,
                     const dates::DateStyle& style) {
  const auto end = [&](double jd, bool withYear) {
    return std::isnan(jd) ? std::string("\u2026") : dayText(jd, offsetMinutes, withYear, style);
  };
  const bool sameYear = !std::isnan(span.entersJd) && !std::isnan(span.leavesJd) &&
                        local(span.entersJd, offsetMinutes).year ==
                            local(span.leavesJd, offsetMinutes).year;
  std::string line =
      "in orb " + end(span.entersJd, !sameYear) + " \u2013 " + end(span.leavesJd, true);
  if (span.exact.size() > 1) {
    line += kDot;
    line += "exact ";
    for (std::size_t i = 0; i < span.exact.size(); ++i) {
      if (i) line += ", ";
      const bool lastOfYear =
          i + 1 == span.exact.size() || local(span.exact[i + 1].jdUt, offsetMinutes).year !=
                                            local(span.exact[i].jdUt, offsetMinutes).year;
      line += dayText(span.exact[i].jdUt, offsetMinutes, lastOfYear, style);
      if (span.exact[i].retrograde) line += ' ' + std::string(kRetrograde);
    }
  }
  return line;
}

YearRow yearRow(const TransitEvent& event, int offsetMinutes, const dates::DateStyle& style) {
  YearRow row{dayText(event.jdUt, offsetMinutes, true, style), {},
              event.kind == EventKind::Station};
  if (row.station) {
    row.what = bodyName(event.body) + (event.retrograde ? " turns retrograde" : " turns direct");
    return row;
  }
  row.what = transitName(event.body, event.aspect, event.natal);
  switch (event.kind) {
    case EventKind::Enters: row.what += " enters orb"; break;
    case EventKind::Exact: row.what += " exact"; break;
    case EventKind::Leaves: row.what += " leaves orb"; break;
    case EventKind::Station: break;
  }
  if (event.retrograde) row.what += ' ' + std::string(kRetrograde);
  return row;
}

}  // namespace transits
