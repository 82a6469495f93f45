#include "utf8_locale.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <string>

namespace {

bool CharacterSetIsUtf8() {
  const char *codeset = nl_langinfo(CODESET);
  return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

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
