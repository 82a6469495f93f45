// Where this program's windows go on their screen, and whether it may place them at all.
#pragma once

#include <QGuiApplication>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>

class QScreen;
class QWidget;

// Wayland compositors place every window themselves and ignore, with a warning, a program's
// request to move one.
inline bool OnWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Puts a window, frame and title bar included, on its screen: centred at its designed size
// where that fits; on a smaller screen at the screen's top-left corner and shrunk to the
// screen. The frame's size is known only once the window manager has framed the window, so
// the placement is made once more then, where the frame reaches past the screen; a window
// whole on the screen stays where it is, put there by the program or moved by the user. When the
// screen changes under the window (made smaller, or another screen), it is placed again the same
// way wherever it is no longer whole on the screen or was shrunk for a smaller one; one still whole
// stays where it is.
//
// When the screen's density changes (its logical DPI, the device pixel ratio, or a move to a
// screen of another density), what the window works out from the density is worked out again
// by the same `fitToDensity` that ran at start, and the window is placed again as at start: the
// platform's window keeps the size it had in device pixels, which at the new density is no
// longer the window's. Wayland lets no program place its windows: there only the size is set.
class TScreenPlacement : public QObject {
 public:
  // `fitToDensity` runs at once and after every change of density; `fitToSize` is told, each
  // time the window is placed, whether it was shrunk below `designed` for a small screen.
  TScreenPlacement(QWidget *window, QSize designed, std::function<void()> fitToDensity = {},
                   std::function<void(bool shrunk)> fitToSize = {});

  // Places the window as at start, wherever it is now.
  void Place();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void Watch(QScreen *screen);
  void WatchPlatformWindow();
  void FollowScreen();
  void FollowDensity();
  // Once the window manager's frame is known: the frame whole on the screen.
  void PlaceOnceFramed();

  QWidget *window_;
  QSize designed_;
  std::function<void()> fitToDensity_;
  std::function<void(bool)> fitToSize_;
  bool framed_ = false;  // placed again since the window manager framed the window as shown
};
