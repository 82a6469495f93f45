// A fresh, active main window for each test, with the message boxes recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTest>
#include <memory>
#include <vector>

#include "message_box.h"
#include "unit2.h"

// What a message box was asked to say, and what the window showed at that moment.
struct ShownMessage {
  TMessageKind kind;
  QString text;
  QString totals;  // the three total fields, joined by '|'
  bool okVisible;
};

inline QString FocusName() {
  QWidget *focused = QApplication::focusWidget();
  return focused ? focused->objectName() : QStringLiteral("<none>");
}

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_hook_ = SetMessageBoxHook([this](TMessageKind kind, const QString &text) {
      messages.push_back({kind, text, Totals(), form->BitBtn2->isVisible()});
    });
    form = std::make_unique<TForm2>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  void TearDown() override {
    form.reset();
    SetMessageBoxHook(previous_hook_);
  }

  QString Totals() const {
    return form->Label6->text() + '|' + form->Label7->text() + '|' + form->Label8->text();
  }

  // A click on the option's round mark, as a person would make it.
  void Choose(int option) {
    QTest::mouseClick(form->RadioGroup1->Item(option), Qt::LeftButton, {}, QPoint(8, 9));
  }
  void ClickOk() { QTest::mouseClick(form->BitBtn2, Qt::LeftButton); }
  void Answer(int points) {
    Choose(points);
    ClickOk();
  }
  // Answers until the statement with the given index is on screen.
  void AnswerUpTo(int index, int points = 0) {
    while (form->Run().CurrentIndex() < index && !form->Run().Finished()) {
      Answer(points);
    }
  }

  std::unique_ptr<TForm2> form;
  std::vector<ShownMessage> messages;

 private:
  TMessageBoxHook previous_hook_;
};
