// What the window shows, as a person would see it: every text whole inside its box, and every
// text readable against what is drawn behind it (WCAG AA, 4.5 : 1) under a light and a dark
// palette. CTest runs these once per font set (FONTCONFIG_FILE) and screen scale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "contrast.h"
#include "engine_text.h"
#include "fonts.h"
#include "help_viewer.h"
#include "message_box.h"
#include "shown_texts.h"
#include "statement_bank.h"
#include "unit2.h"

namespace {

// WCAG 2 relative luminance and contrast ratio, written out here independently of the program.
double Luminance(QRgb rgb) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The palette of a dark desktop: light text on dark grey, as Adwaita's dark theme has it.
QPalette DarkPalette() {
  QPalette dark;
  const QColor window(0x35, 0x35, 0x35);
  const QColor base(0x2a, 0x2a, 0x2a);
  const QColor text(0xee, 0xee, 0xee);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, window);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::BrightText, Qt::red);
  dark.setColor(QPalette::Light, window.lighter(150));
  dark.setColor(QPalette::Midlight, window.lighter(125));
  dark.setColor(QPalette::Mid, window.darker(120));
  dark.setColor(QPalette::Dark, window.darker(150));
  dark.setColor(QPalette::Shadow, Qt::black);
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

class AppearanceTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_hook_ = SetMessageBoxHook([](TMessageKind, const QString &) {});
    light_ = QApplication::palette();
  }

  void TearDown() override {
    form.reset();
    QApplication::setPalette(light_);
    SetMessageBoxHook(previous_hook_);
  }

  void ShowWindow() {
    form = std::make_unique<TForm2>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // What the end of a test shows: the largest totals there can be.
    const QString largest = QString::number(MaxPoints * BlockSize);
    for (QLabel *total : {form->Label6, form->Label7, form->Label8}) {
      total->setText(largest);
    }
  }

  std::unique_ptr<TForm2> form;
  QPalette light_;

 private:
  TMessageBoxHook previous_hook_;
};

