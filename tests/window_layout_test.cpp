/*
 * Checks the window's geometry, captions and fonts against fixed numbers, then checks that the
 * texts fit and that resizing behaves. A table lists where controls sit, and one parameterised
 * test looks each of them up by object name. Other tests put statements and headings straight into
 * the labels to measure them, without moving the run forward. The resize cases compare control
 * positions before and after, so they rely on the freshly shown window as their reference.
 * Expected values are exact pixels, so a change to the layout or to the fonts has to be matched
 * here.
 */
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include "engine_text.h"
#include "statement_bank.h"
#include "window_fixture.h"

namespace {

struct ControlCase {
  const char *name;
  const char *parent;  // "ScrollBox" means the box's content
  // Relative to the parent named above, as QWidget::geometry() reports it, and not to the window.
  QRect place;
  const char *text;
  int fontPixels;
  bool bold;
  const char *family;
};

// Tests are listed by the name of their case.
void PrintTo(const ControlCase &c, std::ostream *os) {
  *os << c.name;
}

// The window's layout: place and size in logical pixels, caption and font of every control.
const ControlCase kControls[] = {
    {"Panel1", "Form2", {0, 0, 592, 33}, "", 11, false, "Liberation Sans"},
    {"Label2",
     "Panel1",
     {5, 8, 313, 16},
     "ОПРЕДЕЛИТЕ ВАШ АЮРВЕДИЧЕСКИЙ ТИП",
     13,
     true,
     "Liberation Serif"},
    {"Panel2", "Form2", {0, 33, 592, 305}, "", 11, false, "Liberation Sans"},
    {"ScrollBox", "Panel2", {4, 4, 584, 297}, "", 11, false, "Liberation Sans"},
    {"Label10",
     "ScrollBox",
     {8, 31, 569, 65},
     "1. Я довольно высок ростом (или очень низкого роста).",
     16,
     false,
     "Liberation Sans"},
    {"RadioGroup1",
     "ScrollBox",
     {8, 118, 385, 113},
     " Выберите подходящий вариант ",
     11,
     false,
     "Liberation Sans"},
    {"Label1", "ScrollBox", {421, 120, 119, 20}, "ОБЩИЙ ИТОГ:", 16, true, "Liberation Sans"},
    {"Label3", "ScrollBox", {408, 154, 45, 16}, "ВАТА:", 13, true, "Liberation Sans"},
    {"Label6", "ScrollBox", {472, 149, 70, 22}, "", 16, true, "Liberation Sans"},
    {"Label4", "ScrollBox", {408, 182, 57, 16}, "ПИТТА:", 13, true, "Liberation Sans"},
    {"Label7", "ScrollBox", {472, 177, 70, 22}, "", 16, true, "Liberation Sans"},
    {"Label5", "ScrollBox", {408, 210, 54, 16}, "КАПХА:", 13, true, "Liberation Sans"},
    {"Label8", "ScrollBox", {472, 205, 70, 22}, "", 16, true, "Liberation Sans"},
    {"BitBtn2", "ScrollBox", {7, 241, 95, 30}, "OK", 11, false, "Liberation Sans"},
    {"BitBtn1", "ScrollBox", {282, 259, 95, 30}, "&Новый тест", 11, false, "Liberation Sans"},
    {"BitBtn4", "ScrollBox", {381, 259, 95, 30}, "&Справка", 11, false, "Liberation Sans"},
    {"BitBtn3", "ScrollBox", {480, 259, 95, 30}, "&Выход", 11, false, "Liberation Sans"},
};

// Returns the caption from whichever property the widget type keeps it in, with a button's
// ampersand left in. Other widgets, such as the panels, give a null string, which compares equal
// to the empty text in the table.
QString WidgetText(const QWidget *widget) {
  if (auto *label = qobject_cast<const QLabel *>(widget)) {
    return label->text();
  }
  if (auto *button = qobject_cast<const QAbstractButton *>(widget)) {
    return button->text();
  }
  if (auto *group = qobject_cast<const QGroupBox *>(widget)) {
    return group->title();
  }
  return QString();
}

// How wide a caption is drawn, without the accelerator's ampersand.
int CaptionWidth(const QWidget *widget, QString text) {
  // The text is taken by value, so removing the ampersand leaves the widget's caption alone:
  // "&Новый тест" is measured as "Новый тест".
  return QFontMetrics(widget->font()).horizontalAdvance(text.remove('&'));
}

class LayoutTest : public WindowTest, public testing::WithParamInterface<ControlCase> {};

TEST_P(LayoutTest, ControlSitsInPlaceWithItsCaptionAndFont) {
  const ControlCase &expected = GetParam();
  auto *widget = form->findChild<QWidget *>(QString::fromLatin1(expected.name));
  ASSERT_NE(widget, nullptr);
  // Controls in the scroll box are children of its content widget, so looking up the box itself
  // would give the wrong parent.
  QWidget *parent = QString::fromLatin1(expected.parent) == "ScrollBox"
                        ? form->ScrollBox->Content()
                        : form->findChild<QWidget *>(QString::fromLatin1(expected.parent));
  // findChild searches below the form and cannot return the form itself, so this case is set by
  // hand.
  if (QString::fromLatin1(expected.parent) == "Form2") {
    parent = form.get();
  }
  EXPECT_EQ(widget->parentWidget(), parent);
  EXPECT_EQ(widget->geometry(), expected.place);
  EXPECT_EQ(WidgetText(widget), QString::fromUtf8(expected.text));
  // QFontInfo describes the font actually in use, where QFont would repeat what was requested. A
  // missing family replaced by another one therefore fails here.
  const QFontInfo font(widget->font());
  EXPECT_EQ(font.pixelSize(), expected.fontPixels);
  EXPECT_EQ(font.bold(), expected.bold);
  EXPECT_EQ(font.family(), QString::fromLatin1(expected.family));
}

INSTANTIATE_TEST_SUITE_P(Window, LayoutTest, testing::ValuesIn(kControls),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowTest, WindowIsTheSpecifiedSizeCentredWithItsTitle) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Аюрведический тест"));
  EXPECT_EQ(form->size(), QSize(592, 338));
  // Centred, unless the screen is too small: then the top-left corner stays on it.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The two axes are judged separately, since a screen can be wide enough and still too low. The
  // centre is compared without the window frame, while x() and y() include it.
  if (screen.width() >= form->width()) {
    EXPECT_EQ(form->geometry().center().x(), screen.center().x());
  } else {
    EXPECT_EQ(form->x(), screen.x());
  }
  if (screen.height() >= form->height()) {
    EXPECT_EQ(form->geometry().center().y(), screen.center().y());
  } else {
    EXPECT_EQ(form->y(), screen.y());
  }
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(form->windowIcon().isNull());
  EXPECT_EQ(form->Help().HelpFile(), QStringLiteral("Zarmi.hlp"));
}

