// Colours a widget's palette must hold whatever palette the desktop gives. They are worked out
// from the palette of what lies behind the widget, at start and again on every palette change:
// a desktop switching between light and dark may set every widget's palette anew (qt6ct does),
// not only the application's, and colours set only once would be lost.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QWidget>
#include <functional>
#include <utility>

class TKeptColours : public QObject {
  Q_OBJECT

 public:
  using Colours = QList<std::pair<QPalette::ColorRole, QColor>>;
  // `rule` gives the colours from the palette behind the widget (its parent's).
  TKeptColours(QWidget *widget, std::function<Colours(const QPalette &behind)> rule);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void Apply();

  QWidget *widget_;
  std::function<Colours(const QPalette &)> rule_;
};
