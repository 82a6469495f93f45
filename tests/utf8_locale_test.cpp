#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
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

}  // namespace