TEST_F(WindowTest, StartsAtTheFirstStatementWithNothingChosenAndNoTotals) {
  // Label9 is absent from the table because its size follows its text; the check is against its
  // size hint instead of fixed numbers.
  EXPECT_EQ(form->Label9->text(), QStringLiteral("ТИП ТЕЛА ВАТА"));
  EXPECT_EQ(form->Label9->pos(), QPoint(9, 0));
  EXPECT_EQ(form->Label9->size(), form->Label9->sizeHint());
  EXPECT_EQ(form->Label10->text(),
            QStringLiteral("1. Я довольно высок ростом (или очень низкого роста)."));
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), -1);
  // Three empty fields joined by two bars: the totals are blank at the start, not zero.
  EXPECT_EQ(Totals(), QStringLiteral("||"));
  EXPECT_TRUE(form->BitBtn2->isVisible());
  EXPECT_EQ(FocusName(), QStringLiteral("Panel1"));
}

TEST_F(WindowTest, OptionsAreTheAnswerScaleInOneColumn) {
  ASSERT_EQ(form->RadioGroup1->ItemCount(), 5);
  for (int i = 0; i < 5; ++i) {
    QRadioButton *item = form->RadioGroup1->Item(i);
    const std::string_view text = AnswerScale()[static_cast<std::size_t>(i)];
    EXPECT_EQ(item->text(), EngineText(text));
    // Rows are 19 pixels apart starting at 14, so the last one begins at 14 + 19 × 4 = 90 and ends
    // at 109, inside the group's height of 113.
    EXPECT_EQ(item->geometry(), QRect(8, 14 + 19 * i, 375, 19)) << i;
    EXPECT_FALSE(item->isChecked()) << i;
    EXPECT_EQ(QFontInfo(item->font()).pixelSize(), 11);
  }
}

TEST_F(WindowTest, NoCaptionIsCutOff) {
  for (QLabel *label : {form->Label2, form->Label1, form->Label3, form->Label4, form->Label5}) {
    EXPECT_LE(label->sizeHint().width(), label->width()) << label->objectName().toStdString();
    EXPECT_LE(label->sizeHint().height(), label->height()) << label->objectName().toStdString();
  }
  // A button's picture and caption, with a little room either side.
  for (QPushButton *button : {form->BitBtn2, form->BitBtn1, form->BitBtn4, form->BitBtn3}) {
    // The allowances add up to 16 pixels, so in a button 95 wide the picture and caption together
    // may take at most 79.
    EXPECT_LE(button->iconSize().width() + 4 + CaptionWidth(button, button->text()) + 12,
              button->width())
        << button->objectName().toStdString();
  }
  for (int i = 0; i < form->RadioGroup1->ItemCount(); ++i) {
    QRadioButton *item = form->RadioGroup1->Item(i);
    // A radio button's size hint covers its round mark as well as its text.
    EXPECT_LE(item->sizeHint().width(), item->width()) << i;
  }
  EXPECT_LE(CaptionWidth(form->RadioGroup1, form->RadioGroup1->title()) + 8,
            form->RadioGroup1->width());
}

