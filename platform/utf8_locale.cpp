#include "utf8_locale.h"

#ifdef _WIN32

// Qt talks to Windows in UTF-16 whatever the locale's code page: nothing to choose.
bool UseUtf8CharacterSet() {
  return true;
}
bool UseUtf8LocaleFromEnvironment() {
  return true;
}

#else

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

bool CharacterSetIsUtf8() {
  const char *codeset = nl_langinfo(CODESET);
  return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

// The variables that name one category each: what LC_ALL overrides.
constexpr const char *kCategoryVariables[] = {
    "LC_CTYPE", "LC_NUMERIC", "LC_TIME",    "LC_COLLATE",   "LC_MONETARY",    "LC_MESSAGES",
    "LC_PAPER", "LC_NAME",    "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

}  // namespace

bool UseUtf8CharacterSet() {
  if (CharacterSetIsUtf8()) {
    return true;
  }
  std::string language = std::setlocale(LC_CTYPE, nullptr);
  language = language.substr(0, language.find_first_of(".@"));
  for (const std::string &candidate : {language + ".UTF-8", std::string("C.UTF-8")}) {
    if (std::setlocale(LC_CTYPE, candidate.c_str()) && CharacterSetIsUtf8()) {
      return true;
    }
  }
  return false;
}

bool UseUtf8LocaleFromEnvironment() {
  std::setlocale(LC_ALL, "");
  if (CharacterSetIsUtf8()) {
    return true;
  }
  if (!UseUtf8CharacterSet()) {
    return false;  // no UTF-8 locale is installed: Qt's warning is then the right one
  }
  const std::string characterSet = std::setlocale(LC_CTYPE, nullptr);
  // LC_ALL would override LC_CTYPE: spread it over the categories it stood for instead.
  if (const char *all = std::getenv("LC_ALL"); all && *all) {
    const std::string value = all;
    for (const char *variable : kCategoryVariables) {
      setenv(variable, value.c_str(), 1);
    }
    unsetenv("LC_ALL");
  }
  setenv("LC_CTYPE", characterSet.c_str(), 1);
  return true;
}

#endif
