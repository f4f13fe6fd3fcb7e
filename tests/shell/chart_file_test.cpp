/*
 * Covers the one-line text form of a chart and the rules for its file names. Ten values, ordered
 * like kKeys, are joined by line into key=value pairs; splitPairs cuts such a text at its
 * ampersands, and decodeVars picks one value out by its key. Nothing is escaped, so the tests also
 * fix what comes back from a value that holds a separator. nameOffered takes a name from a path,
 * and isPlainName accepts or refuses a name.
 */
#include "shell/chart_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using chartfile::decodeVars;
using chartfile::splitPairs;

const chartfile::Values kNewYork = {"1975", "3", "5", "19", "5", "-5", "1", "40.7", "-74",
                                    "New York"};

TEST(ChartFile, LineHoldsTheTenPairsInOrderWithoutEscapingOrLineEnd) {
  EXPECT_EQ(chartfile::line(kNewYork),
            "year=1975&month=3&day=5&hour=19&minute=5&zone=-5&daylight=1&lat=40.7&long=-74&"
            "city=New York");
  chartfile::Values odd = kNewYork;
  odd[9] = "Zürich %20 \"x\"";
  EXPECT_TRUE(chartfile::line(odd).ends_with("&city=Zürich %20 \"x\""));
}

TEST(ChartFile, EveryFieldComesBackUnlessItHoldsAnAmpersandOrEquals) {
  const std::vector<std::string> pairs = splitPairs(chartfile::line(kNewYork));
  for (std::size_t k = 0; k < chartfile::kKeys.size(); ++k) {
    SCOPED_TRACE(chartfile::kKeys[k]);
    // The key must be followed directly by "=", so "day" is not found in "daylight=1"; none of the
    // ten keys ends in another one.
    EXPECT_EQ(decodeVars(pairs, chartfile::kKeys[k]), kNewYork[k]);
  }

  struct Case {
    std::string city;
    std::optional<std::string> back;
  };
  // The first city is written as "city=Dubrovnik & Cavtat" and splits into "city=Dubrovnik " and "
  // Cavtat", and the second piece has no key to be found by. The empty city comes back as an empty
  // string, not as nullopt.
  const Case cases[] = {
      {"Dubrovnik & Cavtat", "Dubrovnik "},  // cut just before the "&"
      {"a=b=c", "c"},                        // the text behind the last "="
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.city);
    chartfile::Values values = kNewYork;
    values[9] = c.city;
    const std::vector<std::string> back = splitPairs(chartfile::line(values));
    EXPECT_EQ(decodeVars(back, "city"), c.back);
    // The city is the last pair, so a separator typed into it leaves the fields before it whole.
    EXPECT_EQ(decodeVars(back, "long"), "-74");
  }
}

TEST(ChartFile, DecodeVarsTakesTheFirstPairHoldingKeyEqualsAnywhere) {
  struct Case {
    const char* what;
    std::string text;
    std::string key;
    std::optional<std::string> want;
  };
  // nullopt means that no pair holds the key with its "=". "xlat=7" does hold "lat=", so it wins
  // over the later "lat=8"; "city=year" holds no "year=", so it is passed over.
  const Case cases[] = {
      {"another order", "city=Rome&lat=41.9&year=1990", "year", "1990"},
      {"missing key", "year=1990&month=2", "city", std::nullopt},
      {"pair without =", "year&month=2", "year", std::nullopt},
      {"first of two", "zone=1&zone=2", "zone", "1"},
      {"inside another pair", "xlat=7&lat=8", "lat", "7"},
      {"after the last =", "lat=1=2=3", "lat", "3"},
      {"empty value", "minute=&hour=4", "minute", ""},
      {"key only as a value", "city=year&year=5", "year", "5"},
      {"empty text", "", "year", std::nullopt},
      {"line end kept in the value", "year=1975\n", "year", "1975\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(decodeVars(splitPairs(c.text), c.key), c.want);
  }
}

// There is one piece more than there are ampersands, empty ones included, so even an empty text
// gives one piece.
TEST(ChartFile, SplitCutsAtEveryAmpersand) {
  EXPECT_EQ(splitPairs(""), std::vector<std::string>{""});
  EXPECT_EQ(splitPairs("a&&b&"), (std::vector<std::string>{"a", "", "b", ""}));
  // The length is passed because a plain literal would end at the NUL.
  EXPECT_EQ(splitPairs(std::string("a\0b&c", 5)),
            (std::vector<std::string>{std::string("a\0b", 3), "c"}));
}

TEST(ChartFile, NameOfferedIsThePathsLastPartUpToItsFirstDot) {
  struct Case {
    const char* path;
    const char* name;
  };
  // Dots in folder names do not count: "x.y" is cut away with the path before the first dot of
  // "b.c" is looked for.
  const Case cases[] = {
      {"/home/ann/Documents/tarnwick/data/mum.dat", "mum"},
      {"/docs/tarnwick/data/a.b.dat", "a"},
      {"C:\\Users\\ann\\Documents\\tarnwick\\data\\dad.dat", "dad"},
      {"/docs/tarnwick/data/notes.txt", "notes"},
      {"/docs/tarnwick/data/old", "old"},  // a folder
      {"/docs/tarnwick/data/.hidden", ""},
      {"/odd\\dir/x.y/b.c", "b"},  // the last "/" after the last "\"
      {"mum.dat", "mum"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(chartfile::nameOffered(c.path), c.name);
  }
}

TEST(ChartFile, PlainNamesOnly) {
  struct Case {
    std::u16string name;
    bool plain;
  };
  // Only the exact names "." and ".." are refused for their dots; "..." passes. Surrogates must
  // come in pairs, high before low.
  const Case cases[] = {
      {u"mum", true},
      {u"a.b", true},
      {u"Zürich 1975", true},
      {u"\U0001F319 moon", true},  // a surrogate pair
      {u"...", true},
      {u"", false},
      {u".", false},
      {u"..", false},
      {u"a/b", false},
      {u"a\\b", false},
      {u"/", false},
      {std::u16string(u"a\0b", 3), false},
      {u"line\nbreak", false},
      {u"tab\t", false},
      {u"del\x7F", false},
      {u"c1\x85", false},
      {u"lone \xD800 high", false},
      {u"lone \xDC00 low", false},
      {u"end \xD83D", false},
  };
  for (const Case& c : cases) {
    // Traced as code unit numbers, since control characters and lone surrogates would not print
    // legibly.
    SCOPED_TRACE(testing::PrintToString(std::vector<int>(c.name.begin(), c.name.end())));
    EXPECT_EQ(chartfile::isPlainName(c.name), c.plain);
  }
}

}  // namespace
