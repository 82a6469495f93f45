/*
 * Drives the window by choosing options and clicking buttons, then compares its labels, buttons
 * and messages with the run behind it. A choice counts once OK is pressed; the run then moves on
 * and the window shows the next statement with no option chosen. The totals stay blank until the
 * last answer, which fills them, opens the closing message and hides OK. New test brings the
 * window back to its opening state, whether the test is under way or over.
 */
#include <QSignalSpy>
#include <functional>

#include "engine_text.h"
#include "statement_bank.h"
#include "window_fixture.h"

namespace {

// Points given to statement i in a scenario.
struct TestCase {
  const char *name;
  std::function<int(int)> points;
  // Vata, Pitta and Kapha totals as the window shows them, joined by |.
  const char *totals;
};

// Tests are listed by the name of their case.
void PrintTo(const TestCase &c, std::ostream *os) {
  *os << c.name;
}

// WithParamInterface adds the parameter alone, since WindowTest already brings the googletest base
// class that TestWithParam would add a second time.
class WholeTestTest : public WindowTest, public testing::WithParamInterface<TestCase> {};

TEST_P(WholeTestTest, ShowsTheTotalsOnlyAtTheEnd) {
  for (int i = 1; i <= StatementCount; ++i) {
    ASSERT_EQ(form->Label10->text(), EngineText(Statement(i)));
    Answer(GetParam().points(i));
    if (i < StatementCount) {
      // Three blank totals joined by | read as ||; a total of zero would show as 0.
      ASSERT_EQ(Totals(), QStringLiteral("||")) << "after statement " << i;
      ASSERT_TRUE(messages.empty()) << "after statement " << i;
    }
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, TMessageKind::Information);
  EXPECT_EQ(messages[0].text, QStringLiteral("Тест окончен."));
  // The totals are there before the message opens; OK goes only after it is dismissed.
  EXPECT_EQ(messages[0].totals, QString::fromLatin1(GetParam().totals));
  EXPECT_TRUE(messages[0].okVisible);
  EXPECT_EQ(Totals(), QString::fromLatin1(GetParam().totals));
  EXPECT_FALSE(form->BitBtn2->isVisible());
}

// The fours at 64 and 128 fall on the last statement of a block, so a border off by one would move
// them to the next total.
INSTANTIATE_TEST_SUITE_P(
    Window, WholeTestTest,
    testing::Values(TestCase{"allFours", [](int) { return 4; }, "256|256|256"},
                    TestCase{"allZeros", [](int) { return 0; }, "0|0|0"},
                    TestCase{"foursOnVataOnly", [](int i) { return i <= 64 ? 4 : 0; }, "256|0|0"},
                    TestCase{"singleFourAt64", [](int i) { return i == 64 ? 4 : 0; }, "4|0|0"},
                    TestCase{"singleFourAt128", [](int i) { return i == 128 ? 4 : 0; }, "0|4|0"},
                    TestCase{"mixed", [](int i) { return i % 5; }, "130|126|127"}),
    [](const auto &info) { return std::string(info.param.name); });

class OkWithoutChoiceTest : public WindowTest, public testing::WithParamInterface<int> {};

TEST_P(OkWithoutChoiceTest, ShowsTheErrorAndChangesNothing) {
  // Puts the window at the statement under test with nothing chosen on it.
  AnswerUpTo(GetParam(), 1);
  const QString statement = form->Label10->text();
  const QString heading = form->Label9->text();

  ClickOk();

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, TMessageKind::Error);
  EXPECT_EQ(messages[0].text, QStringLiteral("Не выбран ответ!"));
  EXPECT_EQ(form->Run().CurrentIndex(), GetParam());
  EXPECT_FALSE(form->Run().Finished());
  EXPECT_EQ(form->Label10->text(), statement);
  EXPECT_EQ(form->Label9->text(), heading);
  EXPECT_EQ(Totals(), QStringLiteral("||"));
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), -1);
  EXPECT_TRUE(form->BitBtn2->isVisible());

  // Choosing and pressing OK again goes on as usual.
  Answer(2);
  // At statement 192 this answer ends the test; at 1 and 100 the run moves on.
  EXPECT_EQ(form->Run().Finished(), GetParam() == StatementCount);
}

INSTANTIATE_TEST_SUITE_P(Window, OkWithoutChoiceTest, testing::Values(1, 100, StatementCount),
                         [](const auto &info) { return "statement" + std::to_string(info.param); });

