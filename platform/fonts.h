// The window's fonts. The layout names the two classic Windows families; where they are
// missing they are mapped to installed families of close metrics that have Cyrillic.
#pragma once

#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>

inline const QString kSansFamily = QStringLiteral("MS Sans Serif");
inline const QString kSerifFamily = QStringLiteral("MS Serif");

// The default font's character height in pixels at 96 dpi (8 points).
constexpr int kDefaultFontPixels = 11;

// `family` if it is installed, else its first installed substitute. Resolving the name here,
// once, spares Qt a slow search through the system's fallback fonts for every font made.
QString InstalledFamily(const QString &family);

// Adds the font files in `folder` to the application's fonts and has the window's families
// map to their substitutes before any installed font of the same name: where the program
// brings its own faces, no system font (a bitmap MS Sans Serif, say) changes the layout.
// Returns how many files were added. Call it before the first font is made.
int UseBundledFonts(const QString &folder);

// A font of `family` (mapped as above) with a character height of `pixels` logical pixels.
QFont PixelFont(const QString &family, int pixels, bool bold = false);

// A text that the layout shows whole, on one line, in a box of fixed size (logical pixels);
// mnemonic ampersands take no room.
struct TFixedText {
  QString text;
  QSizeF box;
};

// Whether `text` is drawn whole inside its box in `font`.
bool FitsItsBox(const QFont &font, const TFixedText &text);

// `font` at the largest pixel size up to its own at which every one of `texts` fits its box.
// The layout's sizes suit the families it names and their close substitutes; a wider
// substitute (DejaVu where Liberation is missing) comes out smaller, by measurement.
QFont FittedFont(QFont font, const QList<TFixedText> &texts);

// The window's default font, MS Sans Serif at 8 points.
inline QFont DefaultFont() {
  return PixelFont(kSansFamily, kDefaultFontPixels);
}
