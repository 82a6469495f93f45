#include "kept_colours.h"

#include <QEvent>
#include <QGuiApplication>

TKeptColours::TKeptColours(QWidget *widget, std::function<Colours(const QPalette &)> rule)
    : QObject(widget), widget_(widget), rule_(std::move(rule)) {
  Apply();
  widget->installEventFilter(this);
  // The parent may take its new palette after the widget has taken its own, and the widget then
  // hears of it no more: its palette no longer changes.
  if (QWidget *parent = widget->parentWidget()) {
    parent->installEventFilter(this);
  }
}

bool TKeptColours::eventFilter(QObject *, QEvent *event) {
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
    Apply();
  }
  return false;
}

void TKeptColours::Apply() {
  const QPalette behind =
      widget_->parentWidget() ? widget_->parentWidget()->palette() : QGuiApplication::palette();
  QPalette palette = widget_->palette();
  bool changed = false;
  for (const auto &[role, colour] : rule_(behind)) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      changed = changed || palette.color(group, role) != colour;
    }
    palette.setColor(role, colour);
  }
  if (changed) {
    widget_->setPalette(palette);  // sends a PaletteChange, which then finds nothing to do
  }
}
