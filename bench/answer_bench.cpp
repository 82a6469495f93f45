// The cost of one answer as a person gives it: a digit key, Enter, and the next statement
// painted, over whole tests on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "application.h"
#include "message_box.h"
#include "unit2.h"
#include "utf8_locale.h"

namespace {

void AnswerOneStatement(benchmark::State &state) {
  SetMessageBoxHook([](TMessageKind, const QString &) {});
  TForm2 form;
  form.show();
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form)) {
    state.SkipWithError("the window never became active");
    return;
  }
  int answered = 0;
  for (auto _ : state) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_0 + answered % 5));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();  // paints the next statement
    if (form.Run().Finished()) {
      state.PauseTiming();
      form.BitBtn1Click();
      QCoreApplication::processEvents();
      state.ResumeTiming();
    }
    ++answered;
  }
  state.counters["statements"] = answered;
  SetMessageBoxHook({});
}

BENCHMARK(AnswerOneStatement)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  UseUtf8LocaleFromEnvironment();
  QApplication application(qtArgc, argv);
  SetUpApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
