// One-letter typos of place names ("Amsterdan", "Budapesr", "Barcelonna"): a folded name and every
// spelling of it with one character left out, each as a 32-bit key. Two spellings one edit apart
// (a character left out, added, changed, or two neighbours swapped) share a key, so the atlas
// keeps the keys of its names and a text's keys find the names one edit from it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace services {

// The keys of the folded text and of each spelling with one character (not byte) left out.
std::vector<std::uint32_t> typoKeys(std::string_view folded);

// Whether the two UTF-8 texts are one edit apart, or the same.
bool withinOneEdit(std::string_view a, std::string_view b);

}  // namespace services
