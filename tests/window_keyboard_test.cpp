#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <functional>

#include "window_fixture.h"

namespace {

// The accelerators are Cyrillic letters, whose key code is the letter itself.
void PressAlt(QWidget *widget, char16_t letter) {
  QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(letter), QString(QChar(letter)),
                      Qt::AltModifier);
}

QStringList TabWalk(int presses, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QStringList visited;
  for (int i = 0; i < presses; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    visited << FocusName();
  }
  return visited;
}

TEST_F(WindowTest, TabPassesOverTheGroupWhileNothingIsChosen) {
  EXPECT_EQ(TabWalk(5), QStringList({"BitBtn2", "BitBtn1", "BitBtn3", "BitBtn4", "BitBtn2"}));
  EXPECT_EQ(TabWalk(4, Qt::ShiftModifier),
            QStringList({"BitBtn4", "BitBtn3", "BitBtn1", "BitBtn2"}));
}

TEST_F(WindowTest, TabEntersTheGroupAtTheChosenOption) {
  Choose(2);
  ASSERT_EQ(FocusName(), QStringLiteral("RadioGroup1Item2"));
  EXPECT_EQ(TabWalk(5),
            QStringList({"BitBtn4", "BitBtn2", "BitBtn1", "BitBtn3", "RadioGroup1Item2"}));
  EXPECT_EQ(TabWalk(2, Qt::ShiftModifier), QStringList({"BitBtn3", "BitBtn1"}));

  // Arrow keys move the choice, and Tab follows it.
  form->RadioGroup1->Item(2)->setFocus();
  QTest::keyClick(form->RadioGroup1->Item(2), Qt::Key_Down);
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 3);
  EXPECT_EQ(TabWalk(4), QStringList({"BitBtn4", "BitBtn2", "BitBtn1", "BitBtn3"}));
  EXPECT_EQ(TabWalk(1), QStringList({"RadioGroup1Item3"}));
}

TEST_F(WindowTest, TabPassesOverTheGroupAgainOnTheNextStatement) {
  Answer(1);
  ASSERT_EQ(form->Run().CurrentIndex(), 2);
  form->BitBtn2->setFocus();
  EXPECT_EQ(TabWalk(4), QStringList({"BitBtn1", "BitBtn3", "BitBtn4", "BitBtn2"}));
}

struct EnterCase {
  const char *name;
  std::function<void(WindowTest &, TForm2 &)> prepare;  // sets the choice and the focus
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int currentIndex;  // where the run stands afterwards
  int errorMessages;
  bool helpShown;
  bool windowOpen;
};

// Tests are listed by the name of their case.
void PrintTo(const EnterCase &c, std::ostream *os) {
  *os << c.name;
}

class EnterTest : public WindowTest, public testing::WithParamInterface<EnterCase> {
 public:
  void ChooseOption(int option) { Choose(option); }
};

TEST_P(EnterTest, PressesTheRightButton) {
  const EnterCase &c = GetParam();
  c.prepare(*this, *form);
  QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
  EXPECT_EQ(form->Run().CurrentIndex(), c.currentIndex);
  EXPECT_EQ(static_cast<int>(messages.size()), c.errorMessages);
  EXPECT_EQ(form->Help().Viewer() != nullptr && form->Help().Viewer()->isVisible(), c.helpShown);
  EXPECT_EQ(form->isVisible(), c.windowOpen);
}

void ChooseThree(WindowTest &test, TForm2 &) {
  static_cast<EnterTest &>(test).ChooseOption(3);
}

