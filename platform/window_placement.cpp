#include "window_placement.h"

#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The part of the screen that a window's frame may take. Scaled, Qt rounds the screen's size and
// the frame's margins to logical pixels, each maybe up by half a pixel (1280 device pixels at a
// scale of 3 are 426.67 logical ones, which Qt makes 427; a border of one device pixel becomes
// none): two pixels fewer keep the whole frame on the screen.
QRect UsableArea(const QScreen *screen) {
  const QRect available = screen->availableGeometry();
  return screen->devicePixelRatio() == 1.0 ? available : available.adjusted(0, 0, -2, -2);
}

}  // namespace

TScreenPlacement::TScreenPlacement(QWidget *window, QSize designed,
                                   std::function<void()> fitToDensity,
                                   std::function<void(bool)> fitToSize)
    : QObject(window),
      window_(window),
      designed_(designed),
      fitToDensity_(std::move(fitToDensity)),
      fitToSize_(std::move(fitToSize)) {
  if (fitToDensity_) {
    fitToDensity_();
  }
  Place();
  window->installEventFilter(this);
  if (window->isVisible()) {
    WatchPlatformWindow();  // made for a window already showing, which sends no Show again
  }
  for (QScreen *screen : QGuiApplication::screens()) {
    Watch(screen);
  }
  connect(qApp, &QGuiApplication::screenAdded, this, &TScreenPlacement::Watch);
}

bool TScreenPlacement::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (watched != window_) {
    // The platform's window: its first exposure comes after the window manager has framed it,
    // which on X11 may neither move nor resize the window.
    if (type == QEvent::Expose) {
      PlaceOnceFramed();
    }
    return false;
  }
  if (type == QEvent::Show) {
    WatchPlatformWindow();
  }
  // Closed by the program (the help, say): placed again as at start when shown again.
  if (type == QEvent::Hide && !event->spontaneous()) {
    framed_ = false;
  }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  if (type == QEvent::DevicePixelRatioChange) {
    FollowDensity();
  }
#endif
  if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) {
    PlaceOnceFramed();
  }
  return false;
}

void TScreenPlacement::WatchPlatformWindow() {
  QWindow *native = window_->windowHandle();
  if (!native) {
    return;
  }
  connect(native, &QWindow::screenChanged, this, &TScreenPlacement::FollowScreen,
          Qt::UniqueConnection);
  native->installEventFilter(this);
}

void TScreenPlacement::PlaceOnceFramed() {
  if (OnWayland() || framed_ || !window_->isVisible() ||
      window_->frameGeometry() == window_->geometry()) {
    return;
  }
  framed_ = true;
  // Placed again only where the frame now reaches past the screen: a window that the user has
  // already moved, or that is whole where it was put, stays where it is.
  if (!UsableArea(window_->screen()).contains(window_->frameGeometry())) {
    Place();
  }
}

void TScreenPlacement::Watch(QScreen *screen) {
  connect(screen, &QScreen::availableGeometryChanged, this, [this, screen] {
    if (screen == window_->screen()) {
      FollowScreen();
    }
  });
  // Queued: Qt sends the signal before it has worked out the screen's geometry at the new
  // density.
  connect(
      screen, &QScreen::logicalDotsPerInchChanged, this,
      [this, screen] {
        if (screen == window_->screen()) {
          FollowDensity();
        }
      },
      Qt::QueuedConnection);
}

void TScreenPlacement::FollowScreen() {
  // The platform's window at another size than the widget: its screen has another density
  // than the one the window was laid out for (Qt 6.4 sends no event of its own for that).
  const QWindow *native = window_->windowHandle();
  if (native && native->size() != window_->size()) {
    FollowDensity();
    return;
  }
  const bool whole =
      OnWayland() || UsableArea(window_->screen()).contains(window_->frameGeometry());
  const QSize size = window_->size();
  const bool shrunk = size.width() < designed_.width() || size.height() < designed_.height();
  if (!whole || shrunk) {
    Place();
  }
}

void TScreenPlacement::FollowDensity() {
  if (fitToDensity_) {
    fitToDensity_();
  }
  Place();
}

void TScreenPlacement::Place() {
  const QScreen *screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  const QRect available = UsableArea(screen);
  // Also while hidden: the help keeps its platform window when closed.
  QWindow *native = window_->windowHandle();
  const QRect inner = window_->geometry();
  const QRect outer = window_->frameGeometry();
  // The platform's frame, at the density of now; a hidden widget knows only the frame it had
  // when last shown.
  QMargins frame = native
                       ? native->frameMargins()
                       : QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
  const QSize client = designed_.boundedTo(available.size().shrunkBy(frame));
  if (fitToSize_) {
    fitToSize_(client != designed_);
  }
  if (client == designed_) {
    // Centred by its client area, then moved only as far as the frame needs to be on the
    // screen.
    QRect place(QPoint(), client);
    place.moveCenter(screen->availableGeometry().center());
    const QRect framed = place.marginsAdded(frame);
    place.translate(
        qMax(0, available.left() - framed.left()) - qMax(0, framed.right() - available.right()),
        qMax(0, available.top() - framed.top()) - qMax(0, framed.bottom() - available.bottom()));
    if (OnWayland()) {
      window_->resize(client);
    } else if (place != window_->geometry()) {
      window_->setGeometry(place);
    }
    // The widget may already have this size while the platform's window, laid out at another
    // density, does not: the widget would then send it nothing.
    if (native && native->geometry() != window_->geometry() && !OnWayland()) {
      native->setGeometry(place);
    }
    return;
  }
  window_->resize(client);
  if (native && native->size() != client) {
    native->resize(client);
  }
  if (OnWayland()) {
    return;
  }
  if (native && (window_->isVisible() || framed_)) {
    // The frame's corner itself goes to the screen's: move() would place it by Qt's frame
    // margins, rounded to logical pixels, one device pixel off at a scale of 2.
    native->setFramePosition(available.topLeft());
  } else {
    window_->move(available.topLeft());  // before it is shown, this places the frame
  }
}