struct HeadingCase {
  int index;
  const char *heading;
  // The dot and space belong to the prefix, so that 1 is not taken for the start of 12.
  const char *numberPrefix;
};

void PrintTo(const HeadingCase &c, std::ostream *os) {
  *os << "statement " << c.index;
}

class HeadingTest : public WindowTest, public testing::WithParamInterface<HeadingCase> {};

TEST_P(HeadingTest, FollowsTheBlockAndNumberingRestarts) {
  AnswerUpTo(GetParam().index, 3);
  EXPECT_EQ(form->Label9->text(), QString::fromUtf8(GetParam().heading));
  EXPECT_TRUE(form->Label10->text().startsWith(QString::fromLatin1(GetParam().numberPrefix)));
  // The headings differ in length, so the label has to be resized when the block changes; a size
  // left from ВАТА would not match the hint for ПИТТА.
  EXPECT_EQ(form->Label9->size(), form->Label9->sizeHint());
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(Window, HeadingTest,
                         testing::Values(HeadingCase{2, "ТИП ТЕЛА ВАТА", "2. "},
                                         HeadingCase{64, "ТИП ТЕЛА ВАТА", "64. "},
                                         HeadingCase{65, "ТИП ТЕЛА ПИТТА", "1. "},
                                         HeadingCase{128, "ТИП ТЕЛА ПИТТА", "64. "},
                                         HeadingCase{129, "ТИП ТЕЛА КАПХА", "1. "},
                                         HeadingCase{192, "ТИП ТЕЛА КАПХА", "64. "}),
                         [](const auto &info) {
                           return "statement" + std::to_string(info.param.index);
                         });

TEST_F(WindowTest, ChoosingAnOptionSubmitsNothing) {
  Choose(4);
  Choose(1);
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
  EXPECT_EQ(form->Run().CurrentIndex(), 1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, AfterTheEndTheLastStatementAndChoiceStay) {
  AnswerUpTo(StatementCount, 4);
  Answer(3);
  ASSERT_TRUE(form->Run().Finished());
  // The run's index is back at 1 by now, so the window must not redraw the statement from it.
  EXPECT_EQ(form->Label10->text(), EngineText(Statement(StatementCount)));
  EXPECT_EQ(form->Label9->text(), QStringLiteral("ТИП ТЕЛА КАПХА"));
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 3);
  // 191 answers of 4 give 256, 256 and 63 * 4 = 252; the last answer adds 3 to make 255.
  EXPECT_EQ(Totals(), QStringLiteral("256|256|255"));

  // The options can still be changed, to no effect.
  Choose(0);
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
  EXPECT_TRUE(form->RadioGroup1->Item(0)->isEnabled());
  EXPECT_EQ(Totals(), QStringLiteral("256|256|255"));
  EXPECT_FALSE(form->BitBtn2->isVisible());
  EXPECT_EQ(messages.size(), 1u);
}

class NewTestTest : public WindowTest, public testing::WithParamInterface<int> {};

// Param: how many statements were answered before New test (192 means after the end).
TEST_P(NewTestTest, StartsAgainFromTheFirstStatement) {
  for (int i = 0; i < GetParam(); ++i) {
    Answer(4);
  }
  // Leaves a choice pending, so that the check for -1 below shows that New test clears it.
  Choose(2);
  QTest::mouseClick(form->BitBtn1, Qt::LeftButton);

  EXPECT_EQ(form->Run().CurrentIndex(), 1);
  EXPECT_FALSE(form->Run().Finished());
  EXPECT_EQ(form->Run().VataTotal() + form->Run().PittaTotal() + form->Run().KaphaTotal(), 0);
  EXPECT_EQ(form->Label10->text(), EngineText(Statement(1)));
  EXPECT_EQ(form->Label9->text(), QStringLiteral("ТИП ТЕЛА ВАТА"));
  EXPECT_EQ(Totals(), QStringLiteral("||"));
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), -1);
  // The end of a test hides OK, so after 192 answers the restart has to show it again.
  EXPECT_TRUE(form->BitBtn2->isVisible());

  // The new test counts from zero.
  AnswerUpTo(StatementCount, 1);
  Answer(1);
  // One point for 64 statements in each block; fours left over from before would raise these.
  EXPECT_EQ(Totals(), QStringLiteral("64|64|64"));
}

INSTANTIATE_TEST_SUITE_P(Window, NewTestTest, testing::Values(0, 1, 100, StatementCount),
                         [](const auto &info) {
                           return "after" + std::to_string(info.param) + "Answers";
                         });

}  // namespace
