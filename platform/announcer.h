// Says a text to a screen reader without moving the keyboard focus. Qt 6.4 has no call for
// it, so an invisible widget is exposed as a notification, and each text is announced by
// showing it anew, which screen readers speak at once.
#pragma once

#include <QString>
#include <QWidget>

class TAnnouncer : public QWidget {
  Q_OBJECT

 public:
  explicit TAnnouncer(QWidget *parent);

  // Announces `text`, even when it is the same as the last one.
  void Announce(const QString &text);
  // The last text announced.
  QString Text() const { return accessibleName(); }

 signals:
  void Announced(const QString &text);
};