INSTANTIATE_TEST_SUITE_P(
    Window, EnterTest,
    testing::Values(EnterCase{"onThePanelWithNothingChosen", [](WindowTest &, TForm2 &) {},
                              Qt::Key_Return, Qt::NoModifier, 1, 1, false, true},
                    EnterCase{"onTheChosenOption", ChooseThree, Qt::Key_Return, Qt::NoModifier, 2,
                              0, false, true},
                    EnterCase{"keypadEnterOnTheChosenOption", ChooseThree, Qt::Key_Enter,
                              Qt::KeypadModifier, 2, 0, false, true},
                    EnterCase{"onOkWithAChoice",
                              [](WindowTest &test, TForm2 &form) {
                                ChooseThree(test, form);
                                form.BitBtn2->setFocus();
                              },
                              Qt::Key_Return, Qt::NoModifier, 2, 0, false, true},
                    EnterCase{"onNewTest",
                              [](WindowTest &test, TForm2 &form) {
                                ChooseThree(test, form);
                                form.BitBtn2->click();
                                ChooseThree(test, form);
                                form.BitBtn1->setFocus();
                              },
                              Qt::Key_Return, Qt::NoModifier, 1, 0, false, true},
                    EnterCase{"onHelp",
                              [](WindowTest &test, TForm2 &form) {
                                ChooseThree(test, form);
                                form.BitBtn4->setFocus();
                              },
                              Qt::Key_Return, Qt::NoModifier, 1, 0, true, true},
                    EnterCase{"onExit",
                              [](WindowTest &, TForm2 &form) { form.BitBtn3->setFocus(); },
                              Qt::Key_Return, Qt::NoModifier, 1, 0, false, false},
                    EnterCase{"withAModifierDoesNothing", ChooseThree, Qt::Key_Return,
                              Qt::ControlModifier, 1, 0, false, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowTest, EnterDoesNothingOnceTheTestIsOver) {
  AnswerUpTo(StatementCount, 2);
  Answer(2);
  ASSERT_TRUE(form->Run().Finished());
  ASSERT_EQ(messages.size(), 1u);
  ASSERT_FALSE(form->BitBtn2->isVisible());
  const QString totals = Totals();

  for (QWidget *focus :
       {static_cast<QWidget *>(form->Panel1), static_cast<QWidget *>(form->RadioGroup1->Item(2))}) {
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
  }
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(form->Run().Finished());
  EXPECT_EQ(Totals(), totals);
}

TEST_F(WindowTest, HeldDownEnterAnswersOneStatement) {
  Choose(3);
  QWidget *option = QApplication::focusWidget();
  QTest::keyPress(option, Qt::Key_Return);
  for (int i = 0; i < 3; ++i) {
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
  }
  QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(form->Run().CurrentIndex(), 2);
  EXPECT_TRUE(messages.empty());
}

// Qt on Windows flags a press as a repeat when the release of the one before went unseen, as
// when Enter closed the error box and the box went with its release. Enter, 2, Enter must
// still answer, as it does wherever the release is seen.
TEST_F(WindowTest, EnterAfterTheErrorBoxAnswersEvenIfFlaggedAsARepeat) {
  QTest::keyPress(form->Panel1, Qt::Key_Return);  // no choice yet; its release is never seen
  ASSERT_EQ(messages.size(), 1u);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
  ASSERT_EQ(form->RadioGroup1->ItemIndex(), 2);
  QKeyEvent stale(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
  QApplication::sendEvent(QApplication::focusWidget(), &stale);
  EXPECT_EQ(form->Run().CurrentIndex(), 2);
  EXPECT_EQ(messages.size(), 1u);
}

// The suite runs again under each desktop's platform theme (see tests/CMakeLists.txt). Some
// themes let a focused button take Enter and others do not; this checks that the theme asked
// for is the one Qt loaded, so that a theme that failed to load cannot pass unnoticed.
TEST(DesktopThemeTest, FocusedButtonTakesEnterAsTheThemeDoes) {
  const QByteArray expected = qgetenv("AYURTEST_THEME_PRESSES_ON_ENTER");
  if (expected.isEmpty()) {
    GTEST_SKIP() << "run outside the desktop matrix";
  }
  QWidget window;
  auto *button = new QPushButton(QStringLiteral("plain"), &window);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(clicks, expected == "1" ? 1 : 0);
}

TEST_F(WindowTest, AcceleratorsPressTheirButtons) {
  // A button pressed by its accelerator shows itself pressed for a moment, then clicks.
  Answer(1);
  PressAlt(form.get(), u'Н');
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->Run().CurrentIndex() == 1; }, 1000));

  PressAlt(form.get(), u'С');
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return form->Help().Viewer() && form->Help().Viewer()->isVisible(); }, 1000));

  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  PressAlt(form.get(), u'В');
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 1000));
}

// A key press as X11 and Wayland deliver it, with the key's native scan code (an XKB keycode:
// the Linux input code + 8): first to the shortcuts, then to the focused control, as QTest does
// with its own key presses, which carry no scan code.
void PressNative(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text,
                 quint32 scanCode) {
  QWidget *target = QApplication::focusWidget();
  QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
  if (!qt_sendShortcutOverrideEvent(target, press.timestamp(), key, modifiers, text)) {
    QApplication::sendEvent(target, &press);
  }
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, 0, 0, text);
  QApplication::sendEvent(QApplication::focusWidget(), &release);
}

struct KeyPositionCase {
  const char *name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char *text;
  quint32 scanCode;
  const char *pressed;  // the button pressed, or nullptr
};

void PrintTo(const KeyPositionCase &c, std::ostream *os) {
  *os << c.name;
}

