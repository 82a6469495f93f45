#include <QAccessible>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "engine_text.h"
#include "statement_bank.h"
#include "window_fixture.h"

namespace {

struct Expected {
  const char *widget;
  QAccessible::Role role;
  QString name;
  QString description;  // compared only where it matters
  bool checkDescription;
};

void ExpectAccessible(QWidget *widget, const Expected &expected) {
  SCOPED_TRACE(expected.widget);
  QAccessibleInterface *access = QAccessible::queryAccessibleInterface(widget);
  ASSERT_NE(access, nullptr);
  EXPECT_EQ(access->role(), expected.role);
  EXPECT_EQ(access->text(QAccessible::Name), expected.name);
  if (expected.checkDescription) {
    EXPECT_EQ(access->text(QAccessible::Description), expected.description);
  }
}

class AccessibilityTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // What the window announced so far, in order; counting starts with the window created, so
    // the first statement, announced once the window is active, may still be to come.
    QObject::connect(form->Announcer, &TAnnouncer::Announced,
                     [this](const QString &text) { announced.push_back(text); });
  }

  // `totals`: the three values once the test is over, else empty.
  void ExpectTree(int statement, const QStringList &totals = {}) {
    const QString text = EngineText(Statement(statement));
    const QString heading = EngineText(Heading(BlockOf(statement)));
    // Each total is read by its value, beside its caption ("ВАТА:", "193").
    const auto total = [&](int i) { return totals.isEmpty() ? QString() : totals[i]; };
    const Expected table[] = {
        // A screen reader takes anything exposed as a frame for a window of its own.
        {"Form2", QAccessible::Client, "Аюрведический тест", "", false},
        {"Panel1", QAccessible::Client, "", "", false},
        {"Panel2", QAccessible::Client, "", "", false},
        {"RadioGroup1", QAccessible::Grouping, "Выберите подходящий вариант", text, true},
        {"Label9", QAccessible::StaticText, heading, "", false},
        {"Label10", QAccessible::StaticText, text, "", false},
        {"Label3", QAccessible::StaticText, "ВАТА:", "", false},
        {"Label6", QAccessible::StaticText, total(0), "", false},
        {"Label4", QAccessible::StaticText, "ПИТТА:", "", false},
        {"Label7", QAccessible::StaticText, total(1), "", false},
        {"Label5", QAccessible::StaticText, "КАПХА:", "", false},
        {"Label8", QAccessible::StaticText, total(2), "", false},
        {"Announcer", QAccessible::Notification, Announcer(), "", false},
        {"BitBtn2", QAccessible::Button, "OK", "", false},
        {"BitBtn1", QAccessible::Button, "Новый тест", "", false},
        {"BitBtn4", QAccessible::Button, "Справка", "", false},
        {"BitBtn3", QAccessible::Button, "Выход", "", false},
    };
    for (const Expected &row : table) {
      QWidget *widget = row.widget == std::string("Form2")
                            ? form.get()
                            : form->findChild<QWidget *>(QString::fromLatin1(row.widget));
      ExpectAccessible(widget, row);
    }
  }

  QString Announcer() const { return form->Announcer->Text(); }

  std::vector<QString> announced;
};

TEST_F(AccessibilityTest, TreeFollowsTheStatementOnScreen) {
  ExpectTree(1);
  Answer(3);
  ExpectTree(2);
  AnswerUpTo(65, 1);
  ExpectTree(65);
}

TEST_F(AccessibilityTest, EachNewStatementIsAnnouncedWithTheHeadingWhereABlockBegins) {
  const QString first =
      EngineText(Heading(btVata)) + QStringLiteral(". ") + EngineText(Statement(1));
  // Once the window is active, the first statement, after the window's own name.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Announcer() == first; }, 1000));
  announced.clear();

  Answer(2);
  AnswerUpTo(65, 1);
  ASSERT_EQ(announced.size(), 64u);
  EXPECT_EQ(announced[0], EngineText(Statement(2)));
  EXPECT_EQ(announced[62], EngineText(Statement(64)));
  EXPECT_EQ(announced[63],
            EngineText(Heading(btPitta)) + QStringLiteral(". ") + EngineText(Statement(65)));

  // A refused answer announces nothing new: the error message speaks for itself.
  ClickOk();
  EXPECT_EQ(announced.size(), 64u);

  QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
  EXPECT_EQ(announced.back(), first);
  // The announcer is heard, never seen or reached with the keyboard.
  EXPECT_TRUE(form->Announcer->size().isEmpty());
  EXPECT_EQ(form->Announcer->focusPolicy(), Qt::NoFocus);
}

