#include "fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <algorithm>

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

}  // namespace

QString InstalledFamily(const QString &family) {
  static QHash<QString, QString> resolved;
  auto known = resolved.constFind(family);
  if (known != resolved.constEnd()) {
    return *known;
  }
  // A plain look-up in the list of families: hasFamily() would also run each name through
  // the system's alias rules, which costs more than the rest of start-up's font work.
  const QStringList families = QFontDatabase::families();
  QString installed = family;  // with nothing better, Qt's own fallback decides
  if (!families.contains(family)) {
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
  return font;
}

bool FitsItsBox(const QFont &font, const TFixedText &text) {
  const QFontMetricsF metrics(font);
  // Labels size and draw themselves with whole-pixel metrics, painting with exact ones: the
  // text fits only if it does by both.
  const QFontMetrics whole(font);
  if (text.wrap) {
    const int width = static_cast<int>(text.box.width());
    const QRectF exact = metrics.boundingRect(QRectF(0, 0, width, 1e6),
                                              Qt::TextWordWrap | Qt::TextShowMnemonic, text.text);
    const QRect rounded = whole.boundingRect(0, 0, width, 1000000,
                                             Qt::TextWordWrap | Qt::TextShowMnemonic, text.text);
    return qMax(exact.width(), qreal(rounded.width())) <= text.box.width() &&
           qMax(exact.height(), qreal(rounded.height())) <= text.box.height();
  }
  const qreal width = qMax(metrics.size(Qt::TextShowMnemonic, text.text).width(),
                           qreal(whole.size(Qt::TextShowMnemonic, text.text).width()));
  const qreal height = qMax(metrics.height(), qreal(whole.height()));
  return width <= text.box.width() && height <= text.box.height();
}

QFont FittedFont(QFont font, const QList<TFixedText> &texts) {
  // Below 6 pixels nothing is legible: the search stops there.
  constexpr int kSmallest = 6;
  for (int pixels = font.pixelSize(); pixels > kSmallest; --pixels) {
    font.setPixelSize(pixels);
    if (std::all_of(texts.begin(), texts.end(),
                    [&font](const TFixedText &text) { return FitsItsBox(font, text); })) {
      return font;
    }
  }
  if (font.pixelSize() > kSmallest) {
    font.setPixelSize(kSmallest);
  }
  return font;
}
