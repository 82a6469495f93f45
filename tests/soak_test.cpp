// A long, seeded run of random user actions against the real window. After every action the
// window must agree with an independent model of the test. AYURTEST_SOAK_SEED and
// AYURTEST_SOAK_ACTIONS override the defaults to reproduce or lengthen a run.
#include <QScrollBar>
#include <iostream>
#include <random>
#include <sstream>

#include "engine_text.h"
#include "statement_bank.h"
#include "window_fixture.h"

namespace {

// Qt messages raised while the soak runs. The offscreen platform's notes on what it cannot do
// ("This plugin does not support raise()") are the test platform talking, not the program.
QStringList &QtWarnings() {
  static QStringList warnings;
  return warnings;
}

void CollectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message) {
  if (type != QtDebugMsg && type != QtInfoMsg &&
      !message.startsWith(QStringLiteral("This plugin does not support "))) {
    QtWarnings() << message;
  }
}

// What the window should show, kept apart from the program's own run.
struct Model {
  int index = 1;
  bool finished = false;
  int totals[3] = {0, 0, 0};
  int chosen = -1;
  int errors = 0;
  int ends = 0;

  void NewTest() {
    index = 1;
    finished = false;
    totals[0] = totals[1] = totals[2] = 0;
    chosen = -1;
  }
  void Ok() {
    if (chosen < 0) {
      ++errors;
      return;
    }
    totals[(index - 1) / 64] += chosen;
    if (index == 192) {
      finished = true;
      ++ends;
    } else {
      ++index;
      chosen = -1;
    }
  }
};

class SoakTest : public WindowTest {
 protected:
  // Carries out what pressing `button` means, in the model.
  void Press(QWidget *button) {
    if (button == form->BitBtn2) {
      model.Ok();
    } else if (button == form->BitBtn1) {
      model.NewTest();
    } else if (button == form->BitBtn4) {
      help_opened = true;
    } else if (button == form->BitBtn3) {
      closed = true;
    }
  }

  int OptionOf(QWidget *widget) const {
    for (int i = 0; i < form->RadioGroup1->ItemCount(); ++i) {
      if (form->RadioGroup1->Item(i) == widget) {
        return i;
      }
    }
    return -1;
  }

