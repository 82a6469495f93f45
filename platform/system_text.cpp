/*
 * Picks Qt's text engine through an environment variable, then loads fonts from beside the
 * executable.
 */
#include "system_text.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include "fonts.h"

void ChooseTextEngine() {
#ifdef Q_OS_WIN
  // A variable set but empty counts as unset.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
  }
#endif
}

void UseCarriedFonts() {
#ifdef Q_OS_WIN
  UseBundledFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
#endif
}