TEST_F(AccessibilityTest, TotalsCarryTheirValuesAtTheEndAndAreAnnounced) {
  AnswerUpTo(StatementCount, 4);
  Answer(3);
  ExpectTree(StatementCount, {"256", "256", "255"});
  ASSERT_EQ(messages.size(), 1u);
  ASSERT_FALSE(announced.empty());
  EXPECT_EQ(announced.back(), QStringLiteral("Общий итог. Вата: 256, Питта: 256, Капха: 255."));
  // The button that is gone is no longer offered.
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(form->BitBtn2)->state().invisible);

  QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
  ExpectTree(1);
}

TEST_F(AccessibilityTest, OptionsAreFiveRadioButtonsOfTheGroup) {
  // Said as phrases: without the runs of spaces and the dash of the options on screen, and
  // with "100%" as the word that agrees with the noun after it.
  const QString kSpoken[] = {
      "0 баллов: к вам это описание не относится",
      "1 балл: объективно в вас что-то такое есть",
      "2 балла: эта характеристика подходит вам лишь отчасти",
      "3 балла: в целом это вам свойственно, но выражено не так ярко",
      "4 балла: практически стопроцентное попадание",
  };
  QAccessibleInterface *group = QAccessible::queryAccessibleInterface(form->RadioGroup1);
  ASSERT_EQ(group->childCount(), 5);
  for (int i = 0; i < 5; ++i) {
    QAccessibleInterface *option = group->child(i);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->role(), QAccessible::RadioButton) << i;
    EXPECT_EQ(option->text(QAccessible::Name), kSpoken[i]);
    EXPECT_EQ(group->indexOfChild(option), i);
    EXPECT_EQ(option->parent()->object(), form->RadioGroup1);
    EXPECT_FALSE(option->state().checked);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
  EXPECT_TRUE(group->child(2)->state().checked);
  EXPECT_TRUE(group->child(2)->state().focused);
}

// A screen reader speaks a radio button as it receives the focus; checking an option that
// already has it goes unheard. So each digit must bring the focus into its option anew, the
// same rating as the last statement's included, and only once.
struct ChoiceAgainCase {
  const char *name;
  std::function<void(TForm2 &)> between;  // what happens after the first choice of 2
  Qt::Key digit;                          // the next choice
  int statement;                          // where the run stands then
};

void PrintTo(const ChoiceAgainCase &c, std::ostream *os) {
  *os << c.name;
}

class ChoiceAgainTest : public WindowTest, public testing::WithParamInterface<ChoiceAgainCase> {};

// Counts the focus an option receives.
class FocusInCounter : public QObject {
 public:
  explicit FocusInCounter(QWidget *watched) : QObject(watched) {
    watched->installEventFilter(this);
  }
  int count = 0;

 protected:
  bool eventFilter(QObject *, QEvent *event) override {
    count += event->type() == QEvent::FocusIn;
    return false;
  }
};

TEST_P(ChoiceAgainTest, DigitBringsTheFocusIntoItsOption) {
  const ChoiceAgainCase &c = GetParam();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
  ASSERT_EQ(FocusName(), QStringLiteral("RadioGroup1Item2"));
  c.between(*form);
  ASSERT_EQ(form->Run().CurrentIndex(), c.statement);
  ASSERT_EQ(form->RadioGroup1->ItemIndex(), -1);

  const int option = c.digit - Qt::Key_0;
  auto *counter = new FocusInCounter(form->RadioGroup1->Item(option));
  QTest::keyClick(QApplication::focusWidget(), c.digit);
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), option);
  EXPECT_EQ(FocusName(), QStringLiteral("RadioGroup1Item%1").arg(option));
  EXPECT_EQ(counter->count, 1);
}

const auto kPressEnter = [](TForm2 &) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
};

INSTANTIATE_TEST_SUITE_P(
    Window, ChoiceAgainTest,
    testing::Values(ChoiceAgainCase{"sameRatingAfterEnter", kPressEnter, Qt::Key_2, 2},
                    ChoiceAgainCase{"otherRatingAfterEnter", kPressEnter, Qt::Key_3, 2},
                    ChoiceAgainCase{"sameRatingAfterKeypadEnter",
                                    [](TForm2 &) {
                                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter,
                                                      Qt::KeypadModifier);
                                    },
                                    Qt::Key_2, 2},
                    // An accelerator presses its button without taking the focus.
                    ChoiceAgainCase{"sameRatingAfterNewTest",
                                    [](TForm2 &form) {
                                      kPressEnter(form);
                                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
                                      form.BitBtn1->click();
                                    },
                                    Qt::Key_2, 1}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
