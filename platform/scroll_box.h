// A borderless scroll area whose children sit at fixed places on one content widget. The
// scroll ranges are fixed: a scroll bar appears only when the visible area gets narrower
// (or lower) than the range, and the children never move or stretch.
#pragma once

#include <QScrollArea>
#include <QSize>

class TScrollBox : public QScrollArea {
  Q_OBJECT

 public:
  TScrollBox(QWidget *parent, QSize ranges);

  // The widget that the controls of the box are children of.
  QWidget *Content() const { return widget(); }
};
