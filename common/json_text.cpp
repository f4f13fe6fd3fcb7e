#include "common/json_text.h"

#include <cstdio>

namespace json {

namespace {

void appendEscaped(std::string& out, std::string_view text, bool quotes) {
  for (char c : text) {
    if (quotes && (c == '"' || c == '\\')) {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
      out += escaped;
    } else {
      out += c;
    }
  }
}

}  // namespace

std::string quoted(std::string_view text) {
  std::string out = "\"";
  appendEscaped(out, text, true);
  return out + "\"";
}

std::string controlsEscaped(std::string_view text) {
  std::string out;
  appendEscaped(out, text, false);
  return out;
}

}  // namespace json
