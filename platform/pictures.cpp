#include "pictures.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPalette>

#include "contrast.h"
#include "painted_icon.h"

namespace {

// Every picture is drawn on a 100 x 100 grid that is mapped onto the requested box.
void UseGrid(QPainter &painter, const QRectF &box) {
  painter.translate(box.topLeft());
  painter.scale(box.width() / 100.0, box.height() / 100.0);
}

// Every picture turns this grey in its disabled look.
const QColor kDisabledGrey(0x80, 0x80, 0x80);

// A picture's colour on a button: as designed where it stands out from the desktop's button
// face (3 : 1), lightened on a dark face or darkened on a mid-grey one only as far as needed.
// Styles draw the face from a little darker than the palette's button colour to half as light
// again, or a fifth of the way to white for a face near black (Fusion lightens a dark one, then
// shades it from top to bottom).
QColor Ink(QIcon::Mode mode, const QColor &color) {
  if (mode == QIcon::Disabled) {
    return kDisabledGrey;
  }
  const QColor button = QGuiApplication::palette().color(QPalette::Button);
  QColor ink = color;
  for (const QColor &face :
       {button.darker(105), button.lighter(150), Mixed(button, Qt::white, 0.2)}) {
    ink = WithContrast(ink, face, 3.0);
  }
  return ink;
}

QPen RoundPen(const QColor &color, qreal width) {
  return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void PaintOm(QPainter &painter, const QRectF &box, QIcon::Mode) {
  UseGrid(painter, box);
  const QColor red(0xC0, 0, 0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(0, 0, 100, 100));

  painter.setBrush(Qt::NoBrush);
  painter.setPen(RoundPen(red, 7));
  painter.drawEllipse(QPointF(50, 50), 45, 45);

  QPainterPath sign;
  // The "3" of the sign: two bowls opening to the left.
  sign.moveTo(27, 31);
  sign.cubicTo(40, 22, 55, 30, 47, 41);
  sign.cubicTo(44, 45, 39, 47, 35, 48);
  sign.cubicTo(48, 47, 58, 55, 53, 66);
  sign.cubicTo(49, 75, 35, 77, 26, 69);
  // The tail sweeping out to the right and curling back.
  sign.moveTo(43, 48);
  sign.cubicTo(55, 42, 72, 44, 73, 58);
  sign.cubicTo(74, 70, 64, 76, 59, 69);
  // The crescent and the dot above it.
  sign.moveTo(55, 26);
  sign.cubicTo(60, 33, 72, 33, 77, 24);
  painter.setPen(RoundPen(red, 6.5));
  painter.drawPath(sign);
  painter.setPen(Qt::NoPen);
  painter.setBrush(red);
  painter.drawEllipse(QPointF(66, 17), 5, 5);
}

void PaintTick(QPainter &painter, const QRectF &box, QIcon::Mode mode) {
  UseGrid(painter, box);
  QPainterPath tick;
  tick.moveTo(12, 52);
  tick.lineTo(38, 80);
  tick.lineTo(88, 20);
  if (mode == QIcon::Disabled) {
    // The disabled look: the outline of the same tick in grey.
    QPainterPathStroker stroker;
    stroker.setWidth(18);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    painter.setPen(RoundPen(kDisabledGrey, 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stroker.createStroke(tick).simplified());
    return;
  }
  painter.setPen(RoundPen(Ink(mode, QColor(0, 0x80, 0)), 18));
  painter.drawPath(tick);
}

void PaintWalkingFigure(QPainter &painter, const QRectF &box, QIcon::Mode mode) {
  UseGrid(painter, box);
  const QColor green = Ink(mode, QColor(0, 0x80, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(green);
  painter.drawEllipse(QPointF(56, 14), 11, 11);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(RoundPen(green, 12));
  QPainterPath body;
  body.moveTo(54, 30);  // torso, leaning into the step
  body.lineTo(46, 60);
  body.moveTo(46, 60);  // front leg
  body.lineTo(62, 75);
  body.lineTo(60, 94);
  body.moveTo(46, 60);  // back leg
  body.lineTo(36, 78);
  body.lineTo(20, 90);
  body.moveTo(52, 36);  // arms swinging
  body.lineTo(70, 48);
  body.lineTo(82, 44);
  body.moveTo(52, 36);
  body.lineTo(36, 46);
  body.lineTo(26, 58);
  painter.drawPath(body);
}

void PaintQuestionMark(QPainter &painter, const QRectF &box, QIcon::Mode mode) {
  UseGrid(painter, box);
  const QColor blue = Ink(mode, QColor(0, 0, 0xC0));
  QPainterPath hook;
  hook.moveTo(26, 32);
  hook.cubicTo(26, 6, 76, 6, 76, 32);
  hook.cubicTo(76, 48, 52, 50, 52, 66);
  painter.setPen(RoundPen(blue, 16));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(hook);
  painter.setPen(Qt::NoPen);
  painter.setBrush(blue);
  painter.drawEllipse(QPointF(52, 88), 10, 10);
}

void PaintOpenDoor(QPainter &painter, const QRectF &box, QIcon::Mode mode) {
  UseGrid(painter, box);
  const bool disabled = mode == QIcon::Disabled;
  const QColor frame = Ink(mode, QColor(0x40, 0x40, 0x40));
  const QColor leaf = disabled ? QColor(0xC0, 0xC0, 0xC0) : Ink(mode, QColor(0xC0, 0x80, 0x20));
  // The dark opening of the door frame.
  painter.setPen(RoundPen(frame, 6));
  painter.setBrush(disabled ? QColor(0xE0, 0xE0, 0xE0) : QColor(0x20, 0x20, 0x20));
  painter.drawRect(QRectF(30, 8, 50, 86));
  // The door leaf swung open towards the viewer.
  QPolygonF door;
  door << QPointF(30, 8) << QPointF(58, 18) << QPointF(58, 100) << QPointF(30, 94);
  painter.setBrush(leaf);
  painter.drawPolygon(door);
  painter.setPen(Qt::NoPen);
  painter.setBrush(frame);
  painter.drawEllipse(QPointF(52, 56), 4, 4);
}

}  // namespace

QIcon OmIcon() {
  return PaintedIcon(PaintOm);
}
QIcon TickGlyph() {
  return PaintedIcon(PaintTick);
}
QIcon WalkingFigureGlyph() {
  return PaintedIcon(PaintWalkingFigure);
}
QIcon QuestionMarkGlyph() {
  return PaintedIcon(PaintQuestionMark);
}
QIcon OpenDoorGlyph() {
  return PaintedIcon(PaintOpenDoor);
}
