#include <QKeyEvent>
#include <QPushButton>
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

TEST_F(WindowTest, F1ShowsNoHelp) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  form->BitBtn2->setFocus();
  QTest::keyClick(form->BitBtn2, Qt::Key_F1);
  EXPECT_EQ(form->Help().Viewer(), nullptr);
}

}  // namespace
