// The app's texts are UTF-8 in std::string; the display tree holds QString.
#pragma once

#include <QString>

#include <string>
#include <string_view>

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The text of a shown field or of an editable one.
template <typename Field>
std::string text(const Field* field) {
  return field->text().toStdString();
}
