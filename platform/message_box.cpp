#include "message_box.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

TMessageBoxHook &Hook() {
  static TMessageBoxHook hook;
  return hook;
}

// A message box that centres itself on its screen once it knows its own size.
class TCentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent *event) override {
    QMessageBox::showEvent(event);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (parentWidget() && parentWidget()->screen()) {
      screen = parentWidget()->screen();
    }
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
};

}  // namespace

void ShowMessageBox(QWidget *owner, TMessageKind kind, const QString &text) {
  if (Hook()) {
    Hook()(kind, text);
    return;
  }
  const bool error = kind == TMessageKind::Error;
  TCentredMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information,
                         error ? QStringLiteral("Error") : QStringLiteral("Information"), text,
                         QMessageBox::Ok, owner);
  box.setObjectName(error ? QStringLiteral("ErrorBox") : QStringLiteral("InformationBox"));
  // A plain OK, whatever pictures the desktop theme would put on dialog buttons.
  for (QAbstractButton *button : box.buttons()) {
    button->setIcon(QIcon());
  }
  box.exec();
}

TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook) {
  TMessageBoxHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}
