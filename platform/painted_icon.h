// An icon drawn by code at whatever size and pixel density it is asked for, so it stays
// sharp on any screen.
#pragma once

#include <QIcon>
#include <QPainter>
#include <QRectF>
#include <functional>

// Paints the picture into `box` (a square in logical units); `mode` tells the disabled look.
using TIconPainter = std::function<void(QPainter &painter, const QRectF &box, QIcon::Mode mode)>;

QIcon PaintedIcon(TIconPainter painter);
