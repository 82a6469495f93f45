#include "unit2.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QTimer>

#include "engine_text.h"
#include "message_box.h"
#include "statement_bank.h"

namespace {

// The digit the key typed, or -1. The text decides, not the key: on some layouts (French,
// Russian typewriter) the digit row needs Shift. Ctrl, Alt and Meta combinations are commands,
// not digits.
int TypedDigit(const QKeyEvent &key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return -1;
  }
  const QString text = key.text();
  if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9') {
    return text[0].unicode() - u'0';
  }
  if (text.isEmpty() && key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) {
    return key.key() - Qt::Key_0;
  }
  return -1;
}

struct TotalField {
  QLabel *TForm2::*field;
  TBodyType block;
  const char16_t *name;
};

constexpr TotalField kTotalFields[] = {{&TForm2::Label6, btVata, u"Вата"},
                                       {&TForm2::Label7, btPitta, u"Питта"},
                                       {&TForm2::Label8, btKapha, u"Капха"}};

}  // namespace

TForm2::TForm2(QWidget *parent) : QWidget(parent) {
  CreateControls();
  help_ = new THelpSystem(this, QStringLiteral("Zarmi.hlp"));
  ConnectEvents();
  FormCreate();
}

void TForm2::ConnectEvents() {
  connect(BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TForm2::BitBtn4Click);
  connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);
}

void TForm2::FormCreate() {
  run_.Start();
  UpdateDisplay();
}

void TForm2::BitBtn2Click() {
  switch (run_.Answer(RadioGroup1->ItemIndex())) {
    case aoNoChoice:
      ShowMessageBox(this, TMessageKind::Error, QStringLiteral("Не выбран ответ!"));
      return;
    case aoNext:
      ClearChoice();
      UpdateDisplay();
      Announcer->Announce(SpokenStatement());
      return;
    case aoFinished:
      // The totals are on screen before the message; OK goes only once it is dismissed.
      ShowTotals();
      ShowMessageBox(this, TMessageKind::Information, QStringLiteral("Тест окончен."));
      UpdateDisplay();
      Announcer->Announce(SpokenTotals());
      return;
  }
}

void TForm2::BitBtn1Click() {
  run_.Start();
  ClearChoice();
  UpdateDisplay();
  Announcer->Announce(SpokenStatement());
}

void TForm2::BitBtn4Click() {
  help_->HelpCommand(HELP_CONTENTS, 0);
}

void TForm2::keyPressEvent(QKeyEvent *event) {
  const int points = TypedDigit(*event);
  if (points >= 0 && points <= MaxPoints) {
    RadioGroup1->ClickItem(points);
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm2::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !greeted_) {
    greeted_ = true;
    // After the window's own name, which a screen reader says on activation.
    QTimer::singleShot(0, this, [this] { Announcer->Announce(SpokenStatement()); });
  }
}

// A screen reader speaks a radio button when it gets the focus, not when it becomes checked by a
// key other than Space. An option left focused without its check would take the same digit
// again with no change of focus, and go unheard; so the focus goes back to where the window
// opens with it, and the next choice moves it into the options again.
void TForm2::ClearChoice() {
  const bool optionFocused = RadioGroup1->isAncestorOf(QApplication::focusWidget());
  RadioGroup1->SetItemIndex(-1);
  if (optionFocused) {
    Panel1->setFocus(Qt::OtherFocusReason);
  }
}

// The statement on screen: the current one, or the last one once the test is over.
int TForm2::ShownIndex() const {
  return run_.Finished() ? StatementCount : run_.CurrentIndex();
}

void TForm2::ShowStatement() {
  const int shown = ShownIndex();
  Label9->setText(EngineText(Heading(BlockOf(shown))));
  Label9->adjustSize();
  Label10->setText(EngineText(Statement(shown)));
  // Moving into the group reads the question to a screen-reader user.
  RadioGroup1->setAccessibleDescription(Label10->text());
}

// Totals appear only once the test is over, never partial ones. A screen reader reviewing the
// window reads each with its caption beside it: "ВАТА: 193".
void TForm2::ShowTotals() {
  const bool over = run_.Finished();
  for (const TotalField &total : kTotalFields) {
    (this->*total.field)->setText(over ? QString::number(run_.Total(total.block)) : QString());
  }
}

// What a screen reader says for the statement on screen: its block's heading too where a
// block begins, since the heading is new then.
QString TForm2::SpokenStatement() const {
  const int shown = ShownIndex();
  const QString statement = EngineText(Statement(shown));
  if ((shown - 1) % BlockSize != 0) {
    return statement;
  }
  return EngineText(Heading(BlockOf(shown))) + QStringLiteral(". ") + statement;
}

QString TForm2::SpokenTotals() const {
  QStringList parts;
  for (const TotalField &total : kTotalFields) {
    parts << QString::fromUtf16(total.name) + QStringLiteral(": ") +
                 QString::number(run_.Total(total.block));
  }
  return QStringLiteral("Общий итог. ") + parts.join(QStringLiteral(", ")) + u'.';
}

void TForm2::UpdateDisplay() {
  ShowStatement();
  ShowTotals();
  BitBtn2->setVisible(!run_.Finished());
}
