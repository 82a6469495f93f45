/*
 * Checks the statement bank through its free functions: which block an index falls in, which
 * arguments throw, and whether the texts keep their form. An index runs from 1 to 192 across three
 * blocks of 64, while the number inside a text restarts at 1 with each block. Loops over the whole
 * bank look for slips of form, and exact comparisons pin a few statements, the headings and the
 * answer scale.
 */
#include "statement_bank.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace {

// Counts characters, not bytes: the texts are UTF-8.
std::size_t CharCount(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char c : utf8) {
    // In UTF-8 the bytes after the first of a character have 10 as their top two bits, so they are
    // skipped. Я is D0 AF: D0 is counted and AF is not, which makes one character.
    if ((c & 0xC0) != 0x80) {
      ++count;
    }
  }
  return count;
}

struct BlockCase {
  const char *name;
  int index;
  TBodyType block;
};

// Tests are listed by the name of their case.
void PrintTo(const BlockCase &c, std::ostream *os) {
  *os << c.name;
}

class BlockOfTest : public testing::TestWithParam<BlockCase> {};

TEST_P(BlockOfTest, MapsIndexToItsBlock) {
  EXPECT_EQ(BlockOf(GetParam().index), GetParam().block);
}

// Both sides of the borders 64/65 and 128/129 are listed, so a border shifted by one fails.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, BlockOfTest,
    testing::Values(BlockCase{"first", 1, btVata}, BlockCase{"lastVata", 64, btVata},
                    BlockCase{"firstPitta", 65, btPitta}, BlockCase{"lastPitta", 128, btPitta},
                    BlockCase{"firstKapha", 129, btKapha}, BlockCase{"last", 192, btKapha}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StatementBankTest, RejectsIndexesOutsideTheBank) {
  for (int i : {-1, 0, 193, 1000}) {
    EXPECT_THROW(Statement(i), std::out_of_range) << i;
    EXPECT_THROW(BlockOf(i), std::out_of_range) << i;
  }
  EXPECT_THROW(Heading(static_cast<TBodyType>(3)), std::out_of_range);
}

TEST(StatementBankTest, EveryStatementIsNumberedWithinItsBlockAndOfSensibleLength) {
  std::set<std::string_view> seen;
  for (int i = 1; i <= StatementCount; ++i) {
    const std::string_view text = Statement(i);
    // Index 65 gives (65 - 1) % 64 + 1 = 1, index 128 gives 64.
    const std::string prefix = std::to_string((i - 1) % BlockSize + 1) + ". ";
    EXPECT_EQ(text.substr(0, prefix.size()), prefix) << "statement " << i;
    EXPECT_GE(CharCount(text), 17u) << "statement " << i;
    EXPECT_LE(CharCount(text), 177u) << "statement " << i;
    EXPECT_EQ(text.find('\n'), std::string_view::npos) << "statement " << i;
    // The number is cut off first, so one sentence under two numbers still counts as a duplicate.
    // The set holds views, not copies, so the texts must outlive the loop.
    EXPECT_TRUE(seen.insert(text.substr(prefix.size())).second) << "statement " << i;
  }
}

// Quotations use the Russian «ёлочки»; a straight quote or an unclosed « is a typing slip.
// The bank quotes a colloquial word here and there, so the check below has something to look at.
TEST(StatementBankTest, SomeStatementsQuoteAWord) {
  int quoted = 0;
  for (int i = 1; i <= StatementCount; ++i) {
    const std::string_view text = Statement(i);
    const std::size_t open = text.find("«");
    quoted += open != std::string_view::npos && text.find("»", open) != std::string_view::npos;
  }
  EXPECT_GE(quoted, 1);
}

TEST(StatementBankTest, QuotationMarksAreRussianAndPaired) {
  for (int i = 1; i <= StatementCount; ++i) {
    const std::string_view text = Statement(i);
    EXPECT_EQ(text.find('"'), std::string_view::npos) << "statement " << i;
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
      // « and » take two bytes each, so two bytes are compared at a time. At the last byte substr
      // returns one byte, which matches neither.
      if (text.substr(at, 2) == "«") {
        ++depth;
      } else if (text.substr(at, 2) == "»") {
        --depth;
        // Checked inside the loop because » before « would bring the depth back to 0 by the end.
        EXPECT_GE(depth, 0) << "statement " << i;
      }
    }
    EXPECT_EQ(depth, 0) << "statement " << i;
  }
}

TEST(StatementBankTest, KeepsTheFixedTextsExactly) {
  EXPECT_EQ(Statement(1), "1. Я довольно высок ростом (или очень низкого роста).");
  EXPECT_EQ(Statement(64), "64. Для меня всегда важнее процесс, чем результат.");
  EXPECT_EQ(Statement(65), "1. У меня средний рост.");
  EXPECT_EQ(Statement(128),
            "64. Я очень независим, самостоятелен, импульсивен и самолюбив. Не терплю "
            "надзирательства и опеки.");
  EXPECT_EQ(Statement(129), "1. Мой обычный вес значительно превышает норму.");

  EXPECT_EQ(Heading(btVata), "ТИП ТЕЛА ВАТА");
  EXPECT_EQ(Heading(btPitta), "ТИП ТЕЛА ПИТТА");
  EXPECT_EQ(Heading(btKapha), "ТИП ТЕЛА КАПХА");

  const auto &scale = AnswerScale();
  EXPECT_EQ(scale[0], "0 баллов - К вам это описание не относится");
  EXPECT_EQ(scale[1], "1 балл     - Объективно в вас что-то такое есть");
  EXPECT_EQ(scale[2], "2 балла   - Эта характеристика подходит вам лишь отчасти");
  EXPECT_EQ(scale[3], "3 балла   - В целом это вам свойственно, но выражено не так ярко");
  EXPECT_EQ(scale[4], "4 балла   - Практически 100% попадание");
}

}  // namespace
