/*
 * Plays runs of TTestRun and checks the outcome, index and totals that the answers lead to. An
 * accepted answer adds its points to the block of the current statement and moves on; a refused
 * one changes nothing. After the last statement the index is back at 1 while the totals stay, so
 * Finished tells a completed run from a new one. Start clears the totals and makes the object
 * ready for another run.
 */
#include "test_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Points given to statement i in a scenario.
using Answers = std::function<int(int)>;

struct RunCase {
  const char *name;
  Answers points;
  int vata;
  int pitta;
  int kapha;
};

// Tests are listed by the name of their case.
void PrintTo(const RunCase &c, std::ostream *os) {
  *os << c.name;
}

class WholeRunTest : public testing::TestWithParam<RunCase> {};

TEST_P(WholeRunTest, EndsAfterTheLastStatementWithTheBlockTotals) {
  TTestRun run;
  // The last statement is left out of the loop because its answer returns aoFinished, not aoNext.
  for (int i = 1; i < StatementCount; ++i) {
    ASSERT_EQ(run.CurrentIndex(), i);
    ASSERT_EQ(run.Answer(GetParam().points(i)), aoNext) << "statement " << i;
    ASSERT_FALSE(run.Finished());
  }
  EXPECT_EQ(run.Answer(GetParam().points(StatementCount)), aoFinished);
  EXPECT_TRUE(run.Finished());
  EXPECT_EQ(run.CurrentIndex(), 1);
  EXPECT_EQ(run.VataTotal(), GetParam().vata);
  EXPECT_EQ(run.PittaTotal(), GetParam().pitta);
  EXPECT_EQ(run.KaphaTotal(), GetParam().kapha);
  EXPECT_EQ(run.Total(btVata), GetParam().vata);
  EXPECT_EQ(run.Total(btPitta), GetParam().pitta);
  EXPECT_EQ(run.Total(btKapha), GetParam().kapha);
}

// With i % 5, twelve full cycles add 120 to each block and the four statements left over add the
// rest: 1+2+3+4 = 10, 0+1+2+3 = 6 and 4+0+1+2 = 7. Three different totals would reveal swapped
// blocks.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, WholeRunTest,
    testing::Values(RunCase{"allFours", [](int) { return 4; }, 256, 256, 256},
                    RunCase{"allZeros", [](int) { return 0; }, 0, 0, 0},
                    RunCase{"foursOnVataOnly", [](int i) { return i <= 64 ? 4 : 0; }, 256, 0, 0},
                    RunCase{"singleFourAt64", [](int i) { return i == 64 ? 4 : 0; }, 4, 0, 0},
                    RunCase{"singleFourAt128", [](int i) { return i == 128 ? 4 : 0; }, 0, 4, 0},
                    RunCase{"lastStatementCountsForKapha", [](int i) { return i == 192 ? 3 : 0; },
                            0, 0, 3},
                    RunCase{"pointsByPosition", [](int i) { return i % 5; }, 130, 126, 127}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TestRunTest, StartsAtTheFirstStatementWithNothingScored) {
  TTestRun run;
  EXPECT_EQ(run.CurrentIndex(), 1);
  EXPECT_FALSE(run.Finished());
  EXPECT_EQ(run.VataTotal() + run.PittaTotal() + run.KaphaTotal(), 0);
}

TEST(TestRunTest, RefusesAnyChoiceOutsideTheScaleWithoutChangingAnything) {
  TTestRun run;
  run.Answer(2);
  for (int choice : {NoChoice, -2, 5, 100}) {
    EXPECT_EQ(run.Answer(choice), aoNoChoice) << choice;
    EXPECT_EQ(run.CurrentIndex(), 2);
    EXPECT_EQ(run.VataTotal(), 2);
  }
}

TEST(TestRunTest, RefusalOnTheLastStatementDoesNotEndTheTest) {
  TTestRun run;
  while (run.CurrentIndex() < StatementCount) {
    run.Answer(1);
  }
  EXPECT_EQ(run.Answer(NoChoice), aoNoChoice);
  EXPECT_FALSE(run.Finished());
  EXPECT_EQ(run.CurrentIndex(), StatementCount);
  // Statements 129 to 191 gave 63 times one point, and the refusal added none.
  EXPECT_EQ(run.KaphaTotal(), 63);
  EXPECT_EQ(run.Answer(4), aoFinished);
  EXPECT_EQ(run.KaphaTotal(), 67);
}

TEST(TestRunTest, StartMidRunDropsEverything) {
  TTestRun run;
  for (int i = 0; i < 100; ++i) {
    run.Answer(3);
  }
  // Of the 100 answers 64 went to Vata and 36 to Pitta.
  ASSERT_EQ(run.PittaTotal(), 36 * 3);
  run.Start();
  EXPECT_EQ(run.CurrentIndex(), 1);
  EXPECT_FALSE(run.Finished());
  EXPECT_EQ(run.VataTotal(), 0);
  EXPECT_EQ(run.PittaTotal(), 0);
  EXPECT_EQ(run.KaphaTotal(), 0);
}

TEST(TestRunTest, FinishedRunKeepsItsResultUntilRestarted) {
  TTestRun run;
  for (int i = 0; i < StatementCount; ++i) {
    run.Answer(2);
  }
  ASSERT_TRUE(run.Finished());
  // A finished run returns aoFinished even for NoChoice, which a running one answers with
  // aoNoChoice.
  EXPECT_EQ(run.Answer(4), aoFinished);
  EXPECT_EQ(run.Answer(NoChoice), aoFinished);
  EXPECT_EQ(run.CurrentIndex(), 1);
  // 64 statements at 2 points make 128. With the index at 1, a late 4 counted by mistake would
  // show up here as 132.
  EXPECT_EQ(run.VataTotal(), 128);
  EXPECT_EQ(run.KaphaTotal(), 128);

  run.Start();
  EXPECT_FALSE(run.Finished());
  EXPECT_EQ(run.Answer(4), aoNext);
  EXPECT_EQ(run.VataTotal(), 4);
}

}  // namespace
