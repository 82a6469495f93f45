/*
 * Drives a three-option radio group through its index setter, its click call and a direct button
 * click, checking after each that the selected index and the set of Tab-reachable options agree.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "radio_group.h"

namespace {

class RadioGroupTest : public testing::Test {
 protected:
  void SetUp() override { group.SetItems({"a", "b", "c"}, 8, 14, 100, 19); }

  // Which options Tab would stop at.
  QList<int> TabStops() const {
    QList<int> stops;
    for (int i = 0; i < group.ItemCount(); ++i) {
      // Focus policies are bit flags, so this also counts StrongFocus, while ClickFocus alone
      // gives no stop.
      if (group.Item(i)->focusPolicy() & Qt::TabFocus) {
        stops << i;
      }
    }
    return stops;
  }

  QWidget window;
  // Declared after its parent so that it is destroyed first and leaves the parent's child list,
  // which would otherwise delete a member.
  TRadioGroup group{&window};
};

TEST_F(RadioGroupTest, HoldsNoChoiceAndCanBeClearedAgain) {
  EXPECT_EQ(group.ItemIndex(), -1);
  EXPECT_EQ(TabStops(), QList<int>());

  group.SetItemIndex(1);
  EXPECT_EQ(group.ItemIndex(), 1);
  EXPECT_EQ(TabStops(), QList<int>({1}));

  group.SetItemIndex(-1);
  EXPECT_EQ(group.ItemIndex(), -1);
  for (int i = 0; i < group.ItemCount(); ++i) {
    EXPECT_FALSE(group.Item(i)->isChecked()) << i;
  }
  EXPECT_EQ(TabStops(), QList<int>());

  // Still one choice at a time after being cleared.
  group.SetItemIndex(0);
  group.SetItemIndex(2);
  EXPECT_EQ(group.ItemIndex(), 2);
  EXPECT_FALSE(group.Item(0)->isChecked());
  EXPECT_EQ(TabStops(), QList<int>({2}));
}

TEST_F(RadioGroupTest, IgnoresAnIndexOutsideTheOptions) {
  group.SetItemIndex(1);
  // With three options 3 is the first index too high; -2 shows that only -1 clears, not any
  // negative.
  for (int index : {3, 7, -2}) {
    group.SetItemIndex(index);
    EXPECT_EQ(group.ItemIndex(), 1) << index;
  }
  group.ClickItem(5);
  EXPECT_EQ(group.ItemIndex(), 1);
}

TEST_F(RadioGroupTest, ClickingAnOptionMakesItTheOnlyTabStop) {
  group.ClickItem(2);
  EXPECT_EQ(group.ItemIndex(), 2);
  EXPECT_EQ(TabStops(), QList<int>({2}));
  group.Item(0)->click();
  EXPECT_EQ(TabStops(), QList<int>({0}));
}

}  // namespace
