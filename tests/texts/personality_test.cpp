// Shape and indexing of the tables after Init.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "texts/Personality.h"
#include "tools/textstats/text_stats.h"

namespace {

using namespace texts;

class PersonalityTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Personality::Init(); }
};

std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out.append(out.empty() ? "" : ", ").append(n);
  return out;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The aspect cells that exist and hold no text.
struct AspectCell {
  Body lower;
  AspectType type;
  Body higher;
};
constexpr AspectCell kEmptyAspects[] = {
    {A, trine, C},    {A, trine, D},  {A, opposite, C}, {A, opposite, D}, {C, opposite, D},
    {A, square, C},   {A, square, D}, {B, square, H},   {A, sextile, C},
};

bool IsListedEmpty(int lower, int type, int higher) {
  return std::any_of(std::begin(kEmptyAspects), std::end(kEmptyAspects), [&](AspectCell c) {
    return c.lower == lower && c.type == type && c.higher == higher;
  });
}

std::string AspectName(int lower, int type, int higher) {
  return "dataAsp[" + std::string(textstats::kBodyNames[lower]) + "][" +
         std::string(textstats::kAspectNames[type]) + "][" +
         std::string(textstats::kBodyNames[higher]) + "]";
}

TEST_F(PersonalityTest, EveryCellOutsideTheAspectTableHoldsAText) {
  for (std::string_view table :
       {"dataRising", "dataR", "dataPlanet", "dataHouse", "dataPS", "dataPH", "dataNodeSign",
        "dataNodeHouse", "dataLilithSign", "dataLilithHouse", "dataAspectType", "dataChironSign",
        "dataChironHouse", "dataFortuneSign", "dataFortuneHouse", "dataVertexSign",
        "dataTransit"}) {
    std::vector<std::string> empty;
    std::size_t cells = 0;
    for (const auto& cell : textstats::AllCells()) {
      if (cell.table != table) continue;
      ++cells;
      if (cell.text.empty()) empty.push_back(cell.name);
    }
    EXPECT_GT(cells, 0u) << table << " lists no cells";
    EXPECT_TRUE(empty.empty()) << table << ": " << empty.size() << " of " << cells
                               << " cells are empty: " << Join(empty);
  }
}

TEST_F(PersonalityTest, AspectCellsExistForLowerBodyFirstAndNineAreEmpty) {
  std::vector<std::string> missing, wronglyEmpty, wronglyFilled, stray;
  for (int lo = 0; lo < Personality::kBodies; ++lo) {
    for (int t = 0; t < Personality::kAspectTypes; ++t) {
      for (int hi = 0; hi < Personality::kBodies; ++hi) {
        const auto& cell = Personality::dataAsp[lo][t][hi];
        const std::string name = AspectName(lo, t, hi);
        if (lo >= hi) {
          if (cell) stray.push_back(name);
        } else if (!cell) {
          missing.push_back(name);
        } else if (IsListedEmpty(lo, t, hi)) {
          if (!cell->empty()) wronglyFilled.push_back(name);
        } else if (cell->empty()) {
          wronglyEmpty.push_back(name);
        }
      }
    }
  }
  EXPECT_TRUE(missing.empty()) << "absent, should hold a text: " << Join(missing);
  EXPECT_TRUE(wronglyEmpty.empty()) << "empty, should hold a text: " << Join(wronglyEmpty);
  EXPECT_TRUE(wronglyFilled.empty()) << "should hold the empty text: " << Join(wronglyFilled);
  EXPECT_TRUE(stray.empty()) << "higher body first or same body twice, should be absent: "
                             << Join(stray);
}

TEST_F(PersonalityTest, SunMoonTrineIsFoundUnderTheSunFirst) {
  ASSERT_TRUE(Personality::dataAsp[A][trine][B].has_value());
  EXPECT_FALSE(Personality::dataAsp[A][trine][B]->empty());
  EXPECT_FALSE(Personality::dataAsp[B][trine][A].has_value());
}

TEST_F(PersonalityTest, MoonSquareUranusExistsWithTheEmptyText) {
  ASSERT_TRUE(Personality::dataAsp[B][square][H].has_value());
  EXPECT_EQ(*Personality::dataAsp[B][square][H], "");
}

