// The engine keeps its texts as UTF-8; the window shows them as Qt strings.
#pragma once

#include <QString>
#include <string_view>

inline QString EngineText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
