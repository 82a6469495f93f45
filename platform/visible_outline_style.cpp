#include "visible_outline_style.h"

#include <QPainter>
#include <QStyleOption>

#include "contrast.h"

void TVisibleOutlineStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                         QPainter *painter, const QWidget *widget) const {
  if (element != PE_IndicatorRadioButton) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const QPalette &palette = option->palette;
  const QColor window = palette.color(QPalette::Window);
  const bool focused =
      (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
  QColor edge = focused ? palette.color(QPalette::Highlight) : window.darker(150);
  if (option->state & State_Enabled) {
    // A thin curve is smoothed into the pixels beside it, which takes some of its contrast: the
    // pen has as much as text has, so that what a person sees keeps 3 : 1 at every scale.
    edge = WithContrast(edge, window, 4.5);
  }
  QColor inside = palette.color(QPalette::Base);
  if (option->state & State_Sunken) {
    inside = inside.darker(110);
  }
  // The pen's middle on the middle of the outermost pixels, so that the edge is drawn sharp.
  const QRectF circle = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(edge, 1));
  painter->setBrush(inside);
  painter->drawEllipse(circle);
  if (option->state & State_On) {
    const qreal radius = circle.width() / 2 / 2.3;
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette.color(QPalette::Text));
    painter->drawEllipse(circle.center(), radius, radius);
  }
  painter->restore();
}
