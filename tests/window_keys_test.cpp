/*
 * Presses number keys in the window and checks that a digit from 0 to 4 picks the option of that
 * index without submitting it. A table of cases covers plain, keypad, shifted and modified keys,
 * each run in a fresh window from the fixture. Further tests follow the digits through other focus
 * positions, a complete run, the finished state and an open message box. Keys go to whatever holds
 * the focus, so a digit that moves the focus also decides where the next Enter lands.
 */
#include <QMessageBox>
#include <QTimer>

#include "statement_bank.h"
#include "window_fixture.h"

namespace {

struct DigitCase {
  const char *name;
  int chosenBefore;  // -1: nothing chosen
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char *text;  // what the layout types; nullptr: what a US layout would
  int chosenAfter;
};

void PrintTo(const DigitCase &c, std::ostream *os) {
  *os << c.name;
}

class DigitKeyTest : public WindowTest, public testing::WithParamInterface<DigitCase> {};

TEST_P(DigitKeyTest, ChoosesTheOptionWorthThatManyPointsAndSubmitsNothing) {
  const DigitCase &c = GetParam();
  // Choosing by mouse also moves the focus to that option. With -1 the focus stays where the
  // window put it at the start.
  if (c.chosenBefore >= 0) {
    Choose(c.chosenBefore);
  }
  const QString focusBefore = FocusName();
  // keyClick derives the typed text from the key code, so a layout whose text differs from that
  // has to pass its own. For example, Key_QuoteDbl with a quote mark must choose nothing, while
  // Key_3 with Shift and "3" must choose option 3.
  if (c.text) {
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), c.key, QString::fromUtf8(c.text),
                        c.modifiers);
  } else {
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
  }

  EXPECT_EQ(form->RadioGroup1->ItemIndex(), c.chosenAfter);
  // A digit that changes the choice takes the focus to the new option; an ignored key must leave
  // the focus untouched as well as the choice.
  if (c.chosenAfter != c.chosenBefore) {
    EXPECT_EQ(FocusName(), QStringLiteral("RadioGroup1Item%1").arg(c.chosenAfter));
  } else {
    EXPECT_EQ(FocusName(), focusBefore);
  }
  EXPECT_EQ(form->Run().CurrentIndex(), 1);
  EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Window, DigitKeyTest,
    testing::Values(
        DigitCase{"zero", -1, Qt::Key_0, Qt::NoModifier, nullptr, 0},
        DigitCase{"one", -1, Qt::Key_1, Qt::NoModifier, nullptr, 1},
        DigitCase{"four", -1, Qt::Key_4, Qt::NoModifier, nullptr, 4},
        DigitCase{"keypadZero", -1, Qt::Key_0, Qt::KeypadModifier, nullptr, 0},
        DigitCase{"keypadThree", -1, Qt::Key_3, Qt::KeypadModifier, nullptr, 3},
        DigitCase{"twoOverFour", 4, Qt::Key_2, Qt::NoModifier, nullptr, 2},
        DigitCase{"keypadFourOverZero", 0, Qt::Key_4, Qt::KeypadModifier, nullptr, 4},
        // French AZERTY and the Russian typewriter layout type digits with Shift.
        DigitCase{"shiftedThreeOnAzerty", -1, Qt::Key_3, Qt::ShiftModifier, "3", 3},
        DigitCase{"shiftedZeroOverTwo", 2, Qt::Key_0, Qt::ShiftModifier, "0", 0},
        // The same keys without Shift type punctuation there.
        DigitCase{"unshiftedThreeKeyOnAzerty", -1, Qt::Key_QuoteDbl, Qt::NoModifier, "\"", -1},
        DigitCase{"unshiftedOneKeyOnAzerty", 2, Qt::Key_Ampersand, Qt::NoModifier, "&", 2},
        DigitCase{"numeroSignOnTypewriter", -1, Qt::Key_unknown, Qt::NoModifier, "№", -1},
        DigitCase{"fiveDoesNothing", -1, Qt::Key_5, Qt::NoModifier, nullptr, -1},
        DigitCase{"nineDoesNothing", -1, Qt::Key_9, Qt::NoModifier, nullptr, -1},
        DigitCase{"keypadSevenKeepsTheChoice", 1, Qt::Key_7, Qt::KeypadModifier, nullptr, 1},
        DigitCase{"otherScriptDigitDoesNothing", -1, Qt::Key_unknown, Qt::NoModifier, "٣", -1},
        DigitCase{"letterDoesNothing", -1, Qt::Key_A, Qt::NoModifier, nullptr, -1},
        DigitCase{"letterKeepsTheChoice", 2, Qt::Key_Z, Qt::NoModifier, nullptr, 2},
        DigitCase{"controlTwoDoesNothing", -1, Qt::Key_2, Qt::ControlModifier, nullptr, -1},
        DigitCase{"controlShiftTwoDoesNothing", -1, Qt::Key_2,
                  Qt::ControlModifier | Qt::ShiftModifier, "2", -1},
        DigitCase{"altThreeKeepsTheChoice", 1, Qt::Key_3, Qt::AltModifier, nullptr, 1},
        DigitCase{"metaOneDoesNothing", -1, Qt::Key_1, Qt::MetaModifier, nullptr, -1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowTest, DigitsWorkWhereverTheFocusIs) {
  for (QWidget *focus : std::initializer_list<QWidget *>{form->Panel1, form->BitBtn2, form->BitBtn1,
                                                         form->BitBtn4, form->BitBtn3}) {
    // Clearing the choice keeps the 3 from the previous pass from satisfying this one.
    form->RadioGroup1->SetItemIndex(-1);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_3);
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 3) << focus->objectName().toStdString();
  }
}

TEST_F(WindowTest, WholeTestByKeyboardAlone) {
  for (int i = 1; i <= StatementCount; ++i) {
    // Gives the three blocks of 64 different totals: 64 × 4 = 256, 64 × 1 = 64, and 32 for the odd
    // numbers from 129 to 191. Points credited to the wrong block would show.
    const int points = i <= 64 ? 4 : (i <= 128 ? 1 : i % 2);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_0 + points));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  ASSERT_TRUE(form->Run().Finished());
  // A single message means that no Enter along the way met an empty choice, which would have added
  // an error.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QStringLiteral("Тест окончен."));
  EXPECT_EQ(Totals(), QStringLiteral("256|64|32"));
}

TEST_F(WindowTest, DigitsAfterTheEndChangeOnlyTheChoice) {
  // This stops with the last statement still unanswered, so one more answer is needed to finish.
  AnswerUpTo(StatementCount, 2);
  Answer(2);
  ASSERT_TRUE(form->Run().Finished());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 4);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Totals(), QStringLiteral("128|128|128"));
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(WindowTest, DigitsDoNothingToTheWindowWhileAMessageIsOpen) {
  SetMessageBoxHook({});  // the real box this time
  // Queued before the click because the box holds ClickOk until it closes; the timer fires inside
  // the box's own event loop. Escape then closes it, and without that the test would hang.
  QTimer::singleShot(0, [] {
    QWidget *box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_3);
    QTest::keyClick(box, Qt::Key_2, Qt::KeypadModifier);
    QTest::keyClick(box, Qt::Key_Escape);
  });
  ClickOk();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), -1);
  EXPECT_EQ(form->Run().CurrentIndex(), 1);
}

}  // namespace
