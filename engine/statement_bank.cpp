/*
 * Serves the fixed texts of the test by checked look-up. Statement numbers count from 1 and are
 * shifted to 0-based array positions, while body types go through BlockSlot, which Heading also
 * relies on. A number or body type out of range throws before an array is read.
 */
#include "statement_bank.h"

#include <stdexcept>
#include <string>

#include "statement_texts.h"

namespace {

void CheckIndex(int i) {
  if (i < 1 || i > StatementCount) {
    throw std::out_of_range("statement index " + std::to_string(i) + " is outside 1.." +
                            std::to_string(StatementCount));
  }
}

constexpr std::array<std::string_view, BodyTypeCount> kHeadings = {
    "ТИП ТЕЛА ВАТА",
    "ТИП ТЕЛА ПИТТА",
    "ТИП ТЕЛА КАПХА",
};

// The runs of spaces line the dashes up under the platform's proportional font; keep them.
constexpr std::array<std::string_view, MaxPoints + 1> kAnswerScale = {
    "0 баллов - К вам это описание не относится",
    "1 балл     - Объективно в вас что-то такое есть",
    "2 балла   - Эта характеристика подходит вам лишь отчасти",
    "3 балла   - В целом это вам свойственно, но выражено не так ярко",
    "4 балла   - Практически 100% попадание",
};

}  // namespace

std::string_view Statement(int i) {
  CheckIndex(i);
  return kStatementTexts[static_cast<std::size_t>(i - 1)];
}

TBodyType BlockOf(int i) {
  CheckIndex(i);
  // Whole-number division of the 0-based position: statement 64 gives 63 / 64 = 0, btVata, and
  // statement 65 gives 64 / 64 = 1, btPitta.
  return static_cast<TBodyType>((i - 1) / BlockSize);
}

std::size_t BlockSlot(TBodyType b) {
  // A cast can give the enum a value with no enumerator, so the number is checked before it serves
  // as an index.
  const int block = static_cast<int>(b);
  if (block < 0 || block >= BodyTypeCount) {
    throw std::out_of_range("unknown body type " + std::to_string(block));
  }
  return static_cast<std::size_t>(block);
}

std::string_view Heading(TBodyType b) {
  return kHeadings[BlockSlot(b)];
}

const std::array<std::string_view, MaxPoints + 1> &AnswerScale() {
  return kAnswerScale;
}