class KeyPositionTest : public WindowTest, public testing::WithParamInterface<KeyPositionCase> {};

TEST_P(KeyPositionTest, AcceleratorGoesByTheKeyThatBearsTheLetter) {
  const KeyPositionCase &c = GetParam();
  Answer(1);
  QStringList clicked;
  QPushButton *const buttons[] = {form->BitBtn1, form->BitBtn4, form->BitBtn3, form->BitBtn2};
  for (QPushButton *button : buttons) {
    QObject::connect(button, &QPushButton::clicked,
                     [&clicked, button] { clicked << button->objectName(); });
  }
  PressNative(c.key, c.modifiers, QString::fromUtf8(c.text), c.scanCode);

  // Pressed by its accelerator, a button shows itself down at once and clicks a moment later.
  QStringList down;
  for (QPushButton *button : buttons) {
    if (button->isDown()) {
      down << button->objectName();
    }
  }
  if (!c.pressed) {
    EXPECT_EQ(down, QStringList());
    EXPECT_EQ(clicked, QStringList());
    EXPECT_EQ(form->Run().CurrentIndex(), 2);
    return;
  }
  EXPECT_EQ(down, QStringList({c.pressed}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !clicked.isEmpty(); }, 1000));
  EXPECT_EQ(clicked, QStringList({c.pressed}));
}

// Input codes: Y 21, C 46, D 32, F 33, 3 4, Q 16.
INSTANTIATE_TEST_SUITE_P(
    Window, KeyPositionTest,
    testing::Values(
        // The Latin group active: the keys bearing Н, С and В type Y, C and D.
        KeyPositionCase{"latinAltYIsNewTest", Qt::Key_Y, Qt::AltModifier, "y", 29, "BitBtn1"},
        KeyPositionCase{"latinAltCIsHelp", Qt::Key_C, Qt::AltModifier, "c", 54, "BitBtn4"},
        KeyPositionCase{"latinAltDIsExit", Qt::Key_D, Qt::AltModifier, "d", 40, "BitBtn3"},
        // The Russian group active: the letter itself, which Qt matches.
        KeyPositionCase{"russianAltEnIsNewTest", static_cast<Qt::Key>(u'Н'), Qt::AltModifier, "н",
                        29, "BitBtn1"},
        KeyPositionCase{"russianAltVeIsExit", static_cast<Qt::Key>(u'В'), Qt::AltModifier, "в", 40,
                        "BitBtn3"},
        // Keys that are no accelerator of the window.
        KeyPositionCase{"plainYWithoutAlt", Qt::Key_Y, Qt::NoModifier, "y", 29, nullptr},
        KeyPositionCase{"altShiftY", Qt::Key_Y, Qt::AltModifier | Qt::ShiftModifier, "Y", 29,
                        nullptr},
        KeyPositionCase{"controlAltY", Qt::Key_Y, Qt::AltModifier | Qt::ControlModifier, "", 29,
                        nullptr},
        KeyPositionCase{"altFBearsAWhichNoButtonHas", Qt::Key_F, Qt::AltModifier, "f", 41, nullptr},
        KeyPositionCase{"russianAltAOnTheSameKey", static_cast<Qt::Key>(u'А'), Qt::AltModifier, "а",
                        41, nullptr},
        KeyPositionCase{"altQBearsNoButtonsLetter", Qt::Key_Q, Qt::AltModifier, "q", 24, nullptr},
        KeyPositionCase{"altDigitRow", Qt::Key_3, Qt::AltModifier, "3", 12, nullptr},
        // A platform that gives no scan code (the offscreen one) leaves the key alone.
        KeyPositionCase{"altYWithoutScanCode", Qt::Key_Y, Qt::AltModifier, "y", 0, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowTest, KeyPositionNeverTakesAKeyTheWindowUses) {
  auto *shortcut = new QShortcut(QKeySequence(Qt::AltModifier | Qt::Key_Y), form.get());
  int fired = 0;
  QObject::connect(shortcut, &QShortcut::activated, [&fired] { ++fired; });
  Answer(1);
  PressNative(Qt::Key_Y, Qt::AltModifier, QStringLiteral("y"), 29);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(form->BitBtn1->isDown());
  EXPECT_EQ(form->Run().CurrentIndex(), 2);
}

TEST_F(WindowTest, F1ShowsNoHelp) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  form->BitBtn2->setFocus();
  QTest::keyClick(form->BitBtn2, Qt::Key_F1);
  EXPECT_EQ(form->Help().Viewer(), nullptr);
}

}  // namespace
