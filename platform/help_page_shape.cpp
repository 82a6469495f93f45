/*
 * Scans a page once from left to right, without building a document, and then judges what was
 * found against the limits. ShapeOfHelpPage steps over comments, counts tags, follows the depth of
 * open tables and notes whether there is anything to show. WhyHelpPageIsRefused turns that shape
 * into a message, or an empty string when the page may be shown.
 */
#include "help_page_shape.h"

namespace {

bool IsNameCharacter(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char(':');
}

// Elements whose text is never shown as the page's text.
bool HidesItsText(const QString &name) {
  return name == QLatin1String("title") || name == QLatin1String("style") ||
         name == QLatin1String("script");
}

}  // namespace

THelpPageShape ShapeOfHelpPage(const QString &html) {
  THelpPageShape shape;
  int tables = 0;
  QString hiding;  // the element whose text is being skipped, if any
  const qsizetype size = html.size();
  qsizetype i = 0;
  while (i < size) {
    if (html[i] != QLatin1Char('<')) {
      // Spaces and line breaks between tags do not count as content, nor does text inside a title,
      // style or script.
      if (hiding.isEmpty() && !html[i].isSpace()) {
        shape.hasContent = true;
      }
      ++i;
      continue;
    }
    if (html.mid(i, 4) == QLatin1String("<!--")) {
      const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
      // A comment without an end swallows the rest of the page; i still moves forward, so the loop
      // ends.
      i = end < 0 ? size : end + 3;
      continue;
    }
    qsizetype at = i + 1;
    const bool closing = at < size && html[at] == QLatin1Char('/');
    if (closing) {
      ++at;
    }
    const qsizetype nameStart = at;
    while (at < size && IsNameCharacter(html[at])) {
      ++at;
    }
    const qsizetype tagEnd = html.indexOf(QLatin1Char('>'), at);
    i = tagEnd < 0 ? size : tagEnd + 1;
    if (at == nameStart) {
      continue;  // "<!DOCTYPE", "<?xml" or a stray "<"
    }
    const QString name = html.mid(nameStart, at - nameStart).toLower();
    // Counted before the check for hidden text, so tags inside a title or script also use up the
    // limit.
    ++shape.tags;
    if (!hiding.isEmpty()) {
      // Only the end tag of the same element brings text back: inside a script, "</b>" changes
      // nothing.
      if (closing && name == hiding) {
        hiding.clear();
      }
      continue;
    }
    if (name == QLatin1String("table")) {
      // Tables side by side do not add up: after "<table></table><table>" the depth is 1. Stray
      // end tags stop at 0, so they cannot offset tables opened later.
      tables = closing ? qMax(0, tables - 1) : tables + 1;
      shape.tableNesting = qMax(shape.tableNesting, tables);
    } else if (name == QLatin1String("img") && !closing) {
      shape.hasContent = true;
    } else if (!closing && HidesItsText(name)) {
      hiding = name;
    }
  }
  return shape;
}

QString WhyHelpPageIsRefused(const THelpPageShape &shape) {
  // The first limit passed gives the only reason shown. Exactly 6 levels are accepted and 7
  // refused.
  if (shape.tableNesting > kMaxHelpTableNesting) {
    return QStringLiteral(
               "Файл справки устроен слишком сложно: таблицы в нём вложены друг "
               "в друга глубже %1 уровней (здесь уровней %2).")
        .arg(kMaxHelpTableNesting)
        .arg(shape.tableNesting);
  }
  if (shape.tags > kMaxHelpTags) {
    return QStringLiteral(
               "Файл справки устроен слишком сложно: тегов в нём больше %1 (здесь "
               "тегов %2).")
        .arg(kMaxHelpTags)
        .arg(shape.tags);
  }
  if (!shape.hasContent) {
    return QStringLiteral("Файл справки пуст: в нём нет текста.");
  }
  return QString();
}
