// The yardstick: a bare Qt window of the program's size with one label, ending after the
// first frame in the same way.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(592, 338);
  QLabel label(QStringLiteral("Аюрведический тест"), &window);
  window.show();
  new TQuitAfterFirstFrame(&window);
  return QApplication::exec();
}
