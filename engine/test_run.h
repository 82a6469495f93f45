// One pass of a user through the statements: the current statement, the three running
// totals and the end of the test. Knows nothing of any window.
#pragma once

#include <array>

#include "statement_bank.h"

enum TAnswerOutcome { aoNoChoice, aoNext, aoFinished };

// A choice is the position 0..MaxPoints of an answer option, which is also its points.
constexpr int NoChoice = -1;

class TTestRun {
 public:
  TTestRun() { Start(); }

  // Back to statement 1 with all totals 0; drops whatever was answered so far.
  void Start();

  // Scores the current statement with `choice` points and moves on. A choice outside
  // 0..MaxPoints changes nothing and gives aoNoChoice. A finished run changes nothing and
  // keeps answering aoFinished until the next Start().
  TAnswerOutcome Answer(int choice);

  int CurrentIndex() const { return current_index_; }
  bool Finished() const { return finished_; }
  int Total(TBodyType b) const;
  int VataTotal() const { return Total(btVata); }
  int PittaTotal() const { return Total(btPitta); }
  int KaphaTotal() const { return Total(btKapha); }

 private:
  int current_index_ = 1;
  bool finished_ = false;
  std::array<int, BodyTypeCount> totals_{};
};
