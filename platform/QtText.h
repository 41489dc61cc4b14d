#pragma once
// Qt strings to and from the model's Windows-1252 bytes: text, and paths,
// which cross without loss (see Codepage.h).
#include <QString>
#include <string>
#include <string_view>

#include "Codepage.h"

namespace halvorn::platform {

inline QString ToQString(std::string_view cp1252) {
  return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

inline std::string FromQString(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

inline QString PathToQString(std::string_view path) {
  return QString::fromStdString(Cp1252PathToUtf8(path));
}

inline std::string PathFromQString(const QString& path) {
  return Utf8ToCp1252Path(path.toStdString());
}

}  // namespace halvorn::platform
