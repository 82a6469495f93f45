// The program's own start-up, exactly as main() runs it, that presses Exit once the window
// has drawn its first frame: the platform in use and the frame's size go to standard output.
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "application.h"
#include "unit2.h"

namespace {

class TExitAfterFirstFrame : public QObject {
 public:
  explicit TExitAfterFirstFrame(TForm2 &form) : QObject(&form), form_(form) {
    form.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint && form_.windowHandle() &&
        form_.windowHandle()->isExposed()) {
      form_.removeEventFilter(this);
      // Queued, so that the frame is finished and handed to the compositor first.
      QTimer::singleShot(0, &form_, [this] {
        std::printf("first frame on %s: %dx%d\n", qPrintable(QGuiApplication::platformName()),
                    form_.width(), form_.height());
        std::fflush(stdout);
        form_.BitBtn3->click();
      });
    }
    return false;
  }

 private:
  TForm2 &form_;
};

}  // namespace

int main(int argc, char **argv) {
  static char fallbackName[] = "ayurtest";
  return RunApplication(argc > 0 && argv[0] ? argv[0] : fallbackName,
                        [](TForm2 &form) { new TExitAfterFirstFrame(form); });
}
