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
  if (event->type() != QEvent::KeyPress || !IsEnter(*static_cast<QKeyEvent *>(event))) {
    return false;
  }
  auto *receiver = qobject_cast<QWidget *>(watched);
  if (!receiver || receiver->window() != window_) {
    return false;  // a message box or the help viewer handles its own Enter
  }
  // A held-down Enter answers one statement, not a run of them.
  if (static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
    return true;
  }
  auto *focused = qobject_cast<QPushButton *>(receiver);
  QPushButton *target = focused ? focused : button_;
  if (target->isVisible() && target->isEnabled()) {
    target->click();
  }
  return true;
}
