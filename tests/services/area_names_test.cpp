// The words of an area's names kept beside the index: matched as the index matches them, row for
// row, on a small atlas of names that its tokenizer and the folding split or fold differently.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QTemporaryDir>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "services/atlas/area_names.h"
#include "services/atlas/name_fold.h"
#include "tools/atlas/atlas_writer.h"

namespace services {
namespace {

std::vector<NameMatch> matched(const std::string& packed, const std::vector<std::string>& words) {
  std::string list;
  std::vector<NameMatch> found;
  EXPECT_TRUE(unpackAreaNames(packed, 1 << 20, list));
  EXPECT_TRUE(matchAreaNames(list, queryWords(words, true), queryWords(words, false), found));
  return found;
}

TEST(AreaNames, EveryWordInOneNameTheLastOneBegun) {
  const std::string packed = packAreaNames({
      {3, {{0x1000, {"springfield"}}, {0x2001, {"spring", "field"}}}},
      {7, {{0x2000, {"saint", "louis"}}, {0x2001, {"st", "louis"}}, {0x1002, {"Лондон"}}}},
      {9, {{0x2000, {"new", "york"}}, {0x1001, {"york"}}}},
  });
  struct Case {
    std::vector<std::string> words;
    std::vector<std::int64_t> rowids;  // in order
    std::vector<bool> whole;
  };
  const std::int64_t p3 = 3 << 16, p7 = 7 << 16, p9 = 9 << 16;
  const Case cases[] = {
      {{"spr"}, {p3 | 0x1000, p3 | 0x2001}, {false, false}},
      {{"spring"}, {p3 | 0x1000, p3 | 0x2001}, {false, true}},
      {{"field"}, {p3 | 0x2001}, {true}},
      {{"spring", "f"}, {p3 | 0x2001}, {false}},
      // As the index: each word anywhere in the name, the words before the last one whole.
      {{"field", "spr"}, {p3 | 0x2001}, {false}},
      {{"fi", "spring"}, {}, {}},
      // An abbreviation and its long form match each other; "st" being typed also begins others.
      {{"st", "louis"}, {p7 | 0x2000, p7 | 0x2001}, {true, true}},
      {{"saint", "l"}, {p7 | 0x2000, p7 | 0x2001}, {false, false}},
      {{"st"}, {p7 | 0x2000, p7 | 0x2001}, {true, true}},
      // The words of two names of one place are no name.
      {{"new", "york", "york"}, {p9 | 0x2000}, {true}},
      {{"york", "saint"}, {}, {}},
      {{"x"}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.front() + (c.words.size() > 1 ? " " + c.words[1] : ""));
    const auto found = matched(packed, c.words);
    ASSERT_EQ(found.size(), c.rowids.size());
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].rowid, c.rowids[i]);
      EXPECT_EQ(found[i].place, c.rowids[i] >> 16);
      EXPECT_EQ(found[i].whole, c.whole[i]);
    }
  }
}

TEST(AreaNames, UnsoundBytesAreNoList) {
  const std::string packed = packAreaNames({{1, {{0x1000, {"lyon"}}}}, {4, {{0x1000, {"nice"}}}}});
  std::string list;
  EXPECT_FALSE(unpackAreaNames(packed, 3, list)) << "longer than allowed";
  EXPECT_FALSE(unpackAreaNames(packed.substr(0, packed.size() - 2), 1 << 20, list));
  EXPECT_FALSE(unpackAreaNames("\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 1 << 20, list));
  ASSERT_TRUE(unpackAreaNames(packed, 1 << 20, list));
  const auto query = queryWords({"n"}, true);
  std::vector<NameMatch> found;
  for (const std::string& bad : {
           list.substr(0, list.size() - 1),        // a word cut short
           std::string("\x01\x01\x80\x80\x04\x01\x04nice"),  // rowid bits past the place's
           std::string("\x01\x05\x00"),              // more names than bytes
           std::string("\x01\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01"),
       }) {
    found.clear();
    EXPECT_FALSE(matchAreaNames(bad, query, query, found));
  }
  found.clear();
  EXPECT_TRUE(matchAreaNames(list, query, query, found));
  EXPECT_EQ(found.size(), 1u);
}

// The rows that the index's own query gives, and those the kept words give, for the same words.
class AreaNamesOfAnAtlas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Names that the tokenizer and the folding may read differently: marks the folding keeps
    // or drops, letters beyond ASCII inside and at the start of words, digits, ligatures,
    // numerals and scripts with no ASCII at all.
    const std::vector<std::vector<std::string>> names = {
        {"Saint-Étienne", "St-Etienne", "Sankt Étienne"},
        {"L'Aquila", "Aquila degli Abruzzi", "Ľaquila"},
        {"Ƀarrow", "Ɓama", "Ðakovo", "Øster Brønderslev"},
        {"ﬁnsbury", "Ⅻ Apostles", "x²y", "Ǆemal Ǳiri", "İzmir", "Ŀlorca"},
        {"Mount Vernon", "Mt. Vernon", "Ft Worth", "Fort Worth 2", "Ste Foy"},
        {"北京", "Пекин", "Beijing Shi", "Xi'an", "São Paulo do Norte"},
        {"Springfield", "New Springfield", "Spring Field", "field 9"},
    };
    std::vector<atlas::PlaceRow> places;
    for (size_t i = 0; i < names.size(); ++i) {
      atlas::PlaceRow row;
      row.geonameId = static_cast<long long>(i + 1);
      row.name = names[i].front();
      row.asciiName = names[i].front();
      row.alternateNames.assign(names[i].begin() + 1, names[i].end());
      row.countryCode = i % 2 ? "FR" : "US";
      row.admin1 = i % 3 ? "A1" : "B2";
      row.population = static_cast<long long>(1000 * (i + 1));
      row.timezone = "Europe/Paris";
      places.push_back(row);
    }
    path_ = new std::string(dir().filePath("fixture.sqlite").toStdString());
    std::string error;
    ASSERT_TRUE(atlas::writeAtlas(places, {}, {}, *path_, error)) << error;
    for (const auto& place : names)
      for (const std::string& name : place)
        for (const std::string& word : foldedWords(foldName(name))) words_.insert(word);
  }

  static QTemporaryDir& dir() {
    static QTemporaryDir d;
    return d;
  }

  static std::string matchText(const std::vector<QueryWord>& query) {
    std::string out;
    const auto quoted = [](const std::string& w, bool begun) {
      return "\"" + w + "\"" + (begun ? "*" : "");
    };
    for (const QueryWord& q : query) {
      if (!out.empty()) out += " AND ";
      out += q.other.empty() ? quoted(q.word, q.begun)
                             : "(" + quoted(q.word, q.begun) + " OR " +
                                   quoted(q.other, q.otherBegun) + ")";
    }
    return out;
  }

  static std::string* path_;
  static std::set<std::string> words_;
};

