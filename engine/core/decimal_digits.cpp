#include "core/decimal_digits.h"

#include "core/exact_powers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace korvex::fortran {
namespace {

constexpr const double* kExactPowers = kExactPowersOfTen;
constexpr std::uint64_t kIntegerPowers[] = {1,
                                            10,
                                            100,
                                            1000,
                                            10000,
                                            100000,
                                            1000000,
                                            10000000,
                                            100000000,
                                            1000000000,
                                            10000000000,
                                            100000000000,
                                            1000000000000,
                                            10000000000000,
                                            100000000000000,
                                            1000000000000000,
                                            10000000000000000};

// Scaled values stay below 2^52, where a double still holds halves exactly.
constexpr int kMostQuickDigits = 15;
constexpr double kLargestQuickFixed = 4503599627370496.0;  // 2^52
constexpr int kMostQuickDecimals = 15;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The nearest integer to the exact value magnitude x 10^power, of which
// `scaled` is the single rounding (below 2^52). Rounding is monotonic, so the
// rounded value lies on the same side of a half as the exact one, except when
// it lands on the half itself: then the part the rounding took away, which a
// fused multiply-add gives exactly, tells the side. False for an exact tie,
// which the standard conversion settles.
inline bool nearestInteger(double magnitude, int power, double scaled, std::uint64_t& nearest) {
    // Through a signed integer, which the processor converts in one step.
    const std::int64_t whole = static_cast<std::int64_t>(scaled);
    nearest = static_cast<std::uint64_t>(whole);
    const double fraction = scaled - static_cast<double>(whole);
    if (fraction > 0.5) {
        ++nearest;
    } else if (fraction == 0.5) {
        // Exact value minus scaled (times 10^-power for a division), sign for sign.
        const double left = power >= 0 ? std::fma(magnitude, kExactPowers[power], -scaled)
                                       : std::fma(-scaled, kExactPowers[-power], magnitude);
        if (left == 0.0) return false;
        if (left > 0.0) ++nearest;
    }
    return true;
}

// floor(log10(magnitude)) or one less, from the binary exponent; false for
// subnormal values.
inline bool decimalExponentEstimate(double magnitude, int& estimate) {
    const int biased = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff);
    if (biased == 0) return false;
    const int binary = biased - 1023;   // magnitude = 1.f x 2^binary
    estimate = (binary * 78913) >> 18;  // floor(binary x log10(2))
    return true;
}

// The `width` lowest decimal digits of value, zeros in front.
void writePadded(std::uint64_t value, int width, char* out) {
    int i = width;
    for (; i >= 2; i -= 2) {
        std::memcpy(out + i - 2, kDigitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (i == 1) out[0] = static_cast<char>('0' + value % 10);
}

SignificantDigits exactSignificantDigits(double magnitude, int count, char* digits) {
    char text[kMaxSignificantDigits + 16];
    const char* const end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, count - 1).ptr;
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

// See nearestDigits().
inline bool roundToDigits(double magnitude, int count, std::uint64_t& digits, int& exponent) {
    double scaled = 0;
    if (count < 1 || count > kMostQuickDigits || !decimalExponentEstimate(magnitude, exponent)) return false;
    int power = count - 1 - exponent;
    if (!scaleByPowerOfTen(magnitude, power, scaled)) return false;
    if (scaled >= kExactPowers[count]) {  // the estimate was one short
        ++exponent;
        --power;
        if (!scaleByPowerOfTen(magnitude, power, scaled) || scaled >= kExactPowers[count]) return false;
    }
    if (!nearestInteger(magnitude, power, scaled, digits)) return false;
    if (digits == kIntegerPowers[count]) {  // rounding carried into a new digit
        digits /= 10;
        ++exponent;
    }
    return digits >= kIntegerPowers[count - 1];
}

}  // namespace

bool nearestDigits(double magnitude, int count, std::uint64_t& digits, int& exponent) {
    return roundToDigits(magnitude, count, digits, exponent);
}

SignificantDigits significantDigits(double magnitude, int count, char* digits) {
    std::uint64_t nearest = 0;
    int exponent = 0;
    if (!roundToDigits(magnitude, count, nearest, exponent)) return exactSignificantDigits(magnitude, count, digits);
    writePadded(nearest, count, digits);
    return {count, exponent};
}

char* fixedDigits(char* first, char* last, double magnitude, int decimals) {
    std::uint64_t nearest = 0;
    if (decimals >= 0 && decimals <= kMostQuickDecimals) {
        const double scaled = magnitude * kExactPowers[decimals];
        if (scaled < kLargestQuickFixed && nearestInteger(magnitude, decimals, scaled, nearest)) {
            char text[48];
            char* end = std::to_chars(text, text + sizeof text, nearest / kIntegerPowers[decimals]).ptr;
            if (decimals > 0) {
                *end++ = '.';
                writePadded(nearest % kIntegerPowers[decimals], decimals, end);
                end += decimals;
            }
            if (end - text > last - first) return nullptr;
            std::memcpy(first, text, static_cast<std::size_t>(end - text));
            return first + (end - text);
        }
    }
    const auto written = std::to_chars(first, last, magnitude, std::chars_format::fixed, decimals);
    return written.ec == std::errc() ? written.ptr : nullptr;
}

}  // namespace korvex::fortran
