// The engine as the page sees it: the bank's texts and one test run, through embind. The page
// keeps no text of the test itself; every statement, heading and option comes from here.
#include <emscripten/bind.h>

#include <string>

#include "statement_bank.h"
#include "test_run.h"

namespace {

std::string StatementText(int i) {
  return std::string(Statement(i));
}

// The heading of the block statement i belongs to.
std::string HeadingOf(int i) {
  return std::string(Heading(BlockOf(i)));
}

std::string OptionText(int points) {
  return std::string(AnswerScale().at(static_cast<std::size_t>(points)));
}

// Totals by block position 0..2 (Vata, Pitta, Kapha), so the page needs no enum.
int TotalOf(const TTestRun &run, int block) {
  constexpr TBodyType kBlocks[] = {btVata, btPitta, btKapha};
  if (block < 0 || block >= BodyTypeCount) {
    return 0;
  }
  return run.Total(kBlocks[block]);
}

}  // namespace

EMSCRIPTEN_BINDINGS(ayurtest_engine) {
  using emscripten::function;

  emscripten::constant("StatementCount", StatementCount);
  emscripten::constant("BlockSize", BlockSize);
  emscripten::constant("MaxPoints", MaxPoints);
  emscripten::constant("NoChoice", NoChoice);

  function("statement", &StatementText);
  function("headingOf", &HeadingOf);
  function("option", &OptionText);

  emscripten::enum_<TAnswerOutcome>("Outcome")
      .value("NoChoice", aoNoChoice)
      .value("Next", aoNext)
      .value("Finished", aoFinished);

  emscripten::class_<TTestRun>("TestRun")
      .constructor<>()
      .function("start", &TTestRun::Start)
      .function("answer", &TTestRun::Answer)
      .function("currentIndex", &TTestRun::CurrentIndex)
      .function("finished", &TTestRun::Finished)
      .function("total", &TotalOf);
}
