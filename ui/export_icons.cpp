// Build tool: writes the window icon as PNG files for the desktop's icon theme, so that the
// installed icon is the very picture the window shows.
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "pictures.h"
#include "utf8_locale.h"

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  UseUtf8LocaleFromEnvironment();
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: export_icons OUTPUT_DIR\n");
    return 2;
  }
  const QIcon icon = OmIcon();
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString folder =
        QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    if (!QDir().mkpath(folder) ||
        !icon.pixmap(QSize(size, size)).save(folder + QStringLiteral("/ayurtest.png"))) {
      std::fprintf(stderr, "export_icons: cannot write %s\n", qPrintable(folder));
      return 1;
    }
  }
  return 0;
}
