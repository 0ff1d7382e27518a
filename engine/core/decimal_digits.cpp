#include "core/decimal_digits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>

namespace korvex::fortran {
namespace {

// Powers of ten held exactly by a double.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;
constexpr std::uint64_t kIntegerPowers[] = {1,         10,         100,         1000,        10000,
                                            100000,    1000000,    10000000,    100000000,   1000000000,
                                            10000000000};

// Digits the quick way gives: the scaled value stays below 10^8, where one
// rounding moves it by less than 2e-8.
constexpr int kMostQuickDigits = 8;
// Largest scaled value for fixed notation: one rounding moves it by less than 3e-7.
constexpr double kLargestQuickFixed = 2147483648.0;
constexpr int kMostQuickDecimals = 9;
// Scaled values this close to a tie are left to the exact conversion.
constexpr double kTieMargin = 1e-6;

// magnitude x 10^power with a single rounding, when the power of ten is exact.
bool scale(double magnitude, int power, double& scaled) {
    if (power >= 0 && power <= kLargestExactPower) {
        scaled = magnitude * kExactPowers[power];
        return true;
    }
    if (power < 0 && -power <= kLargestExactPower) {
        scaled = magnitude / kExactPowers[-power];
        return true;
    }
    return false;
}

// The nearest integer to a scaled value (at least zero), when the value lies
// clear of a tie so that its rounding error cannot change the result.
bool roundClearOfTie(double scaled, std::uint64_t& nearest) {
    nearest = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(nearest);
    if (fraction > 0.5 - kTieMargin && fraction < 0.5 + kTieMargin) return false;
    if (fraction > 0.5) ++nearest;
    return true;
}

// floor(log10(magnitude)) or one less, from the binary exponent; false for
// subnormal values.
bool decimalExponentEstimate(double magnitude, int& estimate) {
    const int biased = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff);
    if (biased == 0) return false;
    const int binary = biased - 1023;  // magnitude = 1.f x 2^binary
    estimate = (binary * 78913) >> 18;  // floor(binary x log10(2))
    return true;
}

void writePadded(std::uint64_t value, int width, char* out) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

SignificantDigits exactSignificantDigits(double magnitude, int count, char* digits) {
    char text[kMaxSignificantDigits + 16];
    const char* const end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                                          count - 1).ptr;
    // text: d.ddde+xx
    SignificantDigits result;
    const char* p = text;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') digits[result.count++] = *p;
    const bool negativeExponent = p + 1 < end && p[1] == '-';
    std::from_chars(p + 2, end, result.exponent);
    if (negativeExponent) result.exponent = -result.exponent;
    return result;
}

bool quickSignificantDigits(double magnitude, int count, char* digits, SignificantDigits& result) {
    int exponent = 0;
    double scaled = 0;
    if (count < 1 || count > kMostQuickDigits || !decimalExponentEstimate(magnitude, exponent)) return false;
    if (!scale(magnitude, count - 1 - exponent, scaled)) return false;
    if (scaled >= kExactPowers[count]) {  // the estimate was one short
        ++exponent;
        if (!scale(magnitude, count - 1 - exponent, scaled) || scaled >= kExactPowers[count]) return false;
    }
    std::uint64_t nearest = 0;
    if (!roundClearOfTie(scaled, nearest)) return false;
    if (nearest == kIntegerPowers[count]) {  // rounding carried into a new digit
        nearest /= 10;
        ++exponent;
    }
    if (nearest < kIntegerPowers[count - 1]) return false;
    writePadded(nearest, count, digits);
    result = {count, exponent};
    return true;
}

}  // namespace

SignificantDigits significantDigits(double magnitude, int count, char* digits) {
    SignificantDigits result;
    if (quickSignificantDigits(magnitude, count, digits, result)) return result;
    return exactSignificantDigits(magnitude, count, digits);
}

char* fixedDigits(char* first, char* last, double magnitude, int decimals) {
    std::uint64_t nearest = 0;
    if (decimals >= 0 && decimals <= kMostQuickDecimals) {
        const double scaled = magnitude * kExactPowers[decimals];
        if (scaled < kLargestQuickFixed && roundClearOfTie(scaled, nearest)) {
            char text[32];
            char* end = std::to_chars(text, text + sizeof text, nearest / kIntegerPowers[decimals]).ptr;
            if (decimals > 0) {
                *end++ = '.';
                writePadded(nearest % kIntegerPowers[decimals], decimals, end);
                end += decimals;
            }
            if (end - text > last - first) return nullptr;
            return std::copy(text, end, first);
        }
    }
    const auto written = std::to_chars(first, last, magnitude, std::chars_format::fixed, decimals);
    return written.ec == std::errc() ? written.ptr : nullptr;
}

}  // namespace korvex::fortran
