// A chart file: the ten inputs of the birth-data form on one line of "key=value" pairs joined by
// "&", values as the form holds them, without escaping. A value that holds "&" or "=" therefore
// does not come back whole; the format is kept as it is so that files travel between copies of
// the app. Pure, so the loader can be checked and fuzzed without a screen.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chartfile {

// The chart folder under the user's documents folder.
inline constexpr std::string_view kFolder = "tarnwick/data";
inline constexpr std::string_view kExtension = ".dat";
// A file larger than this is not a chart file and is not read.
inline constexpr std::size_t kMaxBytes = 1024 * 1024;

// The keys, in the order a file is written.
inline constexpr std::array<std::string_view, 10> kKeys = {
    "year", "month", "day", "hour", "minute", "zone", "daylight", "lat", "long", "city"};

// The field texts, in the order of kKeys.
using Values = std::array<std::string, 10>;

// The file's line: all ten pairs in order, no line end.
std::string line(const Values& values);

// The pairs of a file's text: split at every "&".
std::vector<std::string> splitPairs(std::string_view text);

// The value of a key: in the first pair that contains the key followed by "=" anywhere, the text
// after that pair's last "="; none when no pair contains it.
std::optional<std::string> decodeVars(const std::vector<std::string>& pairs, std::string_view key);

// The name a dialog offers for a folder entry's full native path: what follows the last "\",
// then the last "/", up to the first ".".
std::string nameOffered(std::string_view nativePath);

// A name a chart may be saved under: not empty, not "." or "..", no "/" or "\", no control
// character (C0, DEL, C1) and valid UTF-16 (no unpaired surrogate, which would share its file
// with another name once encoded).
bool isPlainName(std::u16string_view name);

}  // namespace chartfile
