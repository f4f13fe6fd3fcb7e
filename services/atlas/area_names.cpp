#include "services/atlas/area_names.h"

#include <zlib.h>

#include <algorithm>

#include "services/atlas/atlas_format.h"
#include "services/atlas/place_ranking.h"
#include "services/atlas/varint.h"

namespace services {
namespace {

bool plainByte(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool matches(std::string_view nameWord, const std::string& word, bool begun) {
  if (nameWord.empty() || nameWord.front() != word.front()) return false;  // most differ at once
  return begun ? nameWord.starts_with(word) : nameWord == word;
}

}  // namespace

std::vector<QueryWord> queryWords(const std::vector<std::string>& words, bool lastBegun) {
  std::vector<QueryWord> query;
  for (size_t i = 0; i < words.size(); ++i) {
    QueryWord q;
    q.word = words[i];
    q.begun = lastBegun && i + 1 == words.size();
    // "st" being typed may go on to "stuttgart"; "saint" may not go on to "st..."
    const bool isShort = longForm(q.word) != q.word;
    q.other = isShort ? longForm(q.word) : shortForm(q.word);
    q.otherBegun = q.begun && isShort;
    // A word typed again asks nothing more of a name ("a a a a"), nor does a last word begun
    // that begins a word typed whole ("san s"): each would only cost the index a list.
    const bool asked = std::any_of(query.begin(), query.end(), [&](const QueryWord& before) {
      if (before.word == q.word && before.other == q.other) return !before.begun || q.begun;
      return q.begun && q.other.empty() && before.word.starts_with(q.word) &&
             (before.other.empty() || before.other.starts_with(q.word));
    });
    if (!asked) query.push_back(std::move(q));
  }
  return query;
}

bool plainWords(const std::vector<std::string>& words) {
  return std::all_of(words.begin(), words.end(), [](const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), plainByte);
  });
}

std::string packAreaNames(const std::vector<AreaPlace>& places) {
  std::string list;
  std::int64_t previous = 0;
  for (const AreaPlace& place : places) {
    putVarint(list, std::uint64_t(place.id - previous));
    putVarint(list, std::uint64_t(std::max(place.population, 0LL)));
    previous = place.id;
    std::string names;
    std::uint64_t kept = 0;
    for (const AreaName& name : place.names) {
      std::vector<const std::string*> words;
      for (const std::string& word : name.words)
        if (!word.empty() && plainByte(word.front())) words.push_back(&word);
      if (words.empty()) continue;
      ++kept;
      putVarint(names, std::uint64_t(name.rowBits));
      putVarint(names, words.size());
      for (const std::string* word : words) {
        putVarint(names, word->size());
        names += *word;
      }
    }
    putVarint(list, kept);
    list += names;
  }
  std::string out;
  putVarint(out, list.size());
  const size_t head = out.size();
  uLongf size = compressBound(uLong(list.size()));
  out.resize(head + size);
  if (compress2(reinterpret_cast<Bytef*>(out.data() + head), &size,
                reinterpret_cast<const Bytef*>(list.data()), uLong(list.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    return {};
  out.resize(head + size);
  return out;
}

bool unpackAreaNames(std::string_view packed, size_t longest, std::string& list) {
  VarintReader in(packed);
  std::uint64_t size = 0;
  if (!in.varint(size) || size > longest) return false;
  const std::string_view deflated = packed.substr(packed.size() - in.left());
  list.resize(size);
  uLongf written = uLongf(size);
  return uncompress(reinterpret_cast<Bytef*>(list.data()), &written,
                    reinterpret_cast<const Bytef*>(deflated.data()), uLong(deflated.size())) ==
             Z_OK &&
         written == size;
}

bool matchAreaNames(std::string_view list, const std::vector<QueryWord>& query,
                    const std::vector<QueryWord>& whole, std::vector<NameMatch>& found) {
  VarintReader in(list);
  std::uint64_t id = 0;  // unsigned: a crafted gap wraps instead of overflowing
  if (query.empty() || query.size() > 32 || whole.size() > 32) return false;
  const auto allOf = [](size_t words) { return words == 32 ? ~0u : (1u << words) - 1; };
  const std::uint32_t all = allOf(query.size()), allWhole = allOf(whole.size());
  const auto matchesAny = [](std::string_view word, const QueryWord& typed, bool begun) {
    return matches(word, typed.word, begun && typed.begun) ||
           (!typed.other.empty() && matches(word, typed.other, begun && typed.otherBegun));
  };
  while (!in.atEnd()) {
    std::uint64_t gap = 0, population = 0, names = 0;
    if (!in.varint(gap) || !in.varint(population) || !in.varint(names)) return false;
    id += gap;
    for (std::uint64_t n = 0; n < names; ++n) {
      std::uint64_t rowBits = 0, words = 0;
      if (!in.varint(rowBits) || !in.varint(words) ||
          rowBits >= std::uint64_t(1) << atlas_format::kPlaceShift)
        return false;
      std::uint32_t met = 0, metWhole = 0;  // a bit for each query word
      for (std::uint64_t w = 0; w < words; ++w) {
        std::string_view word;
        if (!in.text(word)) return false;
        for (size_t q = 0; q < query.size(); ++q)
          if (matchesAny(word, query[q], true)) met |= 1u << q;
        for (size_t q = 0; q < whole.size(); ++q)
          if (matchesAny(word, whole[q], false)) metWhole |= 1u << q;
      }
      if (met == all)
        found.push_back({std::int64_t(id), std::int64_t(id << atlas_format::kPlaceShift | rowBits),
                         metWhole == allWhole,
                         static_cast<long long>(population & ~(1ull << 63))});
    }
  }
  return true;
}

}  // namespace services
