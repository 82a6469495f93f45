// The fixed layout of the main window: every control at its place and size in logical
// pixels, with its text and font. Only the two panels and the scroll box follow the window.
#include <QApplication>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

#include "application.h"
#include "default_button.h"
#include "engine_text.h"
#include "fonts.h"
#include "kept_colours.h"
#include "key_position_mnemonics.h"
#include "pictures.h"
#include "statement_bank.h"
#include "unit2.h"
#include "window_placement.h"

namespace {

constexpr QSize kClientSize(592, 338);
constexpr QSize kScrollRanges(271, 123);
constexpr QSize kScrollBoxSize(584, 297);

template <typename Widget>
Widget *Place(Widget *widget, const char *name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, height);
  return widget;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, QRect place) {
  auto *label =
      Place(new QLabel(text, parent), name, place.x(), place.y(), place.width(), place.height());
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// WCAG 2's contrast ratio of two colours, from 1 (none) to 21 (black on white).
double Contrast(const QColor &a, const QColor &b) {
  const auto luminance = [](const QColor &colour) {
    const auto linear = [](double c) {
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Black text on the window's own background, as the layout has it, wherever black can be read
// there (4.5 : 1, WCAG AA); on a dark background the palette's own text colour instead.
TKeptColours::Colours BlackWhereReadable(const QPalette &behind) {
  const QColor background = behind.color(QPalette::Window);
  return {{QPalette::WindowText, Contrast(Qt::black, background) >= 4.5
                                     ? QColor(Qt::black)
                                     : behind.color(QPalette::WindowText)}};
}

// The statement's box: black on white, whatever the desktop's palette.
TKeptColours::Colours BlackOnWhite(const QPalette &) {
  return {{QPalette::Window, Qt::white}, {QPalette::WindowText, Qt::black}};
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption,
                        const QIcon &glyph, int glyphSize, int left, int top) {
  auto *button = Place(new QPushButton(glyph, caption, parent), name, left, top, 95, 30);
  button->setIconSize(QSize(glyphSize, glyphSize));
  return button;
}

// The layout's fonts, each made smaller only where a wider installed substitute would cut a
// text set in it: measured against every text each font shows and the box it shows it in.
// The statements are left out: they fit their box at the layout's size in both families
// (the tests check all of them), and measuring 192 wrapped texts would cost start-up several
// milliseconds.
struct TWindowFonts {
  QFont title;     // Label2
  QFont heading;   // block heading, "ОБЩИЙ ИТОГ:", the totals
  QFont caption;   // the totals' captions
  QFont standard;  // the radio group and the buttons
};

TWindowFonts FitWindowFonts(const QStringList &options) {
  TWindowFonts fonts;
  fonts.title = FittedFont(PixelFont(kSerifFamily, 13, true),
                           {{QStringLiteral("ОПРЕДЕЛИТЕ ВАШ АЮРВЕДИЧЕСКИЙ ТИП"), {313, 16}}});

  // The heading label sizes itself; it must stay above the statement and inside the box.
  QList<TFixedText> headings = {{QStringLiteral("ОБЩИЙ ИТОГ:"), {119, 20}},
                                {QString::number(MaxPoints * BlockSize), {70, 22}}};
  for (TBodyType block : {btVata, btPitta, btKapha}) {
    headings.append({EngineText(Heading(block)), {kClientSize.width() - 8 - 9, 31}});
  }
  fonts.heading = FittedFont(PixelFont(kSansFamily, 16, true), headings);

  fonts.caption =
      FittedFont(PixelFont(kSansFamily, 13, true), {{QStringLiteral("ВАТА:"), {45, 16}},
                                                    {QStringLiteral("ПИТТА:"), {57, 16}},
                                                    {QStringLiteral("КАПХА:"), {54, 16}}});

  // An option's text starts after the round mark; a caption shares its button with the
  // picture and keeps a little room either side.
  const QStyle *style = QApplication::style();
  const int optionText = 375 - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
                         style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
  QList<TFixedText> standard = {
      {QStringLiteral(" Выберите подходящий вариант "), {385 - 2 * 8, 14}}};
  for (const QString &option : options) {
    standard.append({option, QSizeF(optionText, 19)});
  }
  const std::pair<QString, int> buttons[] = {{QStringLiteral("OK"), 18},
                                             {QStringLiteral("&Новый тест"), 18},
                                             {QStringLiteral("&Справка"), 16},
                                             {QStringLiteral("&Выход"), 18}};
  for (const auto &[caption, glyph] : buttons) {
    standard.append({caption, QSizeF(95 - 12 - glyph - 4, 30)});
  }
  fonts.standard = FittedFont(DefaultFont(), standard);
  return fonts;
}

// An option as a screen reader should say it: "2 балла   - Эта характеристика ..." becomes
// "2 балла: эта характеристика ...", without the runs of spaces and the dash that speech
// would read out. "100% попадание" is spoken as the adjective: speech reads "100%" as
// "сто процентов", which does not agree with the noun after it.
QString SpokenOption(const QString &text) {
  const QString simple = text.simplified();
  const qsizetype dash = simple.indexOf(QStringLiteral(" - "));
  if (dash < 0) {
    return simple;
  }
  QString meaning = simple.mid(dash + 3);
  if (!meaning.isEmpty()) {
    meaning[0] = meaning[0].toLower();
  }
  meaning.replace(QStringLiteral("100% "), QStringLiteral("стопроцентное "));
  return simple.left(dash) + QStringLiteral(": ") + meaning;
}

}  // namespace

void TForm2::CreateControls() {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(kApplicationTitle);
  setWindowIcon(OmIcon());
  // A sizeable window with a system menu, minimize and close, but no maximize.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  resize(kClientSize);

  QStringList options;
  for (std::string_view option : AnswerScale()) {
    options << EngineText(option);
  }

  auto *windowLayout = new QVBoxLayout(this);
  windowLayout->setContentsMargins(0, 0, 0, 0);
  windowLayout->setSpacing(0);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(33);
  windowLayout->addWidget(Panel1);
  Label2 = MakeLabel(Panel1, "Label2", QStringLiteral("ОПРЕДЕЛИТЕ ВАШ АЮРВЕДИЧЕСКИЙ ТИП"),
                     QRect(5, 8, 313, 16));

  Panel2 = new QWidget(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  windowLayout->addWidget(Panel2, 1);
  auto *panel2Layout = new QVBoxLayout(Panel2);
  panel2Layout->setContentsMargins(4, 4, 4, 4);

  ScrollBox = new TScrollBox(Panel2, kScrollRanges);
  ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
  panel2Layout->addWidget(ScrollBox);
  QWidget *box = ScrollBox->Content();

  Label9 = MakeLabel(box, "Label9", QString(), QRect(9, 0, 0, 0));

  Label10 = MakeLabel(box, "Label10", QString(), QRect(8, 31, 569, 65));
  Label10->setWordWrap(true);
  Label10->setAutoFillBackground(true);
  new TKeptColours(Label10, BlackOnWhite);

  RadioGroup1 = Place(new TRadioGroup(box), "RadioGroup1", 8, 118, 385, 113);
  RadioGroup1->setTitle(QStringLiteral(" Выберите подходящий вариант "));
  RadioGroup1->setAccessibleName(RadioGroup1->title().trimmed());
  RadioGroup1->SetItems(options, 8, 14, 375, 19);
  for (int i = 0; i < RadioGroup1->ItemCount(); ++i) {
    RadioGroup1->Item(i)->setAccessibleName(SpokenOption(options[i]));
  }

  Label1 = MakeLabel(box, "Label1", QStringLiteral("ОБЩИЙ ИТОГ:"), QRect(421, 120, 119, 20));
  new TKeptColours(Label1, BlackWhereReadable);
  Label3 = MakeLabel(box, "Label3", QStringLiteral("ВАТА:"), QRect(408, 154, 45, 16));
  Label6 = MakeLabel(box, "Label6", QString(), QRect(472, 149, 70, 22));
  Label4 = MakeLabel(box, "Label4", QStringLiteral("ПИТТА:"), QRect(408, 182, 57, 16));
  Label7 = MakeLabel(box, "Label7", QString(), QRect(472, 177, 70, 22));
  Label5 = MakeLabel(box, "Label5", QStringLiteral("КАПХА:"), QRect(408, 210, 54, 16));
  Label8 = MakeLabel(box, "Label8", QString(), QRect(472, 205, 70, 22));
  for (QLabel *total : {Label6, Label7, Label8}) {
    total->setAlignment(Qt::AlignRight | Qt::AlignTop);
  }
  Announcer = new TAnnouncer(this);

  BitBtn2 = MakeButton(box, "BitBtn2", QStringLiteral("OK"), TickGlyph(), 18, 7, 241);
  BitBtn1 =
      MakeButton(box, "BitBtn1", QStringLiteral("&Новый тест"), WalkingFigureGlyph(), 18, 282, 259);
  BitBtn4 =
      MakeButton(box, "BitBtn4", QStringLiteral("&Справка"), QuestionMarkGlyph(), 16, 381, 259);
  BitBtn3 = MakeButton(box, "BitBtn3", QStringLiteral("&Выход"), OpenDoorGlyph(), 18, 480, 259);
  new TDefaultButton(this, BitBtn2);
  new TKeyPositionMnemonics(this);

  // Tab: OK, New test, Exit, the chosen option (if any), Help.
  QWidget::setTabOrder(BitBtn2, BitBtn1);
  QWidget::setTabOrder(BitBtn1, BitBtn3);
  QWidget *previous = BitBtn3;
  for (int i = 0; i < RadioGroup1->ItemCount(); ++i) {
    QWidget::setTabOrder(previous, RadioGroup1->Item(i));
    previous = RadioGroup1->Item(i);
  }
  QWidget::setTabOrder(previous, BitBtn4);

  // The window opens with the focus on the top panel, so no control shows a focus mark.
  Panel1->setFocusPolicy(Qt::NoFocus);
  Panel1->setFocus();

  // The fonts and the place, at start and again whenever the screen's density changes; on a
  // screen too small for the window the scroll box's ranges grow to its whole content, so that
  // its scroll bars reach every control.
  new TScreenPlacement(
      this, kClientSize, [this] { FitFonts(); },
      [box](bool shrunk) { box->setMinimumSize(shrunk ? kScrollBoxSize : kScrollRanges); });
}

void TForm2::FitFonts() {
  QStringList options;
  for (int i = 0; i < RadioGroup1->ItemCount(); ++i) {
    options << RadioGroup1->Item(i)->text();
  }
  const TWindowFonts fonts = FitWindowFonts(options);
  setFont(fonts.standard);
  Label2->setFont(fonts.title);
  for (QLabel *label : {Label9, Label1, Label6, Label7, Label8}) {
    label->setFont(fonts.heading);
  }
  Label9->adjustSize();  // the heading sizes itself to its text
  for (QLabel *label : {Label3, Label4, Label5}) {
    label->setFont(fonts.caption);
  }
  Label10->setFont(PixelFont(kSansFamily, 16));
}
