// A captioned frame with a column of options of which at most one is chosen, and which can
// also hold no choice at all. Options are numbered from 0 in order; -1 means none.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit TRadioGroup(QWidget *parent);

  // Replaces the options; each sits at `left`, one `itemHeight` below the previous one,
  // starting at `firstTop`, and is `itemWidth` wide. Nothing is chosen afterwards.
  void SetItems(const QStringList &texts, int left, int firstTop, int itemWidth, int itemHeight);

  int ItemCount() const { return static_cast<int>(buttons_.buttons().size()); }
  QRadioButton *Item(int index) const;

  int ItemIndex() const { return buttons_.checkedId(); }
  // -1 clears the choice; any other index outside the options is ignored.
  void SetItemIndex(int index);
  // Chooses an option as a click on it would, focus included.
  void ClickItem(int index);

 protected:
  // The classic look: an etched frame whose top line runs through the middle of the caption.
  void paintEvent(QPaintEvent *event) override;

 private:
  void SyncFocusPolicies();

  QButtonGroup buttons_;
};
