// The birth data of a chart as a document states it, and the names its exported files take.
// Built from the form's texts, as the chart itself is, so the two cannot disagree; a field that
// does not read shows as "?".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace form {

// The form's ten texts, the place text and how the place was counted.
struct BirthRecord {
  std::string name;  // the chart file's name; empty when none was loaded or saved
  std::string year, month, day, hour, minute;
  std::string zone, daylight, lat, lng;
  std::string place;        // the place as typed or found; empty when none
  bool exactPlace = false;  // the exact birthplace: minutes of arc counted too
};

struct Fact {
  std::string label, value;
};

// Date, time, place, latitude and longitude as given and as counted, zone, daylight saving,
// and the place reading, in that order.
std::vector<Fact> birthFacts(const BirthRecord& record);

// One line naming the chart: "Anna - March 5, 1975, 7:05 PM - New York - UTC-5:00"; the name
// and the place only when there are.
std::string chartTitle(const BirthRecord& record);

// A file name without its extension, after the chart's name and date: "Anna 1975-03-05", or
// "Chart 1975-03-05" without a name. Characters a folder may refuse become "-".
std::string exportFileStem(const BirthRecord& record);

}  // namespace form
