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
  window_->installEventFilter(this);
}

bool TDefaultButton::eventFilter(QObject *watched, QEvent *event) {
  if (watched != window_ || event->type() != QEvent::KeyPress ||
      !IsEnter(*static_cast<QKeyEvent *>(event))) {
    return false;
  }
  // Only presses that no control took reach the window; a push button takes Enter only when
  // it is the dialog kind, so a focused one is pressed here.
  auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
  QPushButton *target = focused && focused->window() == window_ ? focused : button_;
  if (!target->isVisible() || !target->isEnabled()) {
    event->ignore();
    return true;
  }
  target->click();
  return true;
}
