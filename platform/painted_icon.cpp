#include "painted_icon.h"

#include <QIconEngine>
#include <QPixmap>

namespace {

class TPaintedIconEngine : public QIconEngine {
 public:
  explicit TPaintedIconEngine(TIconPainter painter) : painter_(std::move(painter)) {}

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(rect.width(), rect.height());
    const QRectF box(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2,
                     side, side);
    painter_(*painter, box, mode);
    painter->restore();
  }

  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // The picture is drawn at the screen's own resolution instead of a small one being scaled up.
  QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 asks in logical pixels and leaves the density to the engine.
    const QSize pixels = (QSizeF(size) * scale).toSize();
#else
    // Qt 6.4 asks in device pixels already.
    const QSize pixels = size;
#endif
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(), pixels), mode, state);
    painter.end();
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
  }

  // The sizes a window system is offered for a window icon: those title bars and task bars
  // use. Without a list, Qt's xcb platform paints four, up to 128 pixels, at start-up.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
  }

  QIconEngine *clone() const override {
    return new TPaintedIconEngine(painter_);
  }

 private:
  TIconPainter painter_;
};

}  // namespace

QIcon PaintedIcon(TIconPainter painter) {
  // QIcon takes ownership of the engine.
  return QIcon(new TPaintedIconEngine(std::move(painter)));
}
