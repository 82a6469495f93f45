// The buttons' Cyrillic accelerators (Alt+Н and the like) by the key that bears the letter,
// whichever keyboard layout group is active. Qt matches a mnemonic by the character the key
// produces, so with a Latin group active Alt+Н arrives as Alt+Y and matches nothing; the key's
// position, which the layout does not change, still says which letter it bears: in the
// keyboard's own Cyrillic layout where the window system tells it, else on a standard Russian
// keyboard.
#pragma once

#include <QChar>
#include <QObject>
#include <QWidget>

class QKeyEvent;

// The Cyrillic letter engraved on the key of this native scan code (as X11 and Wayland report
// it, an XKB keycode: the Linux input code + 8; on Windows the PC scan code) on a Russian
// keyboard, capital; a null QChar for a key that bears none.
QChar CyrillicLetterAt(quint32 nativeScanCode);
// The Latin letter on the same key of a US (QWERTY) keyboard, capital; a null QChar for a key
// that bears none. Where no Latin group is installed (a Russian layout alone), Qt matches no
// Ctrl+W when the key that bears W is pressed: this still names it.
QChar LatinLetterAt(quint32 nativeScanCode);

class TKeyPositionMnemonics : public QObject {
  Q_OBJECT

 public:
  // Serves the mnemonics of the buttons of `window`.
  explicit TKeyPositionMnemonics(QWidget *window);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool Press(const QKeyEvent &key);

  QWidget *window_;
};
