#pragma once
// The game's texts are UTF-8 bytes; Qt's are QStrings.

#include <QString>
#include <string>
#include <string_view>

namespace kotari::qt {

inline QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace kotari::qt
