// Runs GoogleTest suites against real widgets, with the environment that each CTest
// registration gives as arguments: --env=NAME=VALUE sets NAME (an empty VALUE unsets it)
// before the application exists. CTest's ENVIRONMENT property cannot carry more than one
// variable through gtest_discover_tests, which splits its list apart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <vector>

#include "application.h"
#include "utf8_locale.h"

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  std::vector<char *> rest;
  for (int i = 0; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (!arg.startsWith("--env=")) {
      rest.push_back(argv[i]);
      continue;
    }
    const QByteArray setting = arg.mid(6);
    const qsizetype equals = setting.indexOf('=');
    const QByteArray name = setting.left(equals);
    const QByteArray value = equals < 0 ? QByteArray() : setting.mid(equals + 1);
    if (value.isEmpty()) {
      qunsetenv(name.constData());
    } else {
      qputenv(name.constData(), value);
    }
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  int remaining = static_cast<int>(rest.size());
  rest.push_back(nullptr);
  UseUtf8LocaleFromEnvironment();
  QApplication application(remaining, rest.data());
  SetUpApplication();
  return RUN_ALL_TESTS();
}
