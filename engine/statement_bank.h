// The fixed content of the test: 192 statements in three blocks of 64, the block
// headings and the five-step answer scale. Texts are UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

constexpr int StatementCount = 192;
constexpr int BlockSize = 64;
constexpr int MaxPoints = 4;

// The three blocks in the order they are asked; a block and a body type are the same thing.
enum TBodyType { btVata, btPitta, btKapha };

constexpr int BodyTypeCount = 3;

// The text of statement i, 1 <= i <= StatementCount; it starts with its number within its block.
// Throws std::out_of_range for any other i.
std::string_view Statement(int i);

// The block that statement i belongs to. Throws std::out_of_range for i outside 1..StatementCount.
TBodyType BlockOf(int i);

// The 0-based position of block b in the order above. Throws std::out_of_range for an unknown b.
std::size_t BlockSlot(TBodyType b);

// The heading shown above the statements of block b. Throws std::out_of_range for an unknown b.
std::string_view Heading(TBodyType b);

// The five answer options in order; an option's position is its number of points.
const std::array<std::string_view, MaxPoints + 1> &AnswerScale();
