/*
 * Gives the announcer widget the accessible role of a notification and has it spoken by reporting
 * a hide and then a show to the accessibility layer.
 */
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface *NotificationFactory(const QString &className, QObject *object) {
  if (className == QLatin1String("TAnnouncer") && object && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget *parent) : QWidget(parent) {
  // A static local runs its initialiser once, so further announcers do not install the factory
  // again.
  static const bool installed = [] {
    QAccessible::installFactory(NotificationFactory);
    return true;
  }();
  Q_UNUSED(installed);
  setObjectName(QStringLiteral("Announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // No size: it is heard, never seen.
  setGeometry(0, 0, 0, 0);
}

void TAnnouncer::Announce(const QString &text) {
  // The name is set before the events go out, so a screen reader that asks on the show event gets
  // the new text.
  setAccessibleName(text);
  // A notification is spoken when it becomes visible.
  QAccessibleEvent hidden(this, QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&hidden);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  emit Announced(text);
}
