// Decimal digits of a double, correctly rounded to a given number of digits,
// exactly as the standard library's precision-limited conversions give them.
//
// Report fields carry three to eight digits. The value is scaled by a power
// of ten, by a multiplication (a division is a multiplication by the nearest
// reciprocal for values of few digits), which moves it by far less than the
// distance between a whole number and a half. Where the scaled value lies on
// or next to a half, a fused multiply-add tells the side exactly. Only an
// exact tie, and values far beyond the report's range, are left to the
// standard conversion.
#pragma once

#include <cstdint>

namespace korvex::fortran {

// Room for the digits of any count the field writers ask for.
inline constexpr int kMaxSignificantDigits = 40;

struct SignificantDigits {
    int count = 0;     // digits written
    int exponent = 0;  // decimal exponent of the first digit: value = d.ddd x 10^exponent
};

// Writes the first `count` significant digits of `magnitude` (positive and
// finite; count 1 to kMaxSignificantDigits) to `digits`, rounded to nearest
// from the exact binary value.
SignificantDigits significantDigits(double magnitude, int count, char* digits);

// The quick way alone: the count-digit decimal nearest to `magnitude`
// (positive, finite) as an integer of exactly `count` digits and the decimal
// exponent of its first digit; false where the standard conversion must
// decide (an exact tie, a value beyond the reach of exact powers of ten).
bool nearestDigits(double magnitude, int count, std::uint64_t& digits, int& exponent);

// Writes `magnitude` (not negative, finite) with `decimals` digits after the
// point as std::to_chars in fixed notation does ("0.500", "12.000"; "12" for
// no decimals) to [first, last); returns the end of the text, or nullptr
// when it does not fit.
char* fixedDigits(char* first, char* last, double magnitude, int decimals);

}  // namespace korvex::fortran
