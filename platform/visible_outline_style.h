// The desktop's style with the one change this window needs from it: an option's circle whose
// edge stands out from the window (3 : 1, as WCAG asks of a control's outline) under any
// palette. Fusion draws it a shade darker than the window, which is lost on a dark or mid-grey
// window.
#pragma once

#include <QProxyStyle>

class TVisibleOutlineStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
