// Marks a text of a pure module for the screens' translation: lupdate gathers it under its scope,
// and the screen that shows the text looks it up there (QCoreApplication::translate). Here the
// text stays as it is; where Qt is included too, this is Qt's own marker, spelt alike.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace translatable {

// The screen's translation of a marked English text; empty leaves the texts English.
using Words = std::function<std::string(const char* english)>;

// A marked phrase through the translation, with %1, %2, ... filled: the phrase keeps the
// language's own order round the names and dates it holds.
inline std::string say(const Words& words, const char* english,
                       std::initializer_list<std::string_view> filling = {}) {
  std::string phrase = words ? words(english) : std::string(english);
  char mark[] = "%1";
  for (std::string_view fill : filling) {
    if (const std::size_t at = phrase.find(mark); at != std::string::npos)
      phrase.replace(at, 2, fill);
    ++mark[1];
  }
  return phrase;
}

}  // namespace translatable
