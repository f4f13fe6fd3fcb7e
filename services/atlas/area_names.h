// The words of the names of an area's places (a country's places of one region), as the index of
// names holds them, so that a search narrowed to a few areas matches their places here, place by
// place, rather than reading the index's list of every place in the world whose name begins so
// ("w, b, india": a few hundred places, against 22,000 names beginning with "w").
//
// Only words that begin with an ASCII letter or digit are kept, and this path only serves texts
// whose words are all ASCII letters and digits: the index reads such a word as it stands, and no
// other word can begin with it.
//
// The list is stored deflated, after the varint of its length:
//   for each place, ascending:  varint gap from the previous id, varint population, varint names
//     for each name:            varint of its names rowid's low bits, varint words
//       for each word:          varint bytes, the bytes
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// One word of a search as the index matches it: the word, or its abbreviation or long form; a
// begun one as the start of a word of the name.
struct QueryWord {
  std::string word;
  bool begun = false;
  std::string other;  // empty where the word has none
  bool otherBegun = false;
};

// The typed words as the search asks the index for them, the last one begun where lastBegun,
// leaving out those that ask nothing more of a name than the words before them.
std::vector<QueryWord> queryWords(const std::vector<std::string>& words, bool lastBegun);

// Whether every word is ASCII letters and digits only, the texts this path serves.
bool plainWords(const std::vector<std::string>& words);

// The atlas writer's side: a place's names, each the low bits of its rowid and its words.
struct AreaName {
  std::int64_t rowBits = 0;
  std::vector<std::string> words;
};
struct AreaPlace {
  std::int64_t id = 0;
  std::vector<AreaName> names;
  long long population = 0;
};
// The places ascending by id; the words that no plain word can match are left out.
std::string packAreaNames(const std::vector<AreaPlace>& places);

// The list of packed bytes, into list; false where they are no deflated list of at most
// longest bytes.
bool unpackAreaNames(std::string_view packed, size_t longest, std::string& list);

// A name that every query word matches: its place, its whole names rowid, and whether every
// word of the whole query matches a word of it; the place's population.
struct NameMatch {
  std::int64_t place = 0;
  std::int64_t rowid = 0;
  bool whole = false;
  long long population = 0;
};

// Appends the names of the list's places that every word of query matches, in order, telling
// those that whole (its words matched whole, queryWords(words, false)) matches too; at most 32
// words each. false where the bytes are no sound list; what was appended before stays.
bool matchAreaNames(std::string_view list, const std::vector<QueryWord>& query,
                    const std::vector<QueryWord>& whole, std::vector<NameMatch>& found);

}  // namespace services
