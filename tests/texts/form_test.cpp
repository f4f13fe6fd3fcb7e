// The form of every text: characters, paragraph shape, lengths and sentence counts per table,
// the weight of the Sun and Moon rows, and no sentence standing in two cells.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "texts/Personality.h"
#include "tools/textstats/text_stats.h"

namespace {

using textstats::Cell;

class FormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Personality::Init();
    cells_ = new std::vector<Cell>(textstats::AllCells());
  }
  static void TearDownTestSuite() {
    delete cells_;
    cells_ = nullptr;
  }
  static const std::vector<Cell>& Cells() { return *cells_; }

  static std::vector<Cell>* cells_;
};
std::vector<Cell>* FormTest::cells_ = nullptr;

constexpr std::string_view kRightQuote = "\xE2\x80\x99";

bool Allowed(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view(" .,;'-()/").find(c) != std::string_view::npos;
}

// Empty when the text is sound, else what is wrong with it.
std::string FormFault(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, kRightQuote.size()) == kRightQuote) {
      i += kRightQuote.size() - 1;
      continue;
    }
    if (!Allowed(text[i])) {
      const auto byte = static_cast<unsigned char>(text[i]);
      return "character " + (byte >= 0x20 && byte < 0x7F ? "'" + std::string(1, text[i]) + "'"
                                                          : "byte " + std::to_string(byte)) +
             " at " + std::to_string(i);
    }
  }
  if (text.front() == ' ' || text.back() == ' ') return "blank at an end";
  if (text.find("  ") != std::string_view::npos) return "two blanks in a row";
  if (text.back() != '.') return "does not end with a full stop";
  return {};
}

TEST_F(FormTest, EveryTextIsOneParagraphOfTheAllowedCharacters) {
  std::vector<std::string> faults;
  for (const Cell& c : Cells()) {
    if (c.text.empty()) continue;
    if (std::string fault = FormFault(c.text); !fault.empty()) {
      faults.push_back(c.name + ": " + fault);
    }
  }
  std::string list;
  for (const auto& f : faults) list += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " texts out of form:" << list;
}

TEST_F(FormTest, LengthsAndSentenceCountsStayInEachTablesBounds) {
  struct Bounds {
    std::string_view table;
    std::size_t shortest, longest;
    double median;
    std::size_t fewestSentences, mostSentences;
  };
  constexpr Bounds kBounds[] = {
      {"dataRising", 285, 285, 285, 3, 3}, {"dataR", 444, 1783, 1070, 11, 24},
      {"dataPlanet", 59, 90, 70, 1, 1},    {"dataHouse", 236, 383, 300, 3, 6},
      {"dataPS", 154, 2307, 390, 2, 36},   {"dataPH", 157, 463, 280, 3, 8},
      {"dataAsp", 29, 178, 100, 1, 4},
      {"dataNodeSign", 330, 480, 390, 3, 6},  {"dataNodeHouse", 230, 340, 280, 3, 6},
      {"dataLilithSign", 330, 480, 390, 3, 6}, {"dataLilithHouse", 230, 340, 280, 3, 6},
      {"dataAspectType", 300, 420, 340, 3, 4},
      {"dataChironSign", 330, 480, 390, 3, 6}, {"dataChironHouse", 230, 340, 280, 3, 6},
      {"dataFortuneSign", 330, 480, 390, 3, 6}, {"dataFortuneHouse", 230, 340, 280, 3, 6},
      {"dataVertexSign", 330, 480, 390, 3, 6},  {"dataTransit", 230, 460, 330, 3, 6},
  };
  for (const Bounds& b : kBounds) {
    SCOPED_TRACE(std::string(b.table));
    std::vector<std::size_t> lengths;
    std::string outside;
    for (const Cell& c : Cells()) {
      if (c.table != b.table || c.text.empty()) continue;
      const std::size_t length = textstats::CodePoints(c.text);
      const std::size_t sentences = textstats::Sentences(c.text).size();
      lengths.push_back(length);
      if (length < b.shortest || length > b.longest || sentences < b.fewestSentences ||
          sentences > b.mostSentences) {
        outside += "\n  " + c.name + ": " + std::to_string(length) + " characters, " +
                   std::to_string(sentences) + " sentences";
      }
    }
    ASSERT_FALSE(lengths.empty()) << "no texts";
    EXPECT_TRUE(outside.empty()) << "outside " << b.shortest << " to " << b.longest
                                 << " characters or " << b.fewestSentences << " to "
                                 << b.mostSentences << " sentences:" << outside;
    const double median = textstats::Summarise(lengths).median;
    EXPECT_NEAR(median, b.median, 0.15 * b.median) << "median length";
  }
}

TEST_F(FormTest, SunRowOfBodyInSignIsLongestOnAverageThenTheMoon) {
  std::vector<double> averages;
  std::size_t sunShortest = 0;
  for (std::string_view body : textstats::kBodyNames) {
    const std::string prefix = "dataPS[" + std::string(body) + "]";
    std::vector<std::size_t> lengths;
    for (const Cell& c : Cells()) {
      if (c.name.starts_with(prefix) && !c.text.empty()) {
        lengths.push_back(textstats::CodePoints(c.text));
      }
    }
    const auto summary = textstats::Summarise(lengths);
    if (averages.empty()) sunShortest = summary.shortest;
    averages.push_back(summary.average);
  }
  EXPECT_GE(sunShortest, 323u) << "shortest text of the Sun row";
  EXPECT_GT(averages[0], averages[1]) << "the Sun row must be longer on average than the Moon's";
  for (std::size_t b = 2; b < averages.size(); ++b) {
    SCOPED_TRACE(std::string(textstats::kBodyNames[b]) + " row");
    EXPECT_GT(averages[1], averages[b]) << "the Moon row must come second";
    EXPECT_GE(averages[b], 250.0);
    EXPECT_LE(averages[b], 520.0);
  }
}

TEST_F(FormTest, NoSentenceOfEightWordsStandsInTwoCells) {
  std::string list;
  const auto shared = textstats::SharedSentences(Cells(), 8);
  for (const auto& s : shared) {
    list += "\n  \"" + s.text + "\" in";
    for (const auto& name : s.cells) list += " " + name;
  }
  EXPECT_TRUE(shared.empty()) << shared.size() << " sentences stand in more than one cell:"
                              << list;
}

}  // namespace
