// The program's start-up, shared by main() and the start-up benchmark.
#pragma once

#include <QString>
#include <functional>

class TForm2;

inline const QString kApplicationTitle = QStringLiteral("Аюрведический тест");

// Gives the existing application object its names, style and fonts.
void SetUpApplication();

// Runs the program: the application object, its title, the main window, then the event loop
// until the main window closes. `programName` is all Qt gets to see of the command line.
// `onShown`, if given, is called once the window has been shown.
int RunApplication(char *programName, const std::function<void(TForm2 &)> &onShown = {});
