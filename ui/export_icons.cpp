// Build tool: writes the window icon as PNG files for the desktop's icon theme, or as one
// Windows .ico for the program file, so that the installed icon is the very picture the
// window shows.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtEndian>
#include <cstdio>

#include "pictures.h"
#include "utf8_locale.h"

namespace {

// Converting first and then copying the raw bytes puts the low byte first whatever the host's byte
// order: 32 becomes 20 00 in hex.
void AppendLe16(QByteArray &out, quint16 value) {
  const quint16 le = qToLittleEndian(value);
  out.append(reinterpret_cast<const char *>(&le), sizeof le);
}

void AppendLe32(QByteArray &out, quint32 value) {
  const quint32 le = qToLittleEndian(value);
  out.append(reinterpret_cast<const char *>(&le), sizeof le);
}

// One picture as an icon resource: a 32-bit bitmap with its transparency mask below 256
// pixels, which every Windows reads; PNG at 256, as Windows has read it since Vista.
QByteArray IconImage(const QImage &image) {
  QByteArray out;
  if (image.width() >= 256) {
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
  }
  // The fixed format gives four bytes per pixel with alpha not premultiplied, which the QRgb casts
  // below rely on.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  const int width = argb.width();
  const int height = argb.height();
  // One mask bit per pixel, with each row padded to a multiple of four bytes: 16 pixels take 4
  // bytes, 48 take 8.
  const int maskStride = (width + 31) / 32 * 4;
  AppendLe32(out, 40);  // BITMAPINFOHEADER
  AppendLe32(out, static_cast<quint32>(width));
  AppendLe32(out, static_cast<quint32>(height * 2));  // the colours, then the mask
  AppendLe16(out, 1);
  AppendLe16(out, 32);
  AppendLe32(out, 0);
  // The pixel data without the header: at 16 by 16, 1024 bytes of colour and 64 of mask, 1088 in
  // all.
  AppendLe32(out, static_cast<quint32>(width * height * 4 + maskStride * height));
  // Four unused header fields, 16 bytes, bring the header to the 40 bytes declared at its start.
  for (int i = 0; i < 4; ++i) {
    AppendLe32(out, 0);
  }
  for (int y = height - 1; y >= 0; --y) {  // bottom-up rows, BGRA
    const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      // A QRgb is 0xAARRGGBB, so writing it low byte first yields blue, green, red, alpha.
      AppendLe32(out, line[x]);
    }
  }
  for (int y = height - 1; y >= 0; --y) {
    const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
    QByteArray row(maskStride, '\0');
    for (int x = 0; x < width; ++x) {
      // Only fully transparent pixels are masked. The leftmost pixel is the highest bit: x = 10
      // sets 0x20 in byte 1.
      if (qAlpha(line[x]) == 0) {
        row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
      }
    }
    out.append(row);
  }
  return out;
}

// The images are encoded before the directory is written, because each entry needs its image's
// size and offset.
bool WriteIco(const QIcon &icon, const QString &path) {
  const QList<int> sizes = {16, 24, 32, 48, 64, 256};
  QList<QByteArray> images;
  for (int size : sizes) {
    images.append(IconImage(icon.pixmap(QSize(size, size)).toImage()));
  }
  QByteArray out;
  AppendLe16(out, 0);  // ICONDIR
  AppendLe16(out, 1);
  AppendLe16(out, static_cast<quint16>(sizes.size()));
  // The images follow a 6-byte header and one 16-byte entry apiece, so with six sizes the first
  // starts at byte 102.
  quint32 offset = static_cast<quint32>(6 + 16 * sizes.size());
  for (qsizetype i = 0; i < sizes.size(); ++i) {
    const char side = static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i]);  // 0 stands for 256
    out.append(side);
    out.append(side);
    out.append('\0');  // no palette
    out.append('\0');
    AppendLe16(out, 1);
    AppendLe16(out, 32);
    AppendLe32(out, static_cast<quint32>(images[i].size()));
    AppendLe32(out, offset);
    offset += static_cast<quint32>(images[i].size());
  }
  // Same order as the entries, or the offsets would point at the wrong images.
  for (const QByteArray &image : images) {
    out.append(image);
  }
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

// Stops at the first failure; sizes already written stay on disk.
bool WriteThemeIcons(const QIcon &icon, const QString &root) {
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
    if (!QDir().mkpath(folder) ||
        !icon.pixmap(QSize(size, size)).save(folder + QStringLiteral("/ayurtest.png"))) {
      std::fprintf(stderr, "export_icons: cannot write %s\n", qPrintable(folder));
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  // Must be set before the application object is made, which picks the platform then; no display
  // is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  UseUtf8LocaleFromEnvironment();
  QGuiApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.size() == 1) {
    return WriteThemeIcons(OmIcon(), arguments[0]) ? 0 : 1;
  }
  if (arguments.size() == 2 && arguments[0] == QStringLiteral("--ico")) {
    if (!WriteIco(OmIcon(), arguments[1])) {
      std::fprintf(stderr, "export_icons: cannot write %s\n", qPrintable(arguments[1]));
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "usage: export_icons OUTPUT_DIR\n       export_icons --ico FILE.ico\n");
  return 2;
}
