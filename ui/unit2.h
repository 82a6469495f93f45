// Unit2: the main window. It owns the one test run and shows its state; the handlers are the
// only code that touches the run.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "announcer.h"
#include "help_system.h"
#include "radio_group.h"
#include "scroll_box.h"
#include "test_run.h"

class TForm2 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm2(QWidget *parent = nullptr);

  const TTestRun &Run() const { return run_; }
  THelpSystem &Help() const { return *help_; }

  // The window's event handlers.
  void FormCreate();
  void BitBtn2Click();  // OK, and Enter
  void BitBtn1Click();  // New test
  void BitBtn4Click();  // Help

  // The controls, named as in the window's layout.
  QWidget *Panel1;  // plain widgets: a screen reader takes anything exposed as a frame for a window
  QLabel *Label2;
  QWidget *Panel2;
  TScrollBox *ScrollBox;
  QLabel *Label9;   // block heading
  QLabel *Label10;  // statement
  TRadioGroup *RadioGroup1;
  QLabel *Label1;
  QLabel *Label3;
  QLabel *Label4;
  QLabel *Label5;
  QLabel *Label6;         // Vata total
  QLabel *Label7;         // Pitta total
  QLabel *Label8;         // Kapha total
  QPushButton *BitBtn2;   // OK
  QPushButton *BitBtn1;   // New test
  QPushButton *BitBtn4;   // Help
  QPushButton *BitBtn3;   // Exit
  TAnnouncer *Announcer;  // speaks new statements and the totals to a screen reader

 protected:
  // The digit keys choose the option worth that many points.
  void keyPressEvent(QKeyEvent *event) override;
  // The first statement is announced once the window has the screen reader's attention.
  void changeEvent(QEvent *event) override;

 private:
  void CreateControls();
  // The fonts of the controls, fitted to their boxes at the screen's density.
  void FitFonts();
  void ConnectEvents();
  void ClearChoice();  // for the next statement, the focus too
  int ShownIndex() const;
  void ShowStatement();
  void ShowTotals();
  void UpdateDisplay();
  QString SpokenStatement() const;
  QString SpokenTotals() const;

  TTestRun run_;
  THelpSystem *help_;
  bool greeted_ = false;
};
