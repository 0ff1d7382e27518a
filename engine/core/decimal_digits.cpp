#include "core/decimal_digits.h"

#include "core/exact_powers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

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

// Divisions by 10^power are done as multiplications by the double nearest
// to 10^-power for values of at most this many digits: the product then lies
// within 3e-8 of the exact quotient, and a quotient nearer than
// kQuotientMargin to a half is settled exactly.
constexpr int kMostQuotientDigits = 8;
constexpr double kQuotientMargin = 1e-7;
constexpr double kReciprocalPowers[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                        1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                        1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};

// The nearest integer to the exact quotient magnitude / 10^power (at most
// kMostQuotientDigits digits), from `scaled`, the product by the reciprocal.
// False for an exact tie.
inline bool nearestQuotient(double magnitude, int power, double scaled, std::uint64_t& nearest) {
    const std::int64_t whole = static_cast<std::int64_t>(scaled);
    nearest = static_cast<std::uint64_t>(whole);
    const double fraction = scaled - static_cast<double>(whole);
    if (fraction > 0.5 - kQuotientMargin && fraction < 0.5 + kQuotientMargin) {
        // The sign of magnitude - (whole + 1/2) x 10^power, rounded once.
        const double left = std::fma(-(static_cast<double>(whole) + 0.5), kExactPowers[power], magnitude);
        if (left == 0.0) return false;
        if (left > 0.0) ++nearest;
    } else if (fraction > 0.5) {
        ++nearest;
    }
    return true;
}

// Powers of ten as the doubles nearest to them, 10^-30 to 10^30.
constexpr int kSmallestNearPower = -30;
constexpr double kNearPowers[] = {
    1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15,
    1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,
    1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,
    1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30};

// floor(log10(magnitude)), from the binary exponent and one comparison; off
// by one only right at a power of ten, which the callers allow for. False for
// subnormal values.
inline bool decimalExponentEstimate(double magnitude, int& estimate) {
    const int biased = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff);
    if (biased == 0) return false;
    const int binary = biased - 1023;   // magnitude = 1.f x 2^binary
    estimate = (binary * 78913) >> 18;  // floor(binary x log10(2)): floor(log10(magnitude)) or one less
    const int next = estimate + 1 - kSmallestNearPower;
    if (next >= 0 && next < static_cast<int>(std::size(kNearPowers)) && magnitude >= kNearPowers[next]) ++estimate;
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

// magnitude x 10^power, a quotient of few digits by the reciprocal (see
// nearestQuotient), anything else in one rounding; false beyond the exact powers.
inline bool scaleForDigits(double magnitude, int power, int count, double& scaled) {
    if (power < 0 && -power <= kLargestExactPowerOfTen && count <= kMostQuotientDigits) {
        scaled = magnitude * kReciprocalPowers[-power];
        return true;
    }
    return scaleByPowerOfTen(magnitude, power, scaled);
}

// See nearestDigits().
inline bool roundToDigits(double magnitude, int count, std::uint64_t& digits, int& exponent) {
    double scaled = 0;
    if (count < 1 || count > kMostQuickDigits || !decimalExponentEstimate(magnitude, exponent)) return false;
    int power = count - 1 - exponent;
    if (!scaleForDigits(magnitude, power, count, scaled)) return false;
    if (scaled >= kExactPowers[count]) {  // the estimate was one short
        ++exponent;
        --power;
        if (!scaleForDigits(magnitude, power, count, scaled) || scaled >= kExactPowers[count]) return false;
    }
    const bool rounded = power < 0 && count <= kMostQuotientDigits ? nearestQuotient(magnitude, -power, scaled, digits)
                                                                   : nearestInteger(magnitude, power, scaled, digits);
    if (!rounded) return false;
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
