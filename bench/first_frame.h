// Ends the application right after a window's first frame has been painted: what a start-up
// measurement waits for. Prints the process's CPU time up to then, in microseconds.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

class TQuitAfterFirstFrame : public QObject {
 public:
  explicit TQuitAfterFirstFrame(QWidget *window) : QObject(window) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Queued, so the frame is finished and flushed before the loop ends.
      QTimer::singleShot(0, QCoreApplication::instance(), [] {
        std::printf("%.0f\n", std::clock() * 1e6 / CLOCKS_PER_SEC);
        QCoreApplication::quit();
      });
    }
    return false;
  }
};
