// The native engine's side of the bindings check. With a string of answers ("0".."4" for points,
// anything else for an answer outside the scale) it answers them in a new run and prints the
// outcomes and the run's state; with --texts it prints every text of the bank, one per line.
#include <cstdio>
#include <string>
#include <string_view>

#include "statement_bank.h"
#include "test_run.h"

namespace {

void PrintTexts() {
  for (int i = 1; i <= StatementCount; ++i) {
    std::printf("%.*s\n", static_cast<int>(Statement(i).size()), Statement(i).data());
  }
  for (TBodyType block : {btVata, btPitta, btKapha}) {
    std::printf("%.*s\n", static_cast<int>(Heading(block).size()), Heading(block).data());
  }
  for (std::string_view option : AnswerScale()) {
    std::printf("%.*s\n", static_cast<int>(option.size()), option.data());
  }
}

void PrintRun(std::string_view answers) {
  TTestRun run;
  std::string outcomes;
  for (char answer : answers) {
    const int choice = answer >= '0' && answer <= '4' ? answer - '0' : 9;
    constexpr char kLetters[] = {'-', 'N', 'F'};  // no choice, next, finished
    outcomes += kLetters[run.Answer(choice)];
  }
  std::printf("outcomes %s\ntotals %d %d %d\nindex %d\nfinished %d\n", outcomes.c_str(),
              run.VataTotal(), run.PittaTotal(), run.KaphaTotal(), run.CurrentIndex(),
              run.Finished() ? 1 : 0);
}

}  // namespace

int main(int argc, char **argv) {
  const std::string_view argument = argc > 1 ? argv[1] : "";
  if (argument == "--texts") {
    PrintTexts();
  } else {
    PrintRun(argument);
  }
  return 0;
}