TEST_F(AppearanceTest, FontsAreFromTheFontSetUnderTest) {
  ShowWindow();
  // FONTCONFIG_FILE lists DejaVu alone; without it, Liberation is installed.
  const bool dejaVuOnly = !qEnvironmentVariableIsEmpty("FONTCONFIG_FILE");
  EXPECT_EQ(QFontInfo(form->Label2->font()).family(),
            dejaVuOnly ? QStringLiteral("DejaVu Serif") : QStringLiteral("Liberation Serif"));
  for (QWidget *widget : std::initializer_list<QWidget *>{
           form->Label1, form->Label3, form->Label10, form->RadioGroup1->Item(2), form->BitBtn1}) {
    EXPECT_EQ(QFontInfo(widget->font()).family(),
              dejaVuOnly ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Sans"))
        << widget->objectName().toStdString();
  }
}

// The scale that CTest asks for is the one the window is drawn at, at its full size.
TEST_F(AppearanceTest, WindowIsDrawnWholeAtTheScaleUnderTest) {
  ShowWindow();
  bool ok = false;
  const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  EXPECT_DOUBLE_EQ(form->devicePixelRatioF(), ok ? scale : 1.0);
  EXPECT_EQ(form->size(), QSize(592, 338));
}

TEST_F(AppearanceTest, EveryTextFitsItsBox) {
  ShowWindow();
  for (const ShownText &shown : ShownTexts(*form)) {
    const QSizeF size = TextSize(shown);
    EXPECT_LE(size.width(), shown.box.width())
        << shown.name.toStdString() << ": " << shown.text.toStdString();
    EXPECT_LE(size.height(), shown.box.height())
        << shown.name.toStdString() << ": " << shown.text.toStdString();
  }
}

TEST_F(AppearanceTest, EveryHeadingAndStatementFitsItsBox) {
  ShowWindow();
  for (TBodyType block : {btVata, btPitta, btKapha}) {
    form->Label9->setText(EngineText(Heading(block)));
    form->Label9->adjustSize();
    const ShownText heading = ShownTexts(*form)[1];
    const QSizeF size = TextSize(heading);
    EXPECT_LE(size.width(), heading.box.width()) << heading.text.toStdString();
    EXPECT_LE(size.height(), heading.box.height()) << heading.text.toStdString();
  }
  for (int i = 1; i <= StatementCount; ++i) {
    form->Label10->setText(EngineText(Statement(i)));
    const ShownText statement = ShownTexts(*form)[2];
    EXPECT_LE(TextSize(statement).height(), statement.box.height()) << "statement " << i;
  }
}

// The layout's own black on the window's background, where the palette lets it be read.
TEST_F(AppearanceTest, TotalCaptionIsBlackUnderALightPalette) {
  ShowWindow();
  EXPECT_EQ(form->Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(form->Label10->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(form->Label10->palette().color(QPalette::Window), QColor(Qt::white));
}

// How a desktop switches palette while the program runs: Qt's own platform themes set the
// application's palette; qt6ct then also sets that palette on every widget, which replaces
// whatever colours a widget's palette had been given.
struct SwitchCase {
  const char *name;
  bool everyWidget;
};

void PrintTo(const SwitchCase &c, std::ostream *os) {
  *os << c.name;
}

class PaletteSwitchTest : public AppearanceTest, public testing::WithParamInterface<SwitchCase> {
 protected:
  void Switch(const QPalette &palette) {
    QApplication::setPalette(palette);
    if (GetParam().everyWidget) {
      for (QWidget *widget : QApplication::allWidgets()) {
        QEvent themeChange(QEvent::ThemeChange);
        QApplication::sendEvent(widget, &themeChange);
        widget->setPalette(palette);
      }
    }
    QApplication::processEvents();
  }
};

// The statement stays black on white, and the totals' heading black wherever black can be read,
// however often the desktop goes dark and light again.
TEST_P(PaletteSwitchTest, WindowKeepsItsColoursAsThePaletteSwitches) {
  ShowWindow();
  const QPalette dark = DarkPalette();  // its text is #eeeeee
  const struct {
    const char *name;
    QPalette palette;
    const char *heading;  // its text colour
  } steps[] = {{"dark", dark, "#eeeeee"},
               {"light", light_, "#000000"},
               {"dark again", dark, "#eeeeee"},
               {"light again", light_, "#000000"}};
  for (const auto &step : steps) {
    SCOPED_TRACE(step.name);
    Switch(step.palette);
    const QPalette statement = form->Label10->palette();
    EXPECT_EQ(statement.color(form->Label10->backgroundRole()).name().toStdString(), "#ffffff");
    EXPECT_EQ(statement.color(form->Label10->foregroundRole()).name().toStdString(), "#000000");
    // What is painted: a corner of the box, where the text never reaches.
    const QImage box = form->Label10->grab().toImage();
    EXPECT_EQ(QColor(box.pixel(box.width() - 2, box.height() - 2)).name().toStdString(), "#ffffff");
    EXPECT_EQ(form->Label1->palette().color(form->Label1->foregroundRole()).name().toStdString(),
              step.heading);
  }
}

// The help's links follow the palette while the help is open, as its text does: in the
// palette's own link colour where that reads as text on the page (4.5 : 1), else in one moved
// just far enough toward white or black.
TEST_P(PaletteSwitchTest, OpenHelpsLinksFollowThePalette) {
  ShowWindow();
  form->Help().SetSearchDirectories({QStringLiteral(AYURTEST_HELP_DIR)});
  QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
  THelpViewer *viewer = form->Help().Viewer();
  ASSERT_NE(viewer, nullptr);
  QPalette dark = DarkPalette();
  dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
  QPalette qt6ctDarker = DarkPalette();  // qt6ct's "darker": 2.8 : 1 as it comes
  qt6ctDarker.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
  qt6ctDarker.setColor(QPalette::Link, QColor(0x09, 0x86, 0xd3));
  const struct {
    const char *name;
    QPalette palette;
    bool ownColour;  // whether the palette's link colour is kept as it is
  } steps[] = {{"dark", dark, true},
               {"light", light_, true},
               {"qt6ct darker", qt6ctDarker, false},
               {"dark again", dark, true},
               {"qt6ct darker again", qt6ctDarker, false},
               {"light again", light_, true}};
  for (const auto &step : steps) {
    SCOPED_TRACE(step.name);
    Switch(step.palette);
    const QColor link = step.palette.color(QPalette::Link);
    const QColor page = step.palette.color(QPalette::Base);
    int links = 0;
    for (QTextBlock block = viewer->Browser()->document()->begin(); block.isValid();
         block = block.next()) {
      for (auto part = block.begin(); !part.atEnd(); ++part) {
        const QTextCharFormat format = part.fragment().charFormat();
        if (format.isAnchor() && !format.anchorHref().isEmpty()) {
          ++links;
          const QColor shown = format.foreground().color();
          EXPECT_EQ(shown == link, step.ownColour)
              << part.fragment().text().toStdString() << " " << shown.name().toStdString();
          EXPECT_GE(ContrastRatio(shown, page), 4.5) << part.fragment().text().toStdString();
          // Still a link colour: the scheme's hue, only lighter or darker.
          EXPECT_NEAR(shown.hslHue(), link.hslHue(), 6) << shown.name().toStdString();
        }
      }
    }
    EXPECT_GE(links, 6);
  }
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteSwitchTest,
                         testing::Values(SwitchCase{"applicationPalette", false},
                                         SwitchCase{"everyWidgetsPalette", true}),
                         [](const auto &info) { return std::string(info.param.name); });

struct PaletteCase {
  const char *name;
  // Applied before the window exists, then after it is on screen (a desktop switching theme).
  std::function<QPalette(const QPalette &light)> before;
  std::function<QPalette(const QPalette &light)> after;
};

// Tests are listed by the name of their case.
void PrintTo(const PaletteCase &c, std::ostream *os) {
  *os << c.name;
}

class ContrastTest : public AppearanceTest, public testing::WithParamInterface<PaletteCase> {};

TEST_P(ContrastTest, EveryTextStandsOutFromWhatIsBehindIt) {
  QApplication::setPalette(GetParam().before(light_));
  ShowWindow();
  QApplication::setPalette(GetParam().after(light_));
  QApplication::processEvents();

  const QImage frame = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal scale = frame.devicePixelRatio();
  for (const ShownText &shown : ShownTexts(*form)) {
    const QPoint origin = shown.widget->mapTo(form.get(), QPoint());
    const QRect ink = QRectF((shown.ink.topLeft() + origin) * scale, shown.ink.size() * scale)
                          .toAlignedRect()
                          .intersected(frame.rect());
    ASSERT_FALSE(ink.isEmpty()) << shown.name.toStdString();
    // What is behind the text is the commonest colour of its box; the text's own colour is
    // the one that differs most from it (the middle of a stroke, not its smoothed edge).
    QHash<QRgb, int> counts;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
      for (int x = ink.left(); x <= ink.right(); ++x) {
        ++counts[frame.pixel(x, y)];
      }
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
      if (it.value() > most) {
        most = it.value();
        background = it.key();
      }
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
      best = std::max(best, Contrast(it.key(), background));
    }
    EXPECT_GE(best, 4.5) << shown.name.toStdString() << " on "
                         << QColor(background).name().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, ContrastTest,
    testing::Values(PaletteCase{"light", [](const QPalette &light) { return light; },
                                [](const QPalette &light) { return light; }},
                    PaletteCase{"dark", [](const QPalette &) { return DarkPalette(); },
                                [](const QPalette &) { return DarkPalette(); }},
                    PaletteCase{"turnsDark", [](const QPalette &light) { return light; },
                                [](const QPalette &) { return DarkPalette(); }},
                    PaletteCase{"turnsLight", [](const QPalette &) { return DarkPalette(); },
                                [](const QPalette &light) { return light; }}),
    [](const auto &info) { return std::string(info.param.name); });

// Dark colour schemes people use, as their files give them (qt6ct's) or as the platform theme
// reads them from GTK (Adwaita-dark): each names its window, base, button, text and highlight.
struct SchemeCase {
  const char *name;
  QRgb window, base, button, text, highlight;
};

void PrintTo(const SchemeCase &c, std::ostream *os) {
  *os << c.name;
}

QPalette SchemePalette(const SchemeCase &scheme) {
  QPalette palette(QColor::fromRgb(scheme.button), QColor::fromRgb(scheme.window));
  palette.setColor(QPalette::Base, QColor::fromRgb(scheme.base));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, QColor::fromRgb(scheme.text));
  }
  palette.setColor(QPalette::Highlight, QColor::fromRgb(scheme.highlight));
  return palette;
}

// The strongest contrast between any pixel of `area` and the colour at `behind` (a point of the
// same image outside what is drawn): what a person sees of the picture's edge against its
// background, its smoothed rim included.
double StrongestContrast(const QImage &image, const QRect &area, QPoint behind) {
  const QRgb background = image.pixel(behind);
  double best = 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      best = std::max(best, Contrast(image.pixel(x, y), background));
    }
  }
  return best;
}

