#include "application.h"

#include <QApplication>

#include "fonts.h"
#include "unit2.h"

void SetUpApplication() {
  QApplication::setApplicationName(QStringLiteral("ayurtest"));
  QApplication::setApplicationDisplayName(kApplicationTitle);
  QApplication::setStyle(QStringLiteral("Fusion"));
  InstallFontSubstitutes();
  QApplication::setFont(DefaultFont());
}

int RunApplication(char *programName, const std::function<void(TForm2 &)> &onShown) {
  int argc = 1;
  char *argv[] = {programName, nullptr};
  QApplication application(argc, argv);
  SetUpApplication();

  TForm2 Form2;
  Form2.show();
  if (onShown) {
    onShown(Form2);
  }
  return QApplication::exec();
}
