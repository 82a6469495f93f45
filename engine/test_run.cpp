/*
 * Adds each valid choice to the total of the current statement's block and steps forward until the
 * last statement ends the run.
 */
#include "test_run.h"

void TTestRun::Start() {
  totals_.fill(0);
  current_index_ = 1;
  finished_ = false;
}

TAnswerOutcome TTestRun::Answer(int choice) {
  if (finished_) {
    return aoFinished;
  }
  if (choice < 0 || choice > MaxPoints) {
    return aoNoChoice;
  }
  // Scored before the index moves: the points for statement 64 belong to block 0, not block 1.
  totals_[BlockSlot(BlockOf(current_index_))] += choice;
  if (current_index_ == StatementCount) {
    finished_ = true;
    current_index_ = 1;
    return aoFinished;
  }
  ++current_index_;
  return aoNext;
}

int TTestRun::Total(TBodyType b) const {
  return totals_[BlockSlot(b)];
}