class ControlContrastTest : public AppearanceTest, public testing::WithParamInterface<SchemeCase> {
 protected:
  void SetUp() override {
    AppearanceTest::SetUp();
    // Switched to while the window is open, as a desktop does.
    ShowWindow();
    if (std::string(GetParam().name) != "light") {
      QApplication::setPalette(SchemePalette(GetParam()));
      QApplication::processEvents();
    }
  }

  static QImage Grab(QWidget *widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
};

// An unchosen option's circle is all that shows there is an option to choose: its edge has
// 3 : 1 against the window around it (WCAG 1.4.11).
TEST_P(ControlContrastTest, EachOptionsCircleStandsOutFromTheWindow) {
  for (int i = 0; i < form->RadioGroup1->ItemCount(); ++i) {
    QRadioButton *option = form->RadioGroup1->Item(i);
    QStyleOptionButton styleOption;
    styleOption.initFrom(option);
    const QRect indicator =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, option);
    const QImage image = Grab(option);
    const qreal scale = image.devicePixelRatio();
    const QRect circle =
        QRectF(QPointF(indicator.topLeft()) * scale, QSizeF(indicator.size()) * scale)
            .toAlignedRect()
            .intersected(image.rect());
    // The window's own colour: the option's top-left corner, left of the circle's top.
    const double contrast = StrongestContrast(image, circle, QPoint(0, 0));
    EXPECT_GE(contrast, 3.0) << "option " << i << ": circle on "
                             << QColor(image.pixel(0, 0)).name().toStdString();
  }
}

