/*
 * Checks that shortestDecimal writes exactly the text std::to_chars writes in its shortest
 * round-trip form. It is tested over fixed edge values, powers of ten and of two, and 20000 seeded
 * random values, each also rounded through six printf layouts and read back. It also checks that
 * shortestDecimal reports value_too_large when the buffer is too small.
 */
#include "core/shortest_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using korvex::fortran::shortestDecimal;

namespace {

std::string expected(double v) {
    char text[64];
    // Without a format argument, to_chars writes the shortest text that reads back to the same
    // double, which is the reference here.
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

std::string actual(double v) {
    char text[64];
    const auto result = shortestDecimal(text, text + sizeof text, v);
    // A failed conversion becomes a text that no double's to_chars output equals, so it counts as
    // a mismatch.
    return result.ec == std::errc() ? std::string(text, result.ptr) : "(error)";
}

// Short decimals as the engine's files carry them, read back; values of full
// precision; and the values where the notation or the digit count turns.
std::vector<double> testValues() {
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.3, 0.5, 9600, -0.0288, 1e-7, 1e21, 1e22, 1e23,
                                  123456, 1234567, 0.0001, 0.00001, 100000, 1e15, 1e16, 12.5, 1.5e-5, 4.0, 0.25,
                                  1e300, 1e-300, 5e-324, 6.010000000149011, 1.7976931348623157e308};
    for (int e = -30; e <= 30; ++e) {
        values.push_back(std::pow(10.0, e));
        values.push_back(std::ldexp(1.0, e * 3));
    }
    // A fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(20150521);
    std::uniform_real_distribution<double> exponent(-25.0, 25.0), mantissa(-10.0, 10.0);
    char text[64];
    for (int i = 0; i < 20000; ++i) {
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        values.push_back(v);
        for (const char* layout : {"%.0e", "%.2e", "%.3e", "%.5e", "%.1f", "%.4f"}) {
            std::snprintf(text, sizeof text, layout, v);
            values.push_back(std::strtod(text, nullptr));
        }
    }
    return values;
}

TEST(ShortestDecimal, WritesWhatTheStandardConversionWrites) {
    int mismatches = 0;
    for (double v : testValues()) {
        if (actual(v) == expected(v)) continue;
        // Only the first ten mismatches are printed; the count covers all of them.
        if (++mismatches <= 10) ADD_FAILURE() << actual(v) << ", expected " << expected(v);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ShortestDecimal, ReportsATextThatDoesNotFit) {
    char text[3];
    // Both "9600" and "0.25" need four characters, one more than the buffer holds.
    EXPECT_EQ(shortestDecimal(text, text + sizeof text, 9600.0).ec, std::errc::value_too_large);
    EXPECT_EQ(shortestDecimal(text, text + sizeof text, 0.25).ec, std::errc::value_too_large);
}

}  // namespace
