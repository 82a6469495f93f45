// The screen's density changing while the window is open (a desktop's DPI setting raised or
// lowered): the window is drawn at the new density at its layout's size, every text still fits
// its box, the window and its help are whole on the screen, and an answer is taken, as after a
// start at that density. Qt's offscreen platform changes its screen's logical DPI at run time
// the way a desktop's settings daemon does under X11, and Qt scales by it.
#include <gtest/gtest.h>

#include <qpa/qplatformnativeinterface.h>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <ostream>
#include <string>

#include "help_viewer.h"
#include "message_box.h"
#include "shown_texts.h"
#include "unit2.h"

namespace {

constexpr QSize kClientSize(592, 338);

std::string Describe(const QRect &rect) {
  return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
         std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

// Gives the offscreen platform's one screen this size in device pixels and this logical DPI.
void SetScreen(QSize size, int dpi) {
  QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
  using SetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);
  const auto setConfiguration =
      reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
  ASSERT_NE(setConfiguration, nullptr) << "not on the offscreen platform";
  const QJsonObject screen{{"name", "s"},
                           {"x", 0},
                           {"y", 0},
                           {"width", size.width()},
                           {"height", size.height()},
                           {"logicalDpi", dpi},
                           {"logicalBaseDpi", 96},
                           {"dpr", 1}};
  setConfiguration(QJsonObject{{"screens", QJsonArray{screen}}}, native);
  QApplication::processEvents();
}

struct DensityChange {
  const char *name;
  QSize screen;  // device pixels
  int fromDpi;
  int toDpi;
};

void PrintTo(const DensityChange &change, std::ostream *out) {
  *out << change.name << " (" << change.fromDpi << " to " << change.toDpi << " dpi on "
       << change.screen.width() << "x" << change.screen.height() << ")";
}

class DensityChangeTest : public testing::TestWithParam<DensityChange> {
 protected:
  void SetUp() override {
    previous_hook_ = SetMessageBoxHook([](TMessageKind, const QString &) {});
  }

  void TearDown() override {
    form.reset();
    SetScreen(QSize(2560, 1600), 96);
    SetMessageBoxHook(previous_hook_);
  }

  // The window (or the help) whole on its screen, drawn by the platform at the size the
  // widget has: at the layout's size, centred, where that fits; else shrunk to the screen at
  // its top-left corner.
  static void ExpectWholeOnTheScreen(QWidget *window, QSize designed) {
    SCOPED_TRACE(window->objectName().toStdString());
    const QRect available = window->screen()->availableGeometry();
    EXPECT_EQ(Describe(window->windowHandle()->geometry()), Describe(window->geometry()))
        << "the platform's window is not the widget's size";
    EXPECT_TRUE(available.contains(window->windowHandle()->frameGeometry()))
        << Describe(window->windowHandle()->frameGeometry()) << " on " << Describe(available);
    const QMargins frame = window->windowHandle()->frameMargins();
    if (designed.grownBy(frame).width() <= available.width() &&
        designed.grownBy(frame).height() <= available.height()) {
      EXPECT_EQ(window->size(), designed);
      const QPoint offset = window->geometry().center() - available.center();
      EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    } else {
      EXPECT_EQ(window->frameGeometry().topLeft(), available.topLeft());
      // Shrunk to the screen, less at most two pixels kept for Qt's rounding when scaled.
      const QSize most = designed.boundedTo(available.size().shrunkBy(frame));
      EXPECT_LE(window->width(), most.width());
      EXPECT_GE(window->width(), most.width() - 2);
      EXPECT_LE(window->height(), most.height());
      EXPECT_GE(window->height(), most.height() - 2);
    }
  }

  std::unique_ptr<TForm2> form;