  // One random action; returns its description for the log.
  std::string Act(std::mt19937 &random) {
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    QWidget *focus = QApplication::focusWidget();
    auto *focusedButton = qobject_cast<QPushButton *>(focus);
    auto chooseOption = [&] {
      const int option = pick(5);
      Choose(option);
      model.chosen = option;
      return "click option " + std::to_string(option);
    };
    // A person seldom throws a test away: with the focus on New test, most of the time they
    // go back to the options instead of pressing a key on it.
    if (focus == form->BitBtn1 && !model.finished && pick(20) != 0) {
      return chooseOption();
    }
    const int roll = pick(100);
    if (roll < 22 || (roll >= 89 && roll < 93 && !model.finished)) {
      return chooseOption();
    }
    if (roll < 40) {
      const int digit = pick(10);
      QTest::keyClick(focus, static_cast<Qt::Key>(Qt::Key_0 + digit),
                      pick(2) ? Qt::KeypadModifier : Qt::NoModifier);
      if (digit <= 4) {
        model.chosen = digit;
      }
      return "digit " + std::to_string(digit);
    }
    if (roll < 55) {
      if (form->BitBtn2->isVisible()) {
        ClickOk();
        model.Ok();
      }
      return "click OK";
    }
    if (roll < 68) {
      const bool keypad = pick(2);
      QTest::keyClick(focus, keypad ? Qt::Key_Enter : Qt::Key_Return,
                      keypad ? Qt::KeypadModifier : Qt::NoModifier);
      if (focusedButton) {
        Press(focusedButton);
      } else if (!model.finished) {
        model.Ok();
      }
      return "enter on " + focus->objectName().toStdString();
    }
    if (roll < 78) {
      const bool back = pick(2);
      QTest::keyClick(focus, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
      return back ? "shift+tab" : "tab";
    }
    if (roll < 81) {
      QTest::keyClick(focus, Qt::Key_Space);
      if (focusedButton) {
        Press(focusedButton);
      } else if (OptionOf(focus) >= 0) {
        model.chosen = OptionOf(focus);
      }
      return "space on " + focus->objectName().toStdString();
    }
    if (roll < 84) {
      const bool down = pick(2);
      QTest::keyClick(focus, down ? Qt::Key_Down : Qt::Key_Up);
      // Arrows move a choice within the group; the model takes the new choice as given and
      // checks below that nothing else moved.
      model.chosen = form->RadioGroup1->ItemIndex();
      return down ? "down" : "up";
    }
    if (roll < 89) {
      const Qt::Key keys[] = {Qt::Key_Escape,    Qt::Key_A,    Qt::Key_F1,
                              Qt::Key_Backspace, Qt::Key_Home, Qt::Key_PageDown};
      const Qt::Key key = keys[pick(6)];
      QTest::keyClick(focus, key);
      return "key " + std::to_string(key);
    }
    // New test mostly once a test is over, so that tests also get the chance to run to the end.
    if (roll < 93 && (model.finished || pick(50) == 0)) {
      QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
      model.NewTest();
      return "click New test";
    }
    if (roll < 97) {
      const QSize size(150 + pick(700), 100 + pick(500));
      form->resize(size);
      return "resize " + std::to_string(size.width()) + "x" + std::to_string(size.height());
    }
    if (roll < 99) {
      QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
      help_opened = true;
      return "click Help";
    }
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    closed = true;
    return "click Exit";
  }

  // Exit and Help take the window away; a person would come back to it.
  void ComeBack() {
    if (closed) {
      EXPECT_FALSE(form->isVisible());
      form->show();
      closed = false;
    }
    if (help_opened) {
      EXPECT_TRUE(form->Help().Viewer() && form->Help().Viewer()->isVisible());
      form->Help().Viewer()->close();
      help_opened = false;
    }
    if (QApplication::activeWindow() != form.get()) {
      form->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
  }

  // Every difference between the window and the model, as text.
  std::string Differences() const {
    std::ostringstream out;
    const int shown = model.finished ? 192 : model.index;
    if (form->Run().Finished() != model.finished ||
        form->Run().CurrentIndex() != (model.finished ? 1 : model.index)) {
      out << "run at " << form->Run().CurrentIndex() << "; ";
    }
    if (form->BitBtn2->isVisible() == model.finished) {
      out << "OK visible " << form->BitBtn2->isVisible() << "; ";
    }
    const QString totals = model.finished ? QStringLiteral("%1|%2|%3")
                                                .arg(model.totals[0])
                                                .arg(model.totals[1])
                                                .arg(model.totals[2])
                                          : QStringLiteral("||");
    if (Totals() != totals) {
      out << "totals " << Totals().toStdString() << " expected " << totals.toStdString() << "; ";
    }
    if (form->Label10->text() != EngineText(Statement(shown))) {
      out << "statement " << form->Label10->text().toStdString() << "; ";
    }
    if (form->Label9->text() != EngineText(Heading(BlockOf(shown)))) {
      out << "heading " << form->Label9->text().toStdString() << "; ";
    }
    if (form->RadioGroup1->ItemIndex() != model.chosen) {
      out << "choice " << form->RadioGroup1->ItemIndex() << " expected " << model.chosen << "; ";
    }
    int errors = 0;
    int ends = 0;
    for (const ShownMessage &message : messages) {
      (message.kind == TMessageKind::Error ? errors : ends)++;
    }
    if (errors != model.errors || ends != model.ends) {
      out << "messages " << errors << " errors, " << ends << " ends; ";
    }
    QWidget *focus = QApplication::focusWidget();
    if (OptionOf(focus) >= 0 && focus->focusPolicy() == Qt::StrongFocus &&
        OptionOf(focus) != model.chosen) {
      out << "unchosen option " << OptionOf(focus) << " is a Tab stop; ";
    }
    if (!QtWarnings().isEmpty()) {
      out << "Qt said: " << QtWarnings().join(" / ").toStdString() << "; ";
    }
    return out.str();
  }

  Model model;
  bool help_opened = false;
  bool closed = false;
};

TEST_F(SoakTest, RandomUserActionsKeepTheWindowTrueToTheRun) {
  const unsigned seed = qEnvironmentVariableIsSet("AYURTEST_SOAK_SEED")
                            ? qEnvironmentVariable("AYURTEST_SOAK_SEED").toUInt()
                            : 20261215u;
  const int actions = qEnvironmentVariableIsSet("AYURTEST_SOAK_ACTIONS")
                          ? qEnvironmentVariableIntValue("AYURTEST_SOAK_ACTIONS")
                          : 20000;
  std::mt19937 random(seed);
  std::vector<std::string> log;
  const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
  QtWarnings().clear();

  for (int i = 0; i < actions; ++i) {
    log.push_back(Act(random));
    ComeBack();
    const std::string differences = Differences();
    if (!differences.empty()) {
      std::ostringstream replay;
      for (std::size_t n = log.size() > 40 ? log.size() - 40 : 0; n < log.size(); ++n) {
        replay << "  " << n << ": " << log[n] << "\n";
      }
      ADD_FAILURE() << "after action " << i << " (seed " << seed << "): " << differences
                    << "\nlast actions (AYURTEST_SOAK_SEED=" << seed << " replays them all):\n"
                    << replay.str();
      break;
    }
  }
  qInstallMessageHandler(previous);
  std::cout << "soak: " << log.size() << " actions, seed " << seed << ", " << model.ends
            << " finished tests, " << model.errors << " refusals\n";
  // The run must have covered the interesting ground, not just wandered.
  EXPECT_GE(model.ends, 3);
  EXPECT_GT(model.errors, 0);
}

}  // namespace
