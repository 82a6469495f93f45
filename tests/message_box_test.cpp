#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "message_box.h"

namespace {

struct SeenBox {
  QString title;
  QString text;
  QString spoken;               // what a screen reader is given to say after the title
  bool textAlsoALabel = false;  // which a screen reader would say a second time
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool modal = false;
  bool centred = false;
};

struct DismissCase {
  const char *name;
  std::function<void(QMessageBox &)> dismiss;
};

// Tests are listed by the name of their case.
void PrintTo(const DismissCase &c, std::ostream *os) {
  *os << c.name;
}

class MessageBoxTest : public testing::TestWithParam<DismissCase> {};

// Shows a real box; once it is up, looks at it and dismisses it the way the case says.
SeenBox ShowAndDismiss(TMessageKind kind, const QString &text,
                       const std::function<void(QMessageBox &)> &dismiss) {
  SeenBox seen;
  QTimer::singleShot(0, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) {
      return;
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
    seen.title = box->windowTitle();
    seen.text = box->text();
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(box);
    seen.spoken = access->text(QAccessible::Description);
    for (int i = 0; i < access->childCount(); ++i) {
      const QAccessibleInterface *child = access->child(i);
      seen.textAlsoALabel |=
          child->role() == QAccessible::StaticText && child->text(QAccessible::Name) == box->text();
    }
    seen.icon = box->icon();
    for (QAbstractButton *button : box->buttons()) {
      seen.buttons << button->text();
    }
    seen.modal = box->isModal();
    seen.centred = (box->frameGeometry().center() -
                    QGuiApplication::primaryScreen()->availableGeometry().center())
                       .manhattanLength() <= 2;
    dismiss(*box);
  });
  // Should a dismissal fail, close whatever is left so the test ends instead of hanging.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (QWidget *modal = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "the box was not dismissed";
      modal->close();
    }
  });
  guard.start(3000);
  ShowMessageBox(nullptr, kind, text);
  return seen;
}

TEST_P(MessageBoxTest, ErrorBoxIsDismissed) {
  const SeenBox seen =
      ShowAndDismiss(TMessageKind::Error, QStringLiteral("Не выбран ответ!"), GetParam().dismiss);
  EXPECT_EQ(seen.title, QStringLiteral("Error"));
  EXPECT_EQ(seen.text, QStringLiteral("Не выбран ответ!"));
  EXPECT_EQ(seen.spoken, seen.text);
  EXPECT_FALSE(seen.textAlsoALabel);
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttons, QStringList({"OK"}));
  EXPECT_TRUE(seen.modal);
  EXPECT_TRUE(seen.centred);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_P(MessageBoxTest, InformationBoxIsDismissed) {
  const SeenBox seen = ShowAndDismiss(TMessageKind::Information, QStringLiteral("Тест окончен."),
                                      GetParam().dismiss);
  EXPECT_EQ(seen.title, QStringLiteral("Information"));
  EXPECT_EQ(seen.text, QStringLiteral("Тест окончен."));
  EXPECT_EQ(seen.spoken, seen.text);
  EXPECT_FALSE(seen.textAlsoALabel);
  EXPECT_EQ(seen.icon, QMessageBox::Information);
  EXPECT_EQ(seen.buttons, QStringList({"OK"}));
  EXPECT_TRUE(seen.centred);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Dismissal, MessageBoxTest,
    testing::Values(
        DismissCase{"enter", [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Return); }},
        DismissCase{
            "keypadEnter",
            [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier); }},
        DismissCase{"escape", [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        DismissCase{
            "okButton",
            [](QMessageBox &box) { QTest::mouseClick(box.buttons().value(0), Qt::LeftButton); }},
        DismissCase{"closeBox", [](QMessageBox &box) { box.close(); }}),
    [](const auto &info) { return std::string(info.param.name); });

// A key held down since before the box opened (Enter that pressed OK with no choice, say)
// reaches the box as repeats, which leave it open; a key pressed anew dismisses it.
TEST(MessageBoxRepeatTest, HeldKeyLeavesTheBoxOpenUntilPressedAgain) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space}) {
    bool stayedOpen = false;
    ShowAndDismiss(TMessageKind::Error, QStringLiteral("Не выбран ответ!"), [&](QMessageBox &box) {
      QWidget *button = box.buttons().value(0);
      for (int i = 0; i < 5; ++i) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(button, &release);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(button, &press);
      }
      QTest::qWait(200);  // longer than a button's animated click
      stayedOpen = box.isVisible();
      QTest::keyClick(button, key);
    });
    EXPECT_TRUE(stayedOpen) << QKeySequence(key).toString().toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// On X11 most repeats come unmarked, each as a release and a press of the same moment: those
// leave the box open too; the key let go and pressed anew, later, dismisses it.
TEST(MessageBoxRepeatTest, UnmarkedRepeatsOfTheSameMomentLeaveTheBoxOpen) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space}) {
    bool stayedOpen = false;
    bool openAfterRelease = false;
    ShowAndDismiss(TMessageKind::Error, QStringLiteral("Не выбран ответ!"), [&](QMessageBox &box) {
      QWidget *button = box.buttons().value(0);
      quint64 time = 1000;
      const auto send = [&](QEvent::Type type) {
        QKeyEvent event(type, key, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(button, &event);
      };
      for (int i = 0; i < 5; ++i) {
        time += 40;  // the X server's repeat rate
        send(QEvent::KeyRelease);
        send(QEvent::KeyPress);
      }
      QTest::qWait(200);  // longer than a button's animated click
      stayedOpen = box.isVisible();
      time += 30;  // let go at last
      send(QEvent::KeyRelease);
      QTest::qWait(200);
      openAfterRelease = box.isVisible();
      time += 150;  // and pressed anew
      send(QEvent::KeyPress);
      send(QEvent::KeyRelease);
    });
    EXPECT_TRUE(stayedOpen) << QKeySequence(key).toString().toStdString();
    EXPECT_TRUE(openAfterRelease) << QKeySequence(key).toString().toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr)
        << QKeySequence(key).toString().toStdString();
  }
}

TEST(MessageBoxHookTest, HookSeesTheRequestInsteadOfABox) {
  std::vector<std::pair<TMessageKind, QString>> asked;
  const TMessageBoxHook previous = SetMessageBoxHook(
      [&](TMessageKind kind, const QString &text) { asked.emplace_back(kind, text); });
  ShowMessageBox(nullptr, TMessageKind::Error, QStringLiteral("x"));
  SetMessageBoxHook(previous);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, TMessageKind::Error);
  EXPECT_EQ(asked[0].second, QStringLiteral("x"));
}

}  // namespace
