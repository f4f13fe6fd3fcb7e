/*
 * Converts between the form's values and the text of a chart file, and derives or checks the names
 * such files go by. line joins the pairs for writing; for reading, splitPairs cuts the text and
 * decodeVars looks up one key at a time in the result.
 */
#include "shell/chart_file.h"

namespace chartfile {

std::string line(const Values& values) {
  std::string out;
  for (std::size_t k = 0; k < kKeys.size(); ++k) {
    if (k) out += '&';
    out += kKeys[k];
    out += '=';
    out += values[k];
  }
  return out;
}

std::vector<std::string> splitPairs(std::string_view text) {
  std::vector<std::string> pairs;
  std::size_t start = 0;
  for (;;) {
    const std::size_t amp = text.find('&', start);
    if (amp == std::string_view::npos) {
      pairs.emplace_back(text.substr(start));
      return pairs;
    }
    pairs.emplace_back(text.substr(start, amp - start));
    // After a closing "&" this equals the text's length, and substr then gives an empty last pair.
    // Empty text likewise gives one empty pair.
    start = amp + 1;
  }
}

std::optional<std::string> decodeVars(const std::vector<std::string>& pairs, std::string_view key) {
  std::string wanted(key);
  wanted += '=';
  for (const std::string& pair : pairs) {
    if (pair.find(wanted) == std::string::npos) continue;
    // The match ends in "=", so rfind always finds one. "city=" gives an empty string, not
    // nullopt.
    return pair.substr(pair.rfind('=') + 1);
  }
  return std::nullopt;
}

std::string nameOffered(std::string_view nativePath) {
  if (const std::size_t slash = nativePath.rfind('\\'); slash != std::string_view::npos)
    nativePath.remove_prefix(slash + 1);
  if (const std::size_t slash = nativePath.rfind('/'); slash != std::string_view::npos)
    nativePath.remove_prefix(slash + 1);
  return std::string(nativePath.substr(0, nativePath.find('.')));
}

bool isPlainName(std::u16string_view name) {
  if (name.empty() || name == u"." || name == u"..") return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    if (c == u'/' || c == u'\\') return false;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    if (c >= 0xD800 && c <= 0xDBFF) {
      // A high surrogate must be followed by a low one.
      if (i + 1 >= name.size() || name[i + 1] < 0xDC00 || name[i + 1] > 0xDFFF) return false;
      // Skips the low half just checked, which the next pass would otherwise refuse as unpaired.
      ++i;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return false;
    }
  }
  return true;
}

}  // namespace chartfile
