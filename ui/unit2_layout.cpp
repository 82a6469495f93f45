// The fixed layout of the main window: every control at its place and size in logical
// pixels, with its text and font. Only the two panels and the scroll box follow the window.
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "application.h"
#include "default_button.h"
#include "engine_text.h"
#include "fonts.h"
#include "pictures.h"
#include "statement_bank.h"
#include "unit2.h"

namespace {

constexpr QSize kClientSize(592, 338);
constexpr QSize kScrollRanges(271, 123);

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

void UseBlackText(QLabel *label) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption,
                        const QIcon &glyph, int glyphSize, int left, int top) {
  auto *button = Place(new QPushButton(glyph, caption, parent), name, left, top, 95, 30);
  button->setIconSize(QSize(glyphSize, glyphSize));
  return button;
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

  auto *windowLayout = new QVBoxLayout(this);
  windowLayout->setContentsMargins(0, 0, 0, 0);
  windowLayout->setSpacing(0);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(33);
  windowLayout->addWidget(Panel1);
  Label2 = MakeLabel(Panel1, "Label2", QStringLiteral("ОПРЕДЕЛИТЕ ВАШ АЮРВЕДИЧЕСКИЙ ТИП"),
                     PixelFont(kSerifFamily, 13, true), QRect(5, 8, 313, 16));

  Panel2 = new QFrame(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  windowLayout->addWidget(Panel2, 1);
  auto *panel2Layout = new QVBoxLayout(Panel2);
  panel2Layout->setContentsMargins(4, 4, 4, 4);

  ScrollBox = new TScrollBox(Panel2, kScrollRanges);
  ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
  panel2Layout->addWidget(ScrollBox);
  QWidget *box = ScrollBox->Content();

  const QFont heading = PixelFont(kSansFamily, 16, true);
  const QFont caption = PixelFont(kSansFamily, 13, true);

  Label9 = MakeLabel(box, "Label9", QString(), heading, QRect(9, 0, 0, 0));

  Label10 = MakeLabel(box, "Label10", QString(), PixelFont(kSansFamily, 16), QRect(8, 31, 569, 65));
  Label10->setWordWrap(true);
  Label10->setAutoFillBackground(true);
  QPalette statementPalette = Label10->palette();
  statementPalette.setColor(QPalette::Window, Qt::white);
  Label10->setPalette(statementPalette);
  UseBlackText(Label10);

  RadioGroup1 = Place(new TRadioGroup(box), "RadioGroup1", 8, 118, 385, 113);
  RadioGroup1->setTitle(QStringLiteral(" Выберите подходящий вариант "));
  RadioGroup1->setAccessibleName(RadioGroup1->title().trimmed());
  QStringList options;
  for (std::string_view option : AnswerScale()) {
    options << EngineText(option);
  }
  RadioGroup1->SetItems(options, 8, 14, 375, 19);

  Label1 =
      MakeLabel(box, "Label1", QStringLiteral("ОБЩИЙ ИТОГ:"), heading, QRect(421, 120, 119, 20));
  UseBlackText(Label1);
  Label3 = MakeLabel(box, "Label3", QStringLiteral("ВАТА:"), caption, QRect(408, 154, 45, 16));
  Label6 = MakeLabel(box, "Label6", QString(), heading, QRect(472, 149, 70, 22));
  Label4 = MakeLabel(box, "Label4", QStringLiteral("ПИТТА:"), caption, QRect(408, 182, 57, 16));
  Label7 = MakeLabel(box, "Label7", QString(), heading, QRect(472, 177, 70, 22));
  Label5 = MakeLabel(box, "Label5", QStringLiteral("КАПХА:"), caption, QRect(408, 210, 54, 16));
  Label8 = MakeLabel(box, "Label8", QString(), heading, QRect(472, 205, 70, 22));
  for (QLabel *total : {Label6, Label7, Label8}) {
    total->setAlignment(Qt::AlignRight | Qt::AlignTop);
  }
  Label6->setAccessibleName(QStringLiteral("Вата"));
  Label7->setAccessibleName(QStringLiteral("Питта"));
  Label8->setAccessibleName(QStringLiteral("Капха"));

  BitBtn2 = MakeButton(box, "BitBtn2", QStringLiteral("OK"), TickGlyph(), 18, 7, 241);
  BitBtn1 =
      MakeButton(box, "BitBtn1", QStringLiteral("&Новый тест"), WalkingFigureGlyph(), 18, 282, 259);
  BitBtn4 =
      MakeButton(box, "BitBtn4", QStringLiteral("&Справка"), QuestionMarkGlyph(), 16, 381, 259);
  BitBtn3 = MakeButton(box, "BitBtn3", QStringLiteral("&Выход"), OpenDoorGlyph(), 18, 480, 259);
  new TDefaultButton(this, BitBtn2);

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

  // Centred by its client area: the frame's size is not known before the window is mapped.
  // On a screen too small for it, the top-left corner stays on the screen.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QRect place(QPoint(), kClientSize);
  place.moveCenter(screen.center());
  place.moveTopLeft(QPoint(qMax(place.left(), screen.left()), qMax(place.top(), screen.top())));
  setGeometry(place);
}
