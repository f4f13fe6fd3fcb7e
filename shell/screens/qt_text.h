// The app's texts are UTF-8 in std::string; the display tree holds QString.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A body's, sign's or point's English name (marked in "Names") as the screens show it.
inline QString nameShown(std::string_view english) {
  return QCoreApplication::translate("Names", std::string(english).c_str());
}

// The text of a shown field or of an editable one.
template <typename Field>
std::string text(const Field* field) {
  return field->text().toStdString();
}
