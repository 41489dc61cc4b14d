#pragma once
// Qt strings to and from the model's Windows-1252 bytes.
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

}  // namespace halvorn::platform
