// What the keyboard in use bears, as the window system's keymap (XKB, on X11 and Wayland) has
// it: a phonetic Russian layout puts Н on the key of N, not on that of Y.
#pragma once

#include <QChar>
#include <optional>

// The letter, capital, that the key of this native scan code (an XKB keycode) gives in the
// first Cyrillic layout of the keyboard's keymap as it is now; a null QChar where the key gives
// no Cyrillic letter there. Nothing where the keymap cannot be read (other platforms) or has no
// Cyrillic layout.
std::optional<QChar> CyrillicLetterInKeymap(quint32 nativeScanCode);
