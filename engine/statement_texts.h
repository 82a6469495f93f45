// The 192 statement texts in the order they are asked.
#pragma once

#include <array>
#include <string_view>

#include "statement_bank.h"

extern const std::array<std::string_view, StatementCount> kStatementTexts;
