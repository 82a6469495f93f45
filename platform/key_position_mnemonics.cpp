#include "key_position_mnemonics.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <cstring>

#include "keymap_letters.h"

namespace {

// The Russian (ЙЦУКЕН) letter keys by Linux input code.
struct LetterKey {
  quint32 inputCode;
  char16_t letter;
};

constexpr LetterKey kRussianKeys[] = {
    {16, u'Й'}, {17, u'Ц'}, {18, u'У'}, {19, u'К'}, {20, u'Е'}, {21, u'Н'}, {22, u'Г'},
    {23, u'Ш'}, {24, u'Щ'}, {25, u'З'}, {26, u'Х'}, {27, u'Ъ'}, {30, u'Ф'}, {31, u'Ы'},
    {32, u'В'}, {33, u'А'}, {34, u'П'}, {35, u'Р'}, {36, u'О'}, {37, u'Л'}, {38, u'Д'},
    {39, u'Ж'}, {40, u'Э'}, {41, u'Ё'}, {44, u'Я'}, {45, u'Ч'}, {46, u'С'}, {47, u'М'},
    {48, u'И'}, {49, u'Т'}, {50, u'Ь'}, {51, u'Б'}, {52, u'Ю'}};

// The rows of Latin letters by the Linux input code of their first key.
constexpr struct {
  quint32 firstInputCode;
  const char *letters;
} kLatinRows[] = {{16, "QWERTYUIOP"}, {30, "ASDFGHJKL"}, {44, "ZXCVBNM"}};

// X11 and Wayland report XKB keycodes, which count from 8: the input code + 8. Windows reports
// the PC keyboard's scan code, which for these keys is the input code itself.
#ifdef Q_OS_WIN
constexpr quint32 kScanCodeOffset = 0;
#else
constexpr quint32 kScanCodeOffset = 8;
#endif

bool HasCyrillic(const QString &text) {
  for (QChar c : text) {
    if (c.script() == QChar::Script_Cyrillic) {
      return true;
    }
  }
  return false;
}

}  // namespace

QChar CyrillicLetterAt(quint32 nativeScanCode) {
  for (const LetterKey &key : kRussianKeys) {
    if (key.inputCode + kScanCodeOffset == nativeScanCode) {
      return QChar(key.letter);
    }
  }
  return {};
}

QChar LatinLetterAt(quint32 nativeScanCode) {
  for (const auto &row : kLatinRows) {
    const quint32 first = row.firstInputCode + kScanCodeOffset;
    if (nativeScanCode >= first && nativeScanCode < first + std::strlen(row.letters)) {
      return QLatin1Char(row.letters[nativeScanCode - first]);
    }
  }
  return {};
}

TKeyPositionMnemonics::TKeyPositionMnemonics(QWidget *window) : QObject(window), window_(window) {
  window->installEventFilter(this);
}

// The window sees a key press only after Qt found no shortcut for it and no control of the
// window took it: a key that means something in the window never gets here.
bool TKeyPositionMnemonics::eventFilter(QObject *watched, QEvent *event) {
  return watched == window_ && event->type() == QEvent::KeyPress &&
         Press(*static_cast<QKeyEvent *>(event));
}

bool TKeyPositionMnemonics::Press(const QKeyEvent &key) {
  // With the Russian group active the letter itself came, and Qt has matched it if anything did.
  if (key.modifiers() != Qt::AltModifier || HasCyrillic(key.text())) {
    return false;
  }
  // The keyboard's own Cyrillic layout says which letter the key bears; where it has none (a
  // Latin layout alone), the key's letter on a standard Russian keyboard.
  const QChar letter =
      CyrillicLetterInKeymap(key.nativeScanCode()).value_or(CyrillicLetterAt(key.nativeScanCode()));
  if (letter.isNull()) {
    return false;
  }
  const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(letter.unicode())));
  for (QAbstractButton *button : window_->findChildren<QAbstractButton *>()) {
    if (button->isVisible() && button->isEnabled() &&
        QKeySequence::mnemonic(button->text()) == wanted) {
      button->animateClick();  // as the mnemonic itself does
      return true;
    }
  }
  return false;
}
