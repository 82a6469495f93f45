#include "scroll_box.h"

TScrollBox::TScrollBox(QWidget *parent, QSize ranges) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  auto *content = new QWidget(this);
  // A resizable content widget fills the viewport but never shrinks below its minimum size,
  // so the minimum is exactly the fixed range.
  content->setMinimumSize(ranges);
  setWidget(content);
  setWidgetResizable(true);
}