std::string* AreaNamesOfAnAtlas::path_ = nullptr;
std::set<std::string> AreaNamesOfAnAtlas::words_;

TEST_F(AreaNamesOfAnAtlas, MatchTheRowsOfTheIndex) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path_->c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::vector<std::string> lists;
  sqlite3_stmt* read = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT names FROM area_names", -1, &read, nullptr), SQLITE_OK);
  while (sqlite3_step(read) == SQLITE_ROW) {
    std::string list;
    ASSERT_TRUE(unpackAreaNames(
        std::string(static_cast<const char*>(sqlite3_column_blob(read, 0)),
                    size_t(sqlite3_column_bytes(read, 0))),
        1 << 20, list));
    lists.push_back(list);
  }
  sqlite3_finalize(read);
  ASSERT_EQ(lists.size(), 4u);

  // Every plain word of the names, its first letters, two words together, and abbreviations.
  std::vector<std::vector<std::string>> texts = {
      {"st"},  {"saint"},         {"mt", "v"},    {"ft", "worth"},       {"ste"}, {"sankt", "e"},
      {"xii"}, {"fi"},            {"st", "s"},    {"st", "st", "saint"}, {"new", "new", "n"},
      {"mount", "mt", "m"},       {"spring", "f"}};
  for (const std::string& word : words_) {
    if (!plainWords({word})) continue;
    for (size_t n = 1; n <= word.size(); ++n) texts.push_back({word.substr(0, n)});
    texts.push_back({word, "s"});
  }
  sqlite3_stmt* index = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rowid FROM names WHERE names MATCH ?1 ORDER BY rowid",
                               -1, &index, nullptr),
            SQLITE_OK);
  const auto rowsOf = [&](const std::string& match) {
    std::vector<std::int64_t> rows;
    sqlite3_reset(index);
    sqlite3_bind_text(index, 1, match.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(index) == SQLITE_ROW) rows.push_back(sqlite3_column_int64(index, 0));
    return rows;
  };
  size_t found = 0;
  for (const auto& text : texts) {
    SCOPED_TRACE(text.front() + (text.size() > 1 ? " " + text[1] : ""));
    ASSERT_TRUE(plainWords(text));
    const auto query = queryWords(text, true);
    std::vector<NameMatch> matches;
    const auto whole = queryWords(text, false);
    for (const std::string& list : lists) ASSERT_TRUE(matchAreaNames(list, query, whole, matches));
    std::sort(matches.begin(), matches.end(),
              [](const NameMatch& a, const NameMatch& b) { return a.rowid < b.rowid; });
    std::vector<std::int64_t> rows, wholeRows;
    for (const NameMatch& m : matches) {
      rows.push_back(m.rowid);
      if (m.whole) wholeRows.push_back(m.rowid);
    }
    EXPECT_EQ(rows, rowsOf(matchText(query)));
    // The words left out of the query asked nothing more: the index finds the same with all.
    std::vector<QueryWord> every;
    for (size_t i = 0; i < text.size(); ++i)
      every.push_back(queryWords({text[i]}, i + 1 == text.size()).front());
    EXPECT_EQ(rows, rowsOf(matchText(every)));
    EXPECT_EQ(wholeRows, rowsOf(matchText(whole)));
    found += rows.size();
  }
  sqlite3_finalize(index);
  sqlite3_close(db);
  EXPECT_GT(found, texts.size()) << "the texts find names";
}

}  // namespace
}  // namespace services
