#include "fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

QStringList Substitutes(const QString &family) {
  if (family == kSansFamily) {
    return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
  }
  if (family == kSerifFamily) {
    return {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
  }
  return {};
}

bool substitutes_first = false;

QHash<QString, QString> &Resolved() {
  static QHash<QString, QString> resolved;
  return resolved;
}

}  // namespace

int UseBundledFonts(const QString &folder) {
  int added = 0;
  const QDir directory(folder);
  for (const QString &name : directory.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
    if (QFontDatabase::addApplicationFont(directory.filePath(name)) >= 0) {
      ++added;
    }
  }
  if (added > 0) {
    substitutes_first = true;
    Resolved().clear();
  }
  return added;
}

QString InstalledFamily(const QString &family) {
  QHash<QString, QString> &resolved = Resolved();
  auto known = resolved.constFind(family);
  if (known != resolved.constEnd()) {
    return *known;
  }
  // A plain look-up in the list of families: hasFamily() would also run each name through
  // the system's alias rules, which costs more than the rest of start-up's font work.
  const QStringList families = QFontDatabase::families();
  QString installed = family;  // with nothing better, Qt's own fallback decides
  if (substitutes_first || !families.contains(family)) {
    for (const QString &substitute : Substitutes(family)) {
      if (families.contains(substitute)) {
        installed = substitute;
        break;
      }
    }
  }
  resolved.insert(family, installed);
  return installed;
}

QFont PixelFont(const QString &family, int pixels, bool bold) {
  QFont font(InstalledFamily(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
#ifdef Q_OS_WIN
  // Light hinting, as Debian's fontconfig asks for by default: the letters then fall on the
  // same pixels as on Linux. Windows's own choice, full hinting, rounds every advance.
  font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
  return font;
}

bool FitsItsBox(const QFont &font, const TFixedText &text) {
  const QFontMetricsF metrics(font);
  // Labels size themselves with whole-pixel metrics and paint with exact ones: rounded up,
  // the exact ones cover both.
  const qreal width = std::ceil(metrics.size(Qt::TextShowMnemonic, text.text).width());
  const qreal height = std::ceil(metrics.ascent()) + std::ceil(metrics.descent());
  return width <= text.box.width() && height <= text.box.height();
}

QFont FittedFont(QFont font, const QList<TFixedText> &texts) {
  const auto fitsAt = [&font, &texts](int pixels) {
    font.setPixelSize(pixels);
    return std::all_of(texts.begin(), texts.end(),
                       [&font](const TFixedText &text) { return FitsItsBox(font, text); });
  };
  // Below 6 pixels nothing is legible: the search stops there.
  constexpr int kSmallest = 6;
  const int designed = font.pixelSize();
  // With the families the layout was drawn for, the designed size fits: one measurement of
  // each text, and no search.
  if (designed <= kSmallest || fitsAt(designed)) {
    return font;
  }
  // A text only grows with its font, so the largest size that fits lies between the floor
  // (taken even when nothing fits) and the designed size (known not to fit).
  int fits = kSmallest;
  int tooLarge = designed;
  while (tooLarge - fits > 1) {
    const int middle = (fits + tooLarge) / 2;
    (fitsAt(middle) ? fits : tooLarge) = middle;
  }
  font.setPixelSize(fits);
  return font;
}