// The pictures on the buttons keep 3 : 1 against the button's face.
TEST_P(ControlContrastTest, EachButtonsPictureStandsOutFromItsFace) {
  for (QPushButton *button : {form->BitBtn2, form->BitBtn1, form->BitBtn4, form->BitBtn3}) {
    // The button with its picture alone, so that its caption is not taken for the picture.
    QPushButton picture(button->icon(), QString(), button->parentWidget());
    picture.setIconSize(button->iconSize());
    picture.setGeometry(button->geometry());
    const QImage image = Grab(&picture);
    const qreal scale = image.devicePixelRatio();
    QRect glyph(QPoint(), button->iconSize() * scale);
    glyph.moveCenter(image.rect().center());
    // The face beside the picture, on its middle row.
    const QPoint face(glyph.left() - static_cast<int>(6 * scale), glyph.center().y());
    const double contrast = StrongestContrast(image, glyph, face);
    EXPECT_GE(contrast, 3.0) << button->objectName().toStdString() << "'s picture on "
                             << QColor(image.pixel(face)).name().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, ControlContrastTest,
    testing::Values(SchemeCase{"light", 0, 0, 0, 0, 0},  // the desktop's own light palette
                    SchemeCase{"adwaitaDark", 0x353535, 0x2d2d2d, 0x353535, 0xeeeeec, 0x15539e},
                    SchemeCase{"qt6ctDarker", 0x222020, 0x3d3d3d, 0x424245, 0xffffff, 0x12608a},
                    SchemeCase{"qt6ctWaves", 0x010b2c, 0x010b2c, 0x010b2c, 0xb0b0b0, 0x302f2e},
                    SchemeCase{"qt6ctDusk", 0x7f7f7f, 0x7f7f7f, 0x7f7f7f, 0x000000, 0x308cc6}),
    [](const auto &info) { return std::string(info.param.name); });

struct BoxCase {
  const char *name;
  TMessageKind kind;
  const char *title;
  const char *text;
};

// Tests are listed by the name of their case.
void PrintTo(const BoxCase &c, std::ostream *os) {
  *os << c.name;
}

class MessageBoxWidthTest : public testing::TestWithParam<BoxCase> {};

// A window manager draws the title in a bold font of 8 to 10 points, beside the window's icon
// and its buttons (minimize, maximize, close): the box is at least that wide.
TEST_P(MessageBoxWidthTest, TitleBarHasRoomForTheWholeTitle) {
  QFont titleFont(QStringLiteral("Sans"));
  titleFont.setPointSize(10);
  titleFont.setBold(true);
  const int needed =
      QFontMetrics(titleFont).horizontalAdvance(QString::fromUtf8(GetParam().title)) + 4 * 20;
  int width = 0;
  QString title;
  QString text;
  QTimer::singleShot(0, [&] {
    if (QWidget *box = QApplication::activeModalWidget()) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
      width = box->frameGeometry().width();
      title = box->windowTitle();
      if (auto *messageBox = qobject_cast<QMessageBox *>(box)) {
        text = messageBox->text();
      }
      box->close();
    }
  });
  ShowMessageBox(nullptr, GetParam().kind, QString::fromUtf8(GetParam().text));
  EXPECT_EQ(title, QString::fromUtf8(GetParam().title));
  EXPECT_EQ(text, QString::fromUtf8(GetParam().text));
  EXPECT_GE(width, needed);
}

INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxWidthTest,
                         testing::Values(BoxCase{"error", TMessageKind::Error, "Error",
                                                 "Не выбран ответ!"},
                                         BoxCase{"information", TMessageKind::Information,
                                                 "Information", "Тест окончен."}),
                         [](const auto &info) { return std::string(info.param.name); });

// The size search of a font against its texts, with boxes cut to what the font under test
// draws at a known size: the answer is always the largest size at which every text fits.
struct FitCase {
  const char *name;
  int designed;  // the font's own size
  int boxSize;   // the size the boxes are cut for; 0 for a box nothing fits
  int expected;
};

void PrintTo(const FitCase &c, std::ostream *os) {
  *os << c.name;
}

class FittedFontTest : public testing::TestWithParam<FitCase> {};

TEST_P(FittedFontTest, TakesTheLargestSizeAtWhichEveryTextFits) {
  const FitCase &c = GetParam();
  QFont font = DefaultFont();
  const auto boxAt = [&font](int pixels, const QString &text) {
    font.setPixelSize(pixels);
    const QFontMetricsF metrics(font);
    return QSizeF(std::ceil(metrics.size(Qt::TextShowMnemonic, text).width()),
                  std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
  };
  // A short and a long text, so that a search that looks at one of them only is caught.
  const QStringList texts = {
      QStringLiteral("&Новый тест"),
      QStringLiteral("В целом это вам свойственно, но выражено не так ярко")};
  QList<TFixedText> fixed;
  for (const QString &text : texts) {
    fixed.append({text, c.boxSize > 0 ? boxAt(c.boxSize, text) : QSizeF(1, 1)});
  }
  if (c.boxSize > 0) {
    font.setPixelSize(c.boxSize + 1);
    ASSERT_FALSE(std::all_of(fixed.begin(), fixed.end(), [&font](const TFixedText &t) {
      return FitsItsBox(font, t);
    })) << "the boxes must be too small one pixel up";
  }
  font.setPixelSize(c.designed);
  EXPECT_EQ(FittedFont(font, fixed).pixelSize(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FittedFontTest,
                         testing::Values(FitCase{"designed_size_fits", 11, 11, 11},
                                         FitCase{"one_pixel_smaller", 16, 15, 15},
                                         FitCase{"far_below_the_designed_size", 40, 9, 9},
                                         FitCase{"just_above_the_floor", 16, 7, 7},
                                         FitCase{"nothing_fits_takes_the_floor", 16, 0, 6},
                                         FitCase{"below_the_floor_is_left_alone", 5, 0, 5}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
