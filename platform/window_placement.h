// Whether this program may place its own windows. Wayland compositors place every window
// themselves and ignore, with a warning, a program's request to move one.
#pragma once

#include <QGuiApplication>
#include <QString>

inline bool OnWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
