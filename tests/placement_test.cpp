// Where the window first appears, on the screen that CTest gives (offscreen, of a chosen size
// and scale): the whole frame on the screen, centred where it fits; on a smaller screen at the
// screen's top-left corner, shrunk to the screen, with every control within the scroll box's
// reach.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>

#include "message_box.h"
#include "unit2.h"

namespace {

constexpr QSize kClientSize(592, 338);

std::string Describe(const QRect &rect) {
  return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
         std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

class PlacementTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_hook_ = SetMessageBoxHook([](TMessageKind, const QString &) {});
    form = std::make_unique<TForm2>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();
    available = form->screen()->availableGeometry();
    const QRect inner = form->geometry();
    const QRect outer = form->frameGeometry();
    frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                     outer.right() - inner.right(), outer.bottom() - inner.bottom());
    fits = kClientSize.grownBy(frame).width() <= available.width() &&
           kClientSize.grownBy(frame).height() <= available.height();
  }

  void TearDown() override {
    form.reset();
    SetMessageBoxHook(previous_hook_);
  }

  std::unique_ptr<TForm2> form;
  QRect available;
  QMargins frame;
  bool fits = true;

 private:
  TMessageBoxHook previous_hook_;
};

TEST_F(PlacementTest, WholeFrameIsOnTheScreen) {
  EXPECT_TRUE(available.contains(form->frameGeometry()))
      << "frame " << form->frameGeometry().x() << "," << form->frameGeometry().y() << " "
      << form->frameGeometry().width() << "x" << form->frameGeometry().height() << " on "
      << available.width() << "x" << available.height();
}

// In the screen's own pixels too, not only in Qt's logical ones, which are rounded: at a scale
// of 3 the 1280 pixels of a screen are 426.67 logical pixels, which Qt makes 427.
TEST_F(PlacementTest, WholeFrameIsOnTheScreenInItsOwnPixels) {
  const QStringList pixels = qEnvironmentVariable("AYURTEST_SCREEN_PIXELS").split(u'x');
  ASSERT_EQ(pixels.size(), 2) << "CTest gives the screen's size in AYURTEST_SCREEN_PIXELS";
  const qreal scale = form->devicePixelRatioF();
  const QRect frame = form->frameGeometry();
  EXPECT_GE(frame.left(), 0);
  EXPECT_GE(frame.top(), 0);
  EXPECT_LE((frame.left() + frame.width()) * scale, pixels[0].toInt());
  EXPECT_LE((frame.top() + frame.height()) * scale, pixels[1].toInt());
}

TEST_F(PlacementTest, CentredWhereItFitsElseAtTheTopLeftCorner) {
  if (fits) {
    EXPECT_EQ(form->size(), kClientSize);
    const QPoint offset = form->frameGeometry().center() - available.center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
  } else {
    EXPECT_EQ(form->frameGeometry().topLeft(), available.topLeft());
    // Shrunk to the screen where it is larger, by no more than needed (with a pixel or two
    // for the rounding of a fractional scale).
    const QSize expected = kClientSize.grownBy(frame).boundedTo(available.size());
    EXPECT_LE(form->frameGeometry().width(), expected.width());
    EXPECT_GE(form->frameGeometry().width(), expected.width() - 2);
    EXPECT_LE(form->frameGeometry().height(), expected.height());
    EXPECT_GE(form->frameGeometry().height(), expected.height() - 2);
  }
}

// On a screen that holds the window the scroll box keeps its fixed ranges and shows no scroll
// bar; on a smaller one, scrolling brings every control whole into view.
TEST_F(PlacementTest, EveryControlIsWithinReach) {
  TScrollBox *box = form->ScrollBox;
  if (fits) {
    EXPECT_EQ(box->widget()->minimumSize(), QSize(271, 123));
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    return;
  }
  const QRect viewport = box->viewport()->rect();
  for (QWidget *control : box->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
    if (!control->isVisible()) {
      continue;
    }
    box->ensureWidgetVisible(control, 0, 0);
    QApplication::processEvents();
    const QRect shown(control->mapTo(box->viewport(), QPoint()), control->size());
    if (control->width() <= viewport.width() && control->height() <= viewport.height()) {
      EXPECT_TRUE(viewport.contains(shown)) << control->objectName().toStdString();
    } else {
      EXPECT_TRUE(shown.intersects(viewport)) << control->objectName().toStdString();
    }
  }
}

// The screen changing under the window (made smaller, say) places the window again as at
// start-up wherever its frame is no longer whole on the screen; a window still whole on it
// stays where the user put it. The offscreen platform cannot change its screen, so the window
// is moved off it instead and the screen's signal of a change is sent as Qt sends it.
TEST_F(PlacementTest, ScreenChangeBringsTheWindowBackWhole) {
  QScreen *screen = form->screen();
  const QRect placed = form->frameGeometry();
  form->move(available.bottomRight() - QPoint(100, 100));  // the frame's corner
  QApplication::processEvents();
  ASSERT_FALSE(available.contains(form->frameGeometry()));
  emit screen->availableGeometryChanged(available);
  QApplication::processEvents();
  EXPECT_EQ(Describe(form->frameGeometry()), Describe(placed));

  if (fits) {
    form->move(available.topLeft());
    QApplication::processEvents();
    emit screen->availableGeometryChanged(available);
    QApplication::processEvents();
    EXPECT_EQ(form->frameGeometry().topLeft(), available.topLeft());
  }
}

}  // namespace