TEST_F(WindowTest, EveryStatementFitsTheStatementBoxInFull) {
  QLabel *box = form->Label10;
  for (int i = 1; i <= StatementCount; ++i) {
    const std::string_view text = Statement(i);
    box->setText(EngineText(text));
    // heightForWidth gives the height of the wrapped text at the label's real width. At 569 pixels
    // wide, a statement has to wrap into no more than 65 pixels of height.
    EXPECT_LE(box->heightForWidth(box->width()), box->height()) << "statement " << i;
  }
}

TEST_F(WindowTest, EveryHeadingFitsAboveTheStatement) {
  for (TBodyType block : {btVata, btPitta, btKapha}) {
    const std::string_view text = Heading(block);
    form->Label9->setText(EngineText(text));
    // The heading starts at y = 0, so its height is also its bottom edge, and it must not pass the
    // statement's top at 31.
    EXPECT_LE(form->Label9->sizeHint().height(), form->Label10->y());
  }
}

struct ResizeCase {
  const char *name;
  QSize window;
  bool horizontalBar;
  bool verticalBar;
};

// Tests are listed by the name of their case.
void PrintTo(const ResizeCase &c, std::ostream *os) {
  *os << c.name;
}

class ResizeTest : public WindowTest, public testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeTest, ScrollBarsAppearOnlyBelowTheRangesAndNothingMoves) {
  // The same list is walked again after the resize, so its order ties each control to its saved
  // rectangle.
  const QList<QWidget *> controls = form->ScrollBox->Content()->findChildren<QWidget *>();
  std::vector<QRect> before;
  for (QWidget *control : controls) {
    before.push_back(control->geometry());
  }

  form->resize(GetParam().window);
  // Lets pending layout work finish, so that the panels and scroll bars have settled before they
  // are measured.
  QApplication::processEvents();

  // Panel1 keeps its 33 pixels and Panel2 takes the rest. The scroll box leaves a margin of 4 on
  // each side, hence the 8 below: at 592 by 338 the panel is 592 by 305 and the box 584 by 297.
  const QSize panels(GetParam().window.width(), GetParam().window.height() - 33);
  EXPECT_EQ(form->Panel1->geometry(), QRect(0, 0, GetParam().window.width(), 33));
  EXPECT_EQ(form->Panel2->geometry(), QRect(QPoint(0, 33), panels));
  EXPECT_EQ(form->ScrollBox->size(), panels - QSize(8, 8));
  EXPECT_EQ(form->ScrollBox->horizontalScrollBar()->isVisible(), GetParam().horizontalBar);
  EXPECT_EQ(form->ScrollBox->verticalScrollBar()->isVisible(), GetParam().verticalBar);
  // The scrolling range is a fixed 271 pixels, although the controls reach x = 575. The viewport
  // width is read from the widget because a vertical bar, when shown, takes part of it. In the
  // 250-wide case the viewport is 250 - 8 = 242, so the maximum is 29.
  if (GetParam().horizontalBar) {
    EXPECT_EQ(form->ScrollBox->horizontalScrollBar()->maximum(),
              271 - form->ScrollBox->viewport()->width());
  }
  // Geometry is relative to the parent, so these rectangles hold whatever the scroll position.
  for (qsizetype i = 0; i < controls.size(); ++i) {
    EXPECT_EQ(controls[i]->geometry(), before[static_cast<std::size_t>(i)])
        << controls[i]->objectName().toStdString();
  }
}

// The width of 279 is the boundary: less the margins of 8 it leaves exactly 271, the smallest
// width without a horizontal bar. The narrow and low cases each cross one limit, to show that one
// bar does not bring in the other.
INSTANTIATE_TEST_SUITE_P(Window, ResizeTest,
                         testing::Values(ResizeCase{"asDesigned", {592, 338}, false, false},
                                         ResizeCase{"larger", {800, 600}, false, false},
                                         ResizeCase{"narrowOnly", {250, 338}, true, false},
                                         ResizeCase{"lowOnly", {592, 150}, false, true},
                                         ResizeCase{"narrowAndLow", {200, 120}, true, true},
                                         ResizeCase{"justWideEnough", {279, 338}, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
