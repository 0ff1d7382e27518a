// The shortest decimal text that reads back to the same double, exactly as
// std::to_chars(first, last, value) writes it: the fewest significant digits,
// in fixed or scientific notation, whichever is shorter (fixed on a tie).
//
// Values that came from short decimals (the three-digit numbers of the
// soil-resistance file, lengths and loads as given) have a form of a few
// digits, found from their nearest six-digit decimal. Any other value goes to
// the standard conversion.
#pragma once

#include <charconv>

namespace korvex::fortran {

std::to_chars_result shortestDecimal(char* first, char* last, double value);

}  // namespace korvex::fortran
