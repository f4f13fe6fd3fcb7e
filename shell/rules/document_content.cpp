#include "shell/rules/document_content.h"

#include "presentation/reading_texts.h"
#include "shell/rules/data_credits.h"
#include "texts/Personality.h"

namespace form {

namespace {

// The document draws the symbols too, so it credits their font beside the data.
constexpr char kSymbolsCredit[] =
    "Symbols: drawn from Noto Sans Symbols Bold, (c) Google, under the SIL Open Font License 1.1.";

}  // namespace

ChartDocument chartDocument(const BirthRecord& record, const ChartTables& chart) {
  static const bool filled = [] {
    if (Personality::dataR[0].empty()) Personality::Init();
    return true;
  }();
  (void)filled;
  ChartDocument document;
  document.title = chartTitle(record);
  for (Fact& fact : birthFacts(record)) {
    document.facts.emplace_back(std::move(fact.label), std::move(fact.value));
  }
  document.readingMarkup = readings::fullReading(chart.ascendant(), chart.pozPl, chart.plInCasa);
  document.credits = dataCredits() + "\n" + kSymbolsCredit;
  return document;
}

}  // namespace form
