#include "application.h"

#include <QApplication>
#include <optional>

#include "display_guard.h"
#include "fonts.h"
#include "process_end.h"
#include "system_text.h"
#include "unit2.h"
#include "utf8_locale.h"
#include "visible_outline_style.h"

void SetUpApplication() {
  // Titles reach the window system intact whatever locale the program was started in.
  UseUtf8CharacterSet();
  QApplication::setApplicationName(QStringLiteral("ayurtest"));
  // On this desktop the program's title in the taskbar and menus comes from its desktop entry,
  // "Аюрведический тест". An application display name would do it too, but Qt would then
  // append it to every window title, and the message boxes must be titled just "Error" and
  // "Information".
  QGuiApplication::setDesktopFileName(QStringLiteral("ayurtest"));
  QApplication::setStyle(new TVisibleOutlineStyle(QStringLiteral("Fusion")));
  UseCarriedFonts();
  QApplication::setFont(DefaultFont());
}

int RunApplication(char *programName, const std::function<void(TForm2 &)> &onShown) {
  int argc = 1;
  char *argv[] = {programName, nullptr};
  // Before Qt reads the locale, so that it finds a UTF-8 one and has nothing to warn about.
  UseUtf8LocaleFromEnvironment();
  ChooseTextEngine();
  std::optional<QApplication> application;
  {
    const TDisplayGuard noDisplay;
    application.emplace(argc, argv);
  }
  SetUpApplication();

  TForm2 Form2;
  Form2.show();
  if (onShown) {
    onShown(Form2);
  }
  const int status = QApplication::exec();
  EndBeforePlatformTeardown(status);
  return status;
}
