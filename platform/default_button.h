// Enter and the default button in a plain window, as a dialog has them: Enter presses the
// default button unless another push button has the focus, in which case that one is
// pressed. A hidden or disabled default button is never pressed.
#pragma once

#include <QObject>
#include <QPushButton>
#include <QWidget>

class TDefaultButton : public QObject {
  Q_OBJECT

 public:
  // Takes Enter for every control of `window`; `button` is its default button.
  TDefaultButton(QWidget *window, QPushButton *button);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QWidget *window_;
  QPushButton *button_;
  bool enter_held_ = false;  // pressed in this window and not let go since
};
