#include <QAccessible>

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
  void ExpectTree(int statement, const QString &totalsDescription) {
    const QString text = EngineText(Statement(statement));
    const QString heading = EngineText(Heading(BlockOf(statement)));
    const Expected table[] = {
        {"RadioGroup1", QAccessible::Grouping, "Выберите подходящий вариант", text, true},
        {"Label9", QAccessible::StaticText, heading, "", false},
        {"Label10", QAccessible::StaticText, text, "", false},
        {"Label6", QAccessible::StaticText, "Вата", totalsDescription, true},
        {"Label7", QAccessible::StaticText, "Питта", totalsDescription, true},
        {"Label8", QAccessible::StaticText, "Капха", totalsDescription, true},
        {"BitBtn2", QAccessible::Button, "OK", "", false},
        {"BitBtn1", QAccessible::Button, "Новый тест", "", false},
        {"BitBtn4", QAccessible::Button, "Справка", "", false},
        {"BitBtn3", QAccessible::Button, "Выход", "", false},
    };
    for (const Expected &row : table) {
      ExpectAccessible(form->findChild<QWidget *>(QString::fromLatin1(row.widget)), row);
    }
  }
};

TEST_F(AccessibilityTest, TreeFollowsTheStatementOnScreen) {
  ExpectTree(1, QString());
  Answer(3);
  ExpectTree(2, QString());
  AnswerUpTo(65, 1);
  ExpectTree(65, QString());
}

TEST_F(AccessibilityTest, TotalsCarryTheirValuesAtTheEnd) {
  AnswerUpTo(StatementCount, 4);
  Answer(4);
  QAccessibleInterface *vata = QAccessible::queryAccessibleInterface(form->Label6);
  EXPECT_EQ(vata->text(QAccessible::Name), QStringLiteral("Вата"));
  EXPECT_EQ(vata->text(QAccessible::Description), QStringLiteral("256"));
  // The button that is gone is no longer offered.
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(form->BitBtn2)->state().invisible);
}

TEST_F(AccessibilityTest, OptionsAreFiveRadioButtonsOfTheGroup) {
  QAccessibleInterface *group = QAccessible::queryAccessibleInterface(form->RadioGroup1);
  ASSERT_EQ(group->childCount(), 5);
  for (int i = 0; i < 5; ++i) {
    QAccessibleInterface *option = group->child(i);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->role(), QAccessible::RadioButton) << i;
    EXPECT_EQ(option->text(QAccessible::Name),
              EngineText(AnswerScale()[static_cast<std::size_t>(i)]));
    EXPECT_EQ(group->indexOfChild(option), i);
    EXPECT_EQ(option->parent()->object(), form->RadioGroup1);
    EXPECT_FALSE(option->state().checked);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
  EXPECT_TRUE(group->child(2)->state().checked);
  EXPECT_TRUE(group->child(2)->state().focused);
}

}  // namespace
