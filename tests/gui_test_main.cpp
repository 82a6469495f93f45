// Runs GoogleTest suites against real widgets on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "application.h"
#include "utf8_locale.h"

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Tests look at a window at 96 dpi unless they say otherwise.
  UseUtf8LocaleFromEnvironment();
  QApplication application(argc, argv);
  SetUpApplication();
  return RUN_ALL_TESTS();
}
