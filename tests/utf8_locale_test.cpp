#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <string>

#include "utf8_locale.h"

namespace {

struct LocaleCase {
  const char *name;
  const char *started;  // the locale the program was started in
  const char *ctype;    // LC_CTYPE afterwards
  const char *others;   // every other category, as the C library names the locale started in
};

void PrintTo(const LocaleCase &c, std::ostream *os) {
  *os << c.name;
}

class Utf8LocaleTest : public testing::TestWithParam<LocaleCase> {
 protected:
  void SetUp() override { saved_ = std::setlocale(LC_ALL, nullptr); }
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

 private:
  std::string saved_;
};

TEST_P(Utf8LocaleTest, OnlyTheCharacterSetBecomesUtf8) {
  const LocaleCase &c = GetParam();
  ASSERT_NE(std::setlocale(LC_ALL, c.started), nullptr);

  EXPECT_TRUE(UseUtf8CharacterSet());
  EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), c.ctype);
  // Numbers, messages and sorting stay as the caller chose.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), c.others);
  EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), c.others);
}

INSTANTIATE_TEST_SUITE_P(Locales, Utf8LocaleTest,
                         testing::Values(LocaleCase{"plainC", "C", "C.UTF-8", "C"},
                                         LocaleCase{"posix", "POSIX", "C.UTF-8", "C"},
                                         LocaleCase{"alreadyUtf8", "C.UTF-8", "C.UTF-8",
                                                    "C.UTF-8"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The environment a program is started with, and the locale that the application object, which
// sets the locale from the environment once more, then arrives at.
struct EnvironmentCase {
  const char *name;
  std::map<std::string, std::string> variables;  // the locale variables set at start
  const char *ctype;                             // LC_CTYPE Qt then reads
  const char *others;                            // every other category
};

void PrintTo(const EnvironmentCase &c, std::ostream *os) {
  *os << c.name;
}

class Utf8EnvironmentTest : public testing::TestWithParam<EnvironmentCase> {
 protected:
  // Every variable the call may set or unset, so that no case leaves the next one a locale.
  static constexpr const char *kVariables[] = {
      "LC_ALL",     "LANG",         "LC_CTYPE",       "LC_NUMERIC",       "LC_TIME",
      "LC_COLLATE", "LC_MONETARY",  "LC_MESSAGES",    "LC_PAPER",         "LC_NAME",
      "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

  void SetUp() override {
    saved_locale_ = std::setlocale(LC_ALL, nullptr);
    for (const char *variable : kVariables) {
      if (const char *value = std::getenv(variable)) {
        saved_environment_[variable] = value;
      }
      unsetenv(variable);
    }
  }
  void TearDown() override {
    for (const char *variable : kVariables) {
      unsetenv(variable);
    }
    for (const auto &[variable, value] : saved_environment_) {
      setenv(variable.c_str(), value.c_str(), 1);
    }
    std::setlocale(LC_ALL, saved_locale_.c_str());
  }

 private:
  std::string saved_locale_;
  std::map<std::string, std::string> saved_environment_;
};

TEST_P(Utf8EnvironmentTest, TheApplicationFindsTheCharacterSetAlreadyUtf8) {
  const EnvironmentCase &c = GetParam();
  for (const auto &[variable, value] : c.variables) {
    setenv(variable.c_str(), value.c_str(), 1);
  }
  ASSERT_TRUE(UseUtf8LocaleFromEnvironment());

  // What the application object does when it is made.
  std::setlocale(LC_ALL, "C");
  ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
  EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), c.ctype);
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), c.others);
  EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), c.others);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, Utf8EnvironmentTest,
    testing::Values(EnvironmentCase{"noLocaleAtAll", {}, "C.UTF-8", "C"},
                    EnvironmentCase{"langC", {{"LANG", "C"}}, "C.UTF-8", "C"},
                    EnvironmentCase{"lcAllPosix", {{"LC_ALL", "POSIX"}}, "C.UTF-8", "C"},
                    EnvironmentCase{"lcAllOverLcCtype",
                                    {{"LC_ALL", "C"}, {"LC_CTYPE", "C.UTF-8"}},
                                    "C.UTF-8",
                                    "C"},
                    EnvironmentCase{"alreadyUtf8", {{"LANG", "C.UTF-8"}}, "C.UTF-8", "C.UTF-8"}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
