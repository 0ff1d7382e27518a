// Reading a decimal number as std::from_chars does: the same spellings, the
// same end of the number, the same correctly rounded value. The numbers of
// data and scratch files are short: with at most 19 significant digits that
// fit a double exactly and a power of ten a double holds exactly, one
// multiplication or division gives the value; anything else is left to
// std::from_chars.
#pragma once

#include <charconv>

namespace korvex {

std::from_chars_result readDecimal(const char* first, const char* last, double& value);

}  // namespace korvex