// Each house text names its own house and field of life, so a shifted index shows.
TEST_F(PersonalityTest, HouseTextsSitAtHouseMinusOne) {
  struct Case {
    int house;
    std::string_view ordinal;
    std::string_view field;
  };
  constexpr Case kCases[] = {
      {1, "first house", "self"},         {2, "second house", "possessions"},
      {3, "third house", "communication"}, {4, "fourth house", "home"},
      {5, "fifth house", "pleasure"},     {6, "sixth house", "health"},
      {7, "seventh house", "partnership"}, {8, "eighth house", "transformation"},
      {9, "ninth house", "higher learning"}, {10, "tenth house", "career"},
      {11, "eleventh house", "friend"},   {12, "twelfth house", "secret"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE("house " + std::to_string(c.house));
    const std::string text = Lower(Personality::dataHouse[c.house - 1]);
    EXPECT_TRUE(text.find(c.ordinal) != std::string::npos) << "no \"" << c.ordinal << "\" in "
                                                           << text;
    EXPECT_TRUE(text.find(c.field) != std::string::npos) << "no \"" << c.field << "\" in "
                                                         << text;
  }
}

// Each North Node text names the South Node's place, the opposite sign or house, so a shifted
// index (or a text filed under its South Node's place) shows.
TEST_F(PersonalityTest, NodeTextsNameTheOppositeSignAndHouseOfTheSouthNode) {
  constexpr std::string_view kOrdinals[] = {"first",   "second",   "third",   "fourth",
                                            "fifth",   "sixth",    "seventh", "eighth",
                                            "ninth",   "tenth",    "eleventh", "twelfth"};
  for (int s = 0; s < Personality::kSigns; ++s) {
    const std::string south = "South Node in " + std::string(textstats::kSignNames[(s + 6) % 12]);
    EXPECT_NE(Personality::dataNodeSign[s].find(south), std::string::npos)
        << textstats::kSignNames[s] << ": no \"" << south << "\"";
  }
  for (int h = 0; h < Personality::kHouses; ++h) {
    const std::string south = std::string(kOrdinals[(h + 6) % 12]) + " house";
    EXPECT_NE(Personality::dataNodeHouse[h].find(south), std::string::npos)
        << "house " << h + 1 << ": no \"" << south << "\"";
  }
}

// Each transit text names the transiting body and the natal point it touches, so a text filed
// under another body or point shows.
TEST_F(PersonalityTest, TransitTextsNameTheirTransitingBodyAndNatalPoint) {
  std::vector<std::string> misfiled;
  for (int t = 0; t < Personality::kBodies; ++t) {
    for (int n = 0; n < Personality::kNatalPoints; ++n) {
      for (int c = 0; c < Personality::kContacts; ++c) {
        const std::string text = Lower(Personality::dataTransit[t][n][c]);
        if (text.empty()) continue;
        const std::string body = Lower(std::string(textstats::kBodyNames[t]));
        const std::string natal = Lower(std::string(textstats::kNatalNames[n]));
        if (text.find(body) == std::string::npos || text.find(natal) == std::string::npos) {
          misfiled.push_back(std::string(textstats::kBodyNames[t]) + " to " +
                             std::string(textstats::kNatalNames[n]) + ", " +
                             std::string(textstats::kContactNames[c]));
        }
      }
    }
  }
  EXPECT_TRUE(misfiled.empty()) << "texts that do not name their bodies: " << Join(misfiled);
}

TEST_F(PersonalityTest, TheMoonHasNoTransitTexts) {
  for (const auto& byContact : Personality::dataTransit[B]) {
    for (const auto& text : byContact) EXPECT_TRUE(text.empty());
  }
}

// Every existing cell by name; an absent aspect cell has no entry.
std::map<std::string, std::string> Snapshot() {
  std::map<std::string, std::string> cells;
  for (const auto& cell : textstats::AllCells()) cells.emplace(cell.name, cell.text);
  return cells;
}

TEST_F(PersonalityTest, InitAgainResetsEveryTableToTheSameContent) {
  const auto before = Snapshot();

  // Leave traces that a second run must clear rather than keep or add to.
  Personality::dataR[Leo] = "changed.";
  Personality::dataPlanet[J].clear();
  Personality::dataHouse[11].clear();
  Personality::dataPS[J][Pisces] += " more.";
  Personality::dataPH[A][0] = "changed.";
  Personality::dataAsp[B][trine][A] = "stray.";
  Personality::dataAsp[A][trine][B].reset();
  Personality::dataAsp[B][square][H] = "filled.";
  Personality::dataNodeSign[Leo] = "changed.";
  Personality::dataLilithHouse[0].clear();
  Personality::dataAspectType[square] = "changed.";
  Personality::dataChironHouse[5].clear();
  Personality::dataVertexSign[Virgo] = "changed.";
  Personality::dataTransit[A][MC][tense].clear();
  Personality::dataTransit[B][A][conjunction] = "stray.";

  Personality::Init();

  EXPECT_TRUE(Personality::dataTransit[B][A][conjunction].empty()) << "the Moon's row, unlisted";
  const auto after = Snapshot();
  std::vector<std::string> differ;
  for (const auto& [name, text] : before) {
    const auto it = after.find(name);
    if (it == after.end() || it->second != text) differ.push_back(name);
  }
  for (const auto& [name, text] : after) {
    if (!before.contains(name)) differ.push_back(name + " (new)");
  }
  EXPECT_TRUE(differ.empty()) << "changed by a second Init: " << Join(differ);
}

}  // namespace