 private:
  TMessageBoxHook previous_hook_;
};

TEST_P(DensityChangeTest, WindowFollowsTheDensityAsIfStartedAtIt) {
  const DensityChange change = GetParam();
  SetScreen(change.screen, change.fromDpi);
  form = std::make_unique<TForm2>();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  form->BitBtn4Click();  // the help, open through the change
  auto *help = form->findChild<THelpViewer *>();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));

  SetScreen(change.screen, change.toDpi);
  QApplication::processEvents();
  ASSERT_DOUBLE_EQ(form->devicePixelRatioF(), change.toDpi / 96.0);

  ExpectWholeOnTheScreen(form.get(), kClientSize);
  ExpectWholeOnTheScreen(help, QSize(560, 480));
  // At full size the scroll box keeps its fixed ranges and shows no scroll bar.
  if (form->size() == kClientSize) {
    EXPECT_EQ(form->ScrollBox->widget()->minimumSize(), QSize(271, 123));
    EXPECT_FALSE(form->ScrollBox->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form->ScrollBox->verticalScrollBar()->isVisible());
  }
  for (const ShownText &shown : ShownTexts(*form)) {
    const QSizeF size = TextSize(shown);
    EXPECT_LE(size.width(), shown.box.width()) << shown.name.toStdString();
    EXPECT_LE(size.height(), shown.box.height()) << shown.name.toStdString();
  }

  // Back to the first density with the help closed: opened again, it is whole on the screen,
  // and so is the window.
  SCOPED_TRACE("back to the first density, the help closed through it");
  help->close();
  SetScreen(change.screen, change.fromDpi);
  QApplication::processEvents();
  ASSERT_DOUBLE_EQ(form->devicePixelRatioF(), change.fromDpi / 96.0);
  form->BitBtn4Click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  ExpectWholeOnTheScreen(form.get(), kClientSize);
  ExpectWholeOnTheScreen(help, QSize(560, 480));

  const int before = form->Run().CurrentIndex();
  QTest::mouseClick(form->RadioGroup1->Item(2), Qt::LeftButton, {}, QPoint(8, 9));
  QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
  EXPECT_EQ(form->Run().CurrentIndex(), before + 1);
}

// A message box open through the change: drawn at the new density at its own size, centred on
// the screen, as if it had opened at that density; Enter still closes it.
TEST_P(DensityChangeTest, OpenMessageBoxFollowsTheDensity) {
  const DensityChange change = GetParam();
  SetScreen(change.screen, change.fromDpi);
  form = std::make_unique<TForm2>();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  const TMessageBoxHook hook = SetMessageBoxHook({});

  QSize sizeBefore;
  bool checked = false;
  QTimer::singleShot(0, [&] {
    QWidget *box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    sizeBefore = box->size();
    SetScreen(change.screen, change.toDpi);
    QApplication::processEvents();
    checked = true;
    EXPECT_DOUBLE_EQ(box->devicePixelRatioF(), change.toDpi / 96.0);
    EXPECT_EQ(box->size(), sizeBefore);
    EXPECT_EQ(Describe(box->windowHandle()->geometry()), Describe(box->geometry()))
        << "the platform's window is not the widget's size";
    const QRect available = box->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(box->windowHandle()->frameGeometry()));
    const QPoint offset = box->geometry().center() - available.center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    QTest::keyClick(box, Qt::Key_Return);
  });
  ShowMessageBox(form.get(), TMessageKind::Error, QStringLiteral("Не выбран ответ!"));
  SetMessageBoxHook(hook);
  EXPECT_TRUE(checked) << "the box was closed before the density changed";
}

// Twice the density and back, or half and back; on a screen that holds the window at both, and
// on one that holds it only at the lower density.
INSTANTIATE_TEST_SUITE_P(Changes, DensityChangeTest,
                         testing::Values(DensityChange{"Up", {1920, 1200}, 96, 192},
                                         DensityChange{"Down", {1920, 1200}, 192, 96},
                                         DensityChange{"UpOnASmallScreen", {1024, 768}, 96, 192},
                                         DensityChange{"DownOnASmallScreen", {1024, 768}, 192, 96}),
                         [](const testing::TestParamInfo<DensityChange> &info) {
                           return std::string(info.param.name);
                         });

}  // namespace
