// Every text the window shows, with the box it must fit in, as a person would see it: shared by
// the checks of the window's appearance and of its following the screen.
#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <QStyle>
#include <QStyleOptionButton>
#include <vector>

#include "unit2.h"

// One text on screen: the widget that draws it, the text, and the box (in the widget's
// coordinates) that the text must fit. `ink` is the part of the box where the text is drawn and
// nothing else is.
struct ShownText {
  QString name;
  QWidget *widget;
  QString text;
  QRectF box;
  bool wrap = false;
  QRectF ink;
};

inline QSizeF TextSize(const ShownText &shown) {
  const QFontMetricsF metrics(shown.widget->font());
  if (shown.wrap) {
    return metrics.boundingRect(QRectF(0, 0, shown.box.width(), 1e6), Qt::TextWordWrap, shown.text)
        .size();
  }
  return {metrics.size(Qt::TextShowMnemonic, shown.text).width(), metrics.height()};
}

// Every text of the window as it stands, the totals and the heading included.
inline std::vector<ShownText> ShownTexts(TForm2 &form) {
  std::vector<ShownText> texts;
  const auto label = [&](QLabel *widget) {
    const QRectF box = widget->rect();
    texts.push_back({widget->objectName(), widget, widget->text(), box, widget->wordWrap(), box});
  };
  for (QLabel *widget : {form.Label2, form.Label9, form.Label10, form.Label1, form.Label3,
                         form.Label4, form.Label5, form.Label6, form.Label7, form.Label8}) {
    label(widget);
  }
  // The heading sizes itself: its box is the room above the statement, up to the box's edge.
  texts[1].box = QRectF(0, 0, form.ScrollBox->widget()->width() - form.Label9->x(),
                        form.Label10->y() - form.Label9->y());

  TRadioGroup *group = form.RadioGroup1;
  const QFontMetricsF groupMetrics(group->font());
  const QRectF caption(8, 0, group->width() - 16, group->Item(0)->y());
  texts.push_back({QStringLiteral("RadioGroup1"), group, group->title(), caption, false,
                   QRectF(caption.topLeft(), QSizeF(groupMetrics.horizontalAdvance(group->title()),
                                                    groupMetrics.height()))});
  for (int i = 0; i < group->ItemCount(); ++i) {
    QRadioButton *item = group->Item(i);
    QStyleOptionButton option;
    option.initFrom(item);
    option.text = item->text();
    const QRectF box = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
    texts.push_back({item->objectName(), item, item->text(), box, false, box});
  }

  // A caption shares its button with the picture and keeps 6 pixels either side; the picture
  // and caption are centred together.
  for (QPushButton *button : {form.BitBtn2, form.BitBtn1, form.BitBtn4, form.BitBtn3}) {
    const QFontMetricsF metrics(button->font());
    const qreal picture = button->iconSize().width() + 4;
    const qreal caption = metrics.size(Qt::TextShowMnemonic, button->text()).width();
    const QRectF box(6 + picture, 0, button->width() - 12 - picture, button->height());
    const qreal left = (button->width() - picture - caption) / 2 + picture;
    const QRectF ink(left, (button->height() - metrics.height()) / 2, caption, metrics.height());
    texts.push_back({button->objectName(), button, button->text(), box, false, ink});
  }
  return texts;
}
