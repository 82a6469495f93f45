// The fixed layout of the main window: every control at its place and size in logical
// pixels, with its text and font. Only the two panels and the scroll box follow the window.
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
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

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, const QFont &font,
                  QRect place) {
  auto *label =
      Place(new QLabel(text, parent), name, place.x(), place.y(), place.width(), place.height());
  label->setFont(font);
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

// Puts the whole window, frame and title bar included, on its screen: centred where it fits;
// on a smaller screen at the screen's top-left corner and shrunk to the screen, with the
// scroll box's ranges grown to its whole content so that its scroll bars reach every control.
// The frame's size is known only once the window manager has framed the window, so the
// placement is made once more then. When the screen changes under the window (made smaller,
// or another screen), it is placed again the same way wherever it is no longer whole on the
// screen or was shrunk for a smaller one. Wayland lets no program place its windows: there
// only the size is set.
class TScreenPlacement : public QObject {
 public:
  TScreenPlacement(QWidget *window, QWidget *scrolled, QSize wholeContent)
      : QObject(window), window_(window), scrolled_(scrolled), wholeContent_(wholeContent) {
    Place();
    window->installEventFilter(this);
    for (QScreen *screen : QGuiApplication::screens()) {
      Watch(screen);
    }
    connect(qApp, &QGuiApplication::screenAdded, this, &TScreenPlacement::Watch);
  }

 protected:
  bool eventFilter(QObject *, QEvent *event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show && window_->windowHandle()) {
      connect(window_->windowHandle(), &QWindow::screenChanged, this,
              &TScreenPlacement::FollowScreen, Qt::UniqueConnection);
    }
    if (!OnWayland() && !framed_ &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
        window_->frameGeometry() != window_->geometry()) {
      framed_ = true;
      Place();
    }
    return false;
  }

 private:
  void Watch(QScreen *screen) {
    connect(screen, &QScreen::availableGeometryChanged, this, [this, screen] {
      if (screen == window_->screen()) {
        FollowScreen();
      }
    });
  }

  void FollowScreen() {
    const QRect available = window_->screen()->availableGeometry();
    const bool whole = OnWayland() || available.contains(window_->frameGeometry());
    const QSize size = window_->size();
    const bool shrunk = size.width() < kClientSize.width() || size.height() < kClientSize.height();
    if (!whole || shrunk) {
      Place();
    }
  }

  void Place() {
    const QScreen *screen =
        window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QRect inner = window_->geometry();
    const QRect outer = window_->frameGeometry();
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame != QMargins() &&
        window_->devicePixelRatioF() != std::floor(window_->devicePixelRatioF())) {
      // At a fractional scale Qt rounds the frame to logical pixels, maybe down: one more
      // pixel keeps the whole frame on the screen.
      frame += QMargins(0, 0, 1, 1);
    }
    const QSize client = kClientSize.boundedTo(available.size().shrunkBy(frame));
    if (client == kClientSize) {
      // Centred by its client area, as the layout has it, then moved only as far as the
      // frame needs to be on the screen.
      QRect place(QPoint(), client);
      place.moveCenter(available.center());
      const QRect outer = place.marginsAdded(frame);
      place.translate(
          qMax(0, available.left() - outer.left()) - qMax(0, outer.right() - available.right()),
          qMax(0, available.top() - outer.top()) - qMax(0, outer.bottom() - available.bottom()));
      if (OnWayland()) {
        window_->resize(client);
      } else if (place != window_->geometry()) {
        window_->setGeometry(place);
      }
      return;
    }
    scrolled_->setMinimumSize(scrolled_->minimumSize().expandedTo(wholeContent_));
    window_->resize(client);
    if (OnWayland()) {
      return;
    }
    if (window_->windowHandle() && window_->isVisible()) {
      // The frame's corner itself goes to the screen's: move() would place it by Qt's frame
      // margins, rounded to logical pixels, one device pixel off at a scale of 2.
      window_->windowHandle()->setFramePosition(available.topLeft());
    } else {
      window_->move(available.topLeft());  // before it is shown, this places the frame
    }
  }

  QWidget *window_;
  QWidget *scrolled_;
  QSize wholeContent_;
  bool framed_ = false;  // placed again since the window manager framed the window
};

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
  const TWindowFonts fonts = FitWindowFonts(options);
  setFont(fonts.standard);

  auto *windowLayout = new QVBoxLayout(this);
  windowLayout->setContentsMargins(0, 0, 0, 0);
  windowLayout->setSpacing(0);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(33);
  windowLayout->addWidget(Panel1);
  Label2 = MakeLabel(Panel1, "Label2", QStringLiteral("ОПРЕДЕЛИТЕ ВАШ АЮРВЕДИЧЕСКИЙ ТИП"),
                     fonts.title, QRect(5, 8, 313, 16));

  Panel2 = new QWidget(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  windowLayout->addWidget(Panel2, 1);
  auto *panel2Layout = new QVBoxLayout(Panel2);
  panel2Layout->setContentsMargins(4, 4, 4, 4);

  ScrollBox = new TScrollBox(Panel2, kScrollRanges);
  ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
  panel2Layout->addWidget(ScrollBox);
  QWidget *box = ScrollBox->Content();

  const QFont &heading = fonts.heading;
  const QFont &caption = fonts.caption;

  Label9 = MakeLabel(box, "Label9", QString(), heading, QRect(9, 0, 0, 0));

  Label10 = MakeLabel(box, "Label10", QString(), PixelFont(kSansFamily, 16), QRect(8, 31, 569, 65));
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

  Label1 =
      MakeLabel(box, "Label1", QStringLiteral("ОБЩИЙ ИТОГ:"), heading, QRect(421, 120, 119, 20));
  new TKeptColours(Label1, BlackWhereReadable);
  Label3 = MakeLabel(box, "Label3", QStringLiteral("ВАТА:"), caption, QRect(408, 154, 45, 16));
  Label6 = MakeLabel(box, "Label6", QString(), heading, QRect(472, 149, 70, 22));
  Label4 = MakeLabel(box, "Label4", QStringLiteral("ПИТТА:"), caption, QRect(408, 182, 57, 16));
  Label7 = MakeLabel(box, "Label7", QString(), heading, QRect(472, 177, 70, 22));
  Label5 = MakeLabel(box, "Label5", QStringLiteral("КАПХА:"), caption, QRect(408, 210, 54, 16));
  Label8 = MakeLabel(box, "Label8", QString(), heading, QRect(472, 205, 70, 22));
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

  new TScreenPlacement(this, box, kScrollBoxSize);
}
