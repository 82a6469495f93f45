#include "fonts.h"

#include <QStringList>

void InstallFontSubstitutes() {
  QFont::insertSubstitutions(kSansFamily,
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                              QStringLiteral("Sans Serif")});
  QFont::insertSubstitutions(kSerifFamily,
                             {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                              QStringLiteral("Serif")});
}

QFont PixelFont(const QString &family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}
