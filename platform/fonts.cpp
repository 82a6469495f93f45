#include "fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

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
