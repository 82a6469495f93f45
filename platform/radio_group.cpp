#include "radio_group.h"

#include <QPainter>
#include <QStyle>

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent), buttons_(this) {
  connect(&buttons_, &QButtonGroup::idToggled, this, &TRadioGroup::SyncFocusPolicies);
}

void TRadioGroup::SetItems(const QStringList &texts, int left, int firstTop, int itemWidth,
                           int itemHeight) {
  qDeleteAll(buttons_.buttons());
  for (int i = 0; i < texts.size(); ++i) {
    auto *item = new QRadioButton(texts[i], this);
    item->setObjectName(QStringLiteral("%1Item%2").arg(objectName()).arg(i));
    item->setGeometry(left, firstTop + i * itemHeight, itemWidth, itemHeight);
    buttons_.addButton(item, i);
  }
  SyncFocusPolicies();
}

QRadioButton *TRadioGroup::Item(int index) const {
  return qobject_cast<QRadioButton *>(buttons_.button(index));
}

void TRadioGroup::SetItemIndex(int index) {
  if (index == -1) {
    // An exclusive group refuses to uncheck its checked button; lift exclusivity for a moment.
    buttons_.setExclusive(false);
    for (QAbstractButton *item : buttons_.buttons()) {
      item->setChecked(false);  // each uncheck re-syncs the focus policies
    }
    buttons_.setExclusive(true);
  } else if (QAbstractButton *item = buttons_.button(index)) {
    item->setChecked(true);
  }
}

void TRadioGroup::ClickItem(int index) {
  if (QAbstractButton *item = buttons_.button(index)) {
    // Checked first: a screen reader reads the option as it is when the focus arrives.
    item->click();
    item->setFocus(Qt::OtherFocusReason);
  }
}

// Tab enters the group only while an option is chosen, and then lands on that option. Qt
// itself would let Tab into a group with nothing chosen, so the policies follow the state.
void TRadioGroup::SyncFocusPolicies() {
  const int chosen = buttons_.checkedId();
  for (QAbstractButton *item : buttons_.buttons()) {
    item->setFocusPolicy(buttons_.id(item) == chosen ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void TRadioGroup::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const QRect frame = rect().adjusted(0, metrics.height() / 2, -2, -2);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(frame);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.translated(1, 1));

  const QRect caption(8, 0, metrics.horizontalAdvance(title()), metrics.height());
  painter.fillRect(caption, palette().color(QPalette::Window));
  style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(),
                        title(), QPalette::WindowText);
}
