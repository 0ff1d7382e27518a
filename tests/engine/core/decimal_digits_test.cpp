/*
 * Checks the engine's own decimal formatting against std::to_chars. significantDigits gives the
 * leading digits and decimal exponent of a magnitude. fixedDigits writes fixed notation with a
 * given number of decimals into a bounded buffer and returns a null end when the text does not
 * fit. expectAgreement runs each conversion over random values across the double range, values on
 * and next to rounding ties, and extreme values, for every digit count from 0 to 17.
 */
#include "core/decimal_digits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace korvex::fortran;

namespace {

// The digits and exponent the standard library's scientific conversion gives.
std::string expectedScientific(double magnitude, int count) {
    char text[96];
    // A precision of count - 1 in scientific format gives count significant digits. For example,
    // 1234.5 with count 3 becomes "1.23e+03" and then "123 e3".
    const char* end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, count - 1).ptr;
    std::string digits;
    const char* p = text;
    // Every character before the 'e' is kept except the point. std::stoi accepts the exponent's
    // sign and leading zeros, so "+03" becomes 3.
    for (; *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    return digits + " e" + std::to_string(std::stoi(std::string(p + 1, end)));
}

std::string actualScientific(double magnitude, int count) {
    // Only the first d.count characters of the buffer are read; no terminator is expected.
    char digits[kMaxSignificantDigits];
    const SignificantDigits d = significantDigits(magnitude, count, digits);
    return std::string(digits, static_cast<size_t>(d.count)) + " e" + std::to_string(d.exponent);
}

std::string expectedFixed(double magnitude, int decimals) {
    char text[512];
    return std::string(text, std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, decimals).ptr);
}

std::string actualFixed(double magnitude, int decimals) {
    char text[512];
    char* end = fixedDigits(text, text + sizeof text, magnitude, decimals);
    // A null end turns into a marker text, which never equals the standard conversion and so is
    // reported as a mismatch.
    return end ? std::string(text, static_cast<size_t>(end - text)) : "(does not fit)";
}

// Values across the whole range, values a report shows, and values on and
// next to rounding ties: halves, quarters and eighths of decimal steps, which
// a double holds exactly, and the doubles just beside them.
std::vector<double> testValues() {
    std::vector<double> values;
    // The fixed seed makes the same values come up on every run. Magnitudes run from 1e-40 to
    // 1e41.
    std::mt19937_64 random(20150521);
    std::uniform_real_distribution<double> exponent(-40.0, 40.0), mantissa(1.0, 10.0);
    for (int i = 0; i < 10000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    std::uniform_int_distribution<long long> digits(0, 99999999);
    for (int i = 0; i < 500; ++i) {
        for (double half : {0.5, 0.25, 0.125, 0.0625}) {
            for (int shift = -8; shift <= 8; ++shift) {
                // An integer below 100000, plus a half, quarter, eighth or sixteenth, is scaled by
                // a power of two from 2^-8 to 2^8. The result is exact and ends in a decimal 5, so
                // rounding at its last digit is a tie. The two nextafter calls add the doubles
                // just below and just above it.
                const double tie = (static_cast<double>(digits(random) % 100000) + half) * std::pow(2.0, shift);
                values.push_back(tie);
                values.push_back(std::nextafter(tie, 0.0));
                values.push_back(std::nextafter(tie, 1e300));
            }
        }
    }
    // This list includes the smallest subnormal, the smallest normal and the largest finite
    // double. It also has 1e22 and 1e23, on either side of the largest power of ten a double holds
    // exactly, and 9.9995 and 9.9996, where rounding carries into a new digit.
    for (double v : {1.0, 9.9995, 9.9996, 0.001, 1e-7, 12.35, 12.36, 0.5, 1234.5, 1e22, 1e23, 5e-324, 2.2250738585072014e-308,
                     1.7976931348623157e308})
        values.push_back(v);
    return values;
}

// Compares a conversion with the standard one for every test value and each
// digit count 0 to 17; reports the first few that differ.
template <typename Actual, typename Expected>
void expectAgreement(const char* what, double largest, Actual actual, Expected expected) {
    int mismatches = 0;
    for (double v : testValues()) {
        // Fixed notation is compared only below the given limit, so values above it are reduced
        // with fmod. This keeps 17 decimals well inside the 512-character buffers.
        if (v > largest) v = std::fmod(v, largest);
        for (int digits = 0; digits <= 17; ++digits) {
            if (actual(v, digits) == expected(v, digits)) continue;
            // Only the first ten differences are printed in full; the count check afterwards
            // reports the total.
            if (++mismatches <= 10)
                ADD_FAILURE() << v << ", " << digits << " " << what << ": " << actual(v, digits) << ", expected "
                              << expected(v, digits);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(DecimalDigits, SignificantDigitsAgreeWithTheStandardConversion) {
    // Counts of one digit and more.
    const auto actual = [](double v, int count) { return count ? actualScientific(v, count) : ""; };
    const auto expected = [](double v, int count) { return count ? expectedScientific(v, count) : ""; };
    // A limit of infinity means no value is reduced. Count 0 yields empty text on both sides.
    expectAgreement("significant digits", std::numeric_limits<double>::infinity(), actual, expected);
}

TEST(DecimalDigits, FixedNotationAgreesWithTheStandardConversion) {
    expectAgreement("decimals", 1e17, actualFixed, expectedFixed);
}

// The buffer holds 8 characters. "12345.678" needs 9, and 1e300 with two decimals needs over 300,
// so both return null. "1234.567" fills all 8 exactly and is read back through the returned end.
TEST(DecimalDigits, FixedNotationReportsATextThatDoesNotFit) {
    char text[8];
    EXPECT_EQ(fixedDigits(text, text + sizeof text, 12345.678, 3), nullptr);
    EXPECT_EQ(fixedDigits(text, text + sizeof text, 1e300, 2), nullptr);
    char* end = fixedDigits(text, text + sizeof text, 1234.567, 3);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(std::string(text, static_cast<size_t>(end - text)), "1234.567");
}

}  // namespace
