#include "message_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>

#include "window_placement.h"

namespace {

TMessageBoxHook &Hook() {
  static TMessageBoxHook hook;
  return hook;
}

// A box's text, offered to screen readers as a paragraph rather than a label. Its words reach
// them once, as the box's description; a plain label would also be found among the box's labels
// that name nothing and be said a second time (Orca 43 does both). As a paragraph it is still
// there to review.
class TBoxTextAccessible : public QAccessibleWidget {
 public:
  explicit TBoxTextAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::Paragraph) {}

  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Name) {
      return static_cast<const QLabel *>(widget())->text();
    }
    return QAccessibleWidget::text(which);
  }
};

QAccessibleInterface *BoxTextFactory(const QString &className, QObject *object) {
  if (className != QLatin1String("QLabel") || !object ||
      object->objectName() != QLatin1String("qt_msgbox_label") ||
      !qobject_cast<QMessageBox *>(object->parent())) {
    return nullptr;
  }
  return new TBoxTextAccessible(static_cast<QLabel *>(object));
}

// A message box placed on its screen as the program's windows are, once it knows its own size:
// centred, whole with its frame, and drawn again at its size when the screen's density changes
// while it is open.
class TCentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent *event) override {
    QMessageBox::showEvent(event);
    if (!placement_) {
      placement_ = new TScreenPlacement(this, size());
    }
  }

 private:
  TScreenPlacement *placement_ = nullptr;
};

// Lets a box be dismissed only by a key pressed while it is open: an Enter held down since it
// opened the box would otherwise close it again with its repeats, before the text could be
// read. Qt marks most repeats, but on X11 not all: there a repeat comes as a release and a
// press of the same moment, which a key let go and pressed anew never is.
class TRepeatGuard : public QObject {
 public:
  explicit TRepeatGuard(QWidget *box) : QObject(box), box_(box) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
      return false;
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    const auto *receiver = qobject_cast<QWidget *>(watched);
    if (!receiver || receiver->window() != box_) {
      return false;
    }
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape:
      case Qt::Key_Space:
        break;
      default:
        return false;
    }
    if (event->type() == QEvent::KeyRelease) {
      released_[key->key()] = key->timestamp();
      return key->isAutoRepeat();
    }
    return key->isAutoRepeat() ||
           (key->timestamp() != 0 && released_.value(key->key()) == key->timestamp());
  }

 private:
  QWidget *box_;
  QHash<int, quint64> released_;  // when each key was last let go in the box
};

// The width, in logical pixels, of a title bar that shows `title` whole.
int TitleBarWidth(const QString &title) {
  // The window manager draws the title in a font of its own; the desktop's title font, bold,
  // at no less than 10 points, is as large as the common ones (8 to 10 points, bold).
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontInfo resolved(font);
  if (resolved.pointSizeF() < 10) {
    font.setPointSizeF(10);
  }
  const QFontMetrics metrics(font);
  // Beside the title: the window's icon and up to four buttons (menu, minimize, maximize,
  // close), each about as wide as the bar is high, and the bar's own margins.
  const int button = metrics.height() + 8;
  return metrics.horizontalAdvance(title) + 5 * button + 2 * 8;
}

}  // namespace

void ShowMessageBox(QWidget *owner, TMessageKind kind, const QString &text) {
  if (Hook()) {
    Hook()(kind, text);
    return;
  }
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(BoxTextFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
  const bool error = kind == TMessageKind::Error;
  TCentredMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information,
                         error ? QStringLiteral("Error") : QStringLiteral("Information"), text,
                         QMessageBox::Ok, owner);
  box.setObjectName(error ? QStringLiteral("ErrorBox") : QStringLiteral("InformationBox"));
  // Screen readers say an alert's description after its title. Orca 48 would skip a label of
  // fewer than three words, which would leave "Тест окончен." unsaid.
  box.setAccessibleDescription(text);
  // A plain "OK", whatever pictures or mnemonics ("&OK" under GNOME) the desktop theme would
  // give dialog buttons.
  for (QAbstractButton *button : box.buttons()) {
    button->setIcon(QIcon());
    button->setText(QStringLiteral("OK"));
  }
  // Wide enough for the window manager to show the whole title: the box sizes itself to its
  // text, which is shorter than "Information" with the frame's buttons beside it.
  if (auto *buttons = box.findChild<QDialogButtonBox *>()) {
    buttons->setMinimumWidth(TitleBarWidth(box.windowTitle()));
  }
  TRepeatGuard guard(&box);
  box.exec();
}

TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook) {
  TMessageBoxHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}
