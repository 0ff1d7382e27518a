/*
 * Checks korvex::readDecimal against std::from_chars for doubles. Both must give the same error
 * code and the same end position, and, on success, the same bits. Fixed spellings cover signs,
 * empty text, exponents without digits, other exponent letters, hexadecimal, infinity and NaN,
 * subnormals, overflow and underflow. Random values printed with the engine's print layouts check
 * round trips.
 */
#include "core/decimal_reading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Same end, same outcome and the same bits of the value as std::from_chars.
void expectAsFromChars(const std::string& text) {
    double expected = -123.0, actual = -123.0;
    const auto want = std::from_chars(text.data(), text.data() + text.size(), expected);
    const auto got = korvex::readDecimal(text.data(), text.data() + text.size(), actual);
    EXPECT_EQ(got.ec, want.ec) << text;
    EXPECT_EQ(got.ptr - text.data(), want.ptr - text.data()) << text;
    if (want.ec == std::errc()) {
        // Comparing bits rather than values makes "-0" read as negative zero, distinct from 0, and
        // requires exact rounding in the last bit.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected)) << text;
    }
}

TEST(DecimalReading, SpellingsEndWhereTheStandardConversionEnds) {
    // Several entries must stop early or fail exactly as from_chars does. Examples are "1e" and
    // "1e+", where the exponent has no digits, a leading '+', leading blanks, "0x1A", and "1d5"
    // with its Fortran-style exponent letter.
    for (const char* text :
         {"0", "-0", "0.000E+00", "-0.000E+00", "1", "-1", "1.", ".5", "-.5", "007", "1e5", "1E+05", "1e-05", "1e", "1e+",
          "1e-x", "1.5e3.2", "1-2", "12abc", "", "-", ".", "e5", "+1", "inf", "-nan", "0x1A", "1d5", "0.960E+04-0.288E-01",
          "  1", "1 2", "9007199254740993", "9007199254740992", "12345678901234567890", "0.00000000000000000001234",
          "1e22", "1e23", "4.9e-324", "1e-400", "1e400", "1.7976931348623157e308", "2.2250738585072011e-308",
          "123456789012345678901234567890e-10", "0.1", "0.2", "0.3", "3.0E-6", "24400", "1.95E8", "0.00056"})
        expectAsFromChars(text);
}

TEST(DecimalReading, NumbersAsTheEngineWritesThemReadBackAsTheStandardConversionReadsThem) {
    std::mt19937_64 random(20150521);
    std::uniform_real_distribution<double> exponent(-30.0, 30.0), mantissa(-10.0, 10.0);
    char text[64];
    for (int i = 0; i < 20000; ++i) {
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        // The layouts range from three-decimal E format to 17 significant digits, which
        // round-trips any double. The integer text adds plain whole numbers.
        for (const char* layout : {"%.3E", "%.4E", "%.6f", "%.17g", "%.15g", "%g"}) {
            std::snprintf(text, sizeof text, layout, v);
            expectAsFromChars(text);
        }
        expectAsFromChars(std::to_string(static_cast<long long>(v)));
    }
}

}  // namespace
