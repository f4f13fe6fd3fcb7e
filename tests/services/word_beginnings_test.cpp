#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "services/atlas/sqlite_db.h"
#include "services/atlas/word_beginnings.h"

namespace services {
namespace {

// An index of names as the atlas keeps it, each word in as many names as given.
struct Index {
  Database db{":memory:", true};

  explicit Index(const std::vector<std::pair<std::string, int>>& words) {
    db.exec("CREATE VIRTUAL TABLE names USING fts5(name, content='', columnsize=0, detail=none,"
            " prefix='1 2 3 4')");
    Statement insert = db.prepare("INSERT INTO names(rowid, name) VALUES (?1, ?2)");
    db.exec("BEGIN");
    std::int64_t rowid = 0;
    for (const auto& [word, names] : words)
      for (int i = 0; i < names; ++i) {
        insert.reset();
        insert.bind(1, ++rowid), insert.bind(2, word + " town");
        insert.run();
      }
    db.exec("COMMIT");
  }

  std::vector<std::int64_t> rows(const std::string& match) {
    Statement query = db.prepare("SELECT rowid FROM names WHERE names MATCH ?1 ORDER BY rowid");
    query.bind(1, match);
    std::vector<std::int64_t> found;
    while (query.step()) found.push_back(query.integer(0));
    return found;
  }
};

// A long beginning asked as its words or'd finds the names the prefix finds, and only those:
// none of the words beside it in the index's order ("xian", "xianh", "xiangz" past "xiangy").
TEST(WordBeginnings, AsksALongBeginningAsItsWordsWhereTheyHaveManyRows) {
  Index index({{"xian", 30}, {"xiang", 30}, {"xianggang", 20}, {"xiangtan", 15}, {"xianh", 30},
               {"xiao", 30}, {"xiang9", 12}});
  WordBeginnings beginnings(index.db);
  const std::string match = beginnings.match("xiang");
  EXPECT_EQ(match, "(\"xiang\" OR \"xiang9\" OR \"xianggang\" OR \"xiangtan\")");
  EXPECT_EQ(index.rows(match), index.rows("\"xiang\"*"));
  EXPECT_EQ(index.rows(match).size(), 77u);
  EXPECT_EQ(beginnings.match("xiangg"), "\"xianggang\"");
  EXPECT_EQ(beginnings.match("xiangx"), "\"xiangx\"*");  // no word begins so
}

TEST(WordBeginnings, AsksAPrefixWhereWordsAreManyOrTheirRowsFewOrTheIndexKeepsIt) {
  std::vector<std::pair<std::string, int>> words = {{"sainte", 5}, {"saintes", 5}, {"xian", 40}};
  for (int i = 0; i <= WordBeginnings::kListedWords; ++i)
    words.push_back({"villa" + std::to_string(1000 + i), 11});
  words.push_back({"красноярск", 100});
  Index index(words);
  WordBeginnings beginnings(index.db);
  const struct Case {
    const char* what;
    std::string word;
  } cases[] = {
      {"more words than are listed", "villa"},
      {"few rows for their words", "saint"},
      {"a beginning the index keeps", "xian"},
      {"letters of another script", "красн"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(beginnings.match(c.word), "\"" + c.word + "\"*");
    EXPECT_FALSE(index.rows(beginnings.match(c.word)).empty());
  }
  EXPECT_EQ(beginnings.match("villa1000 \"x"), "\"villa1000 \"\"x\"*");  // typed, still quoted
}

}  // namespace
}  // namespace services
