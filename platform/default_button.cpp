#include "default_button.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

bool IsEnter(const QKeyEvent &key) {
  if (key.key() == Qt::Key_Return) {
    return key.modifiers() == Qt::NoModifier;
  }
  // The number pad's Enter arrives with the keypad modifier.
  return key.key() == Qt::Key_Enter &&
         (key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::KeypadModifier);
}

}  // namespace

TDefaultButton::TDefaultButton(QWidget *window, QPushButton *button)
    : QObject(window), window_(window), button_(button) {
  button_->setDefault(true);
  // Enter is taken before the focused control sees it: desktop themes disagree on whether a
  // focused radio or push button presses itself on Enter (GNOME's and GTK's do), and the
  // window must answer the same on every desktop.
  qApp->installEventFilter(this);
}

bool TDefaultButton::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter is no longer held once it is let go or another key is pressed, wherever that
    // happens: in a message box too.
    if (!key->isAutoRepeat() && (type == QEvent::KeyRelease || !IsEnter(*key))) {
      enter_held_ = false;
    }
  } else if (watched == window_ &&
             (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate)) {
    enter_held_ = false;
  }
  if (type != QEvent::KeyPress || !IsEnter(*static_cast<QKeyEvent *>(event))) {
    return false;
  }
  auto *receiver = qobject_cast<QWidget *>(watched);
  if (!receiver || receiver->window() != window_) {
    return false;  // a message box or the help viewer handles its own Enter
  }
  // A held-down Enter answers one statement, not a run of them. The repeat flag alone is not
  // enough: Qt on Windows marks a press as a repeat whenever the release of the one before
  // went unseen, as when Enter closed a message box and the box went with its release, so only
  // a press since which Enter has been held in this window counts.
  if (static_cast<QKeyEvent *>(event)->isAutoRepeat() && enter_held_) {
    return true;
  }
  enter_held_ = true;
  auto *focused = qobject_cast<QPushButton *>(receiver);
  QPushButton *target = focused ? focused : button_;
  if (target->isVisible() && target->isEnabled()) {
    target->click();
  }
  return true;
}
