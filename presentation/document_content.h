// What the printed chart says, as plain texts: built by the shell from the form (so the tool and
// the app print the same), laid out by chart_document.h.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct ChartDocument {
  std::string title;                                        // the chart's one-line name
  std::vector<std::pair<std::string, std::string>> facts;  // the birth data: label, value
  std::string readingMarkup;  // the full reading as the More screen shows it
  std::string credits;        // the data credits, a paragraph to a line
};
