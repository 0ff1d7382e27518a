#include "core/decimal_reading.h"

#include "core/exact_powers.h"

#include <cstdint>

namespace korvex {
namespace {

constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;
constexpr int kMostDigits = 19;  // below 2^64

bool isDigit(char c) { return static_cast<unsigned>(c - '0') < 10; }

// The digits of a decimal number as an integer and a power of ten.
struct DecimalParts {
    std::uint64_t digits = 0;
    int exponent = 0;
    bool negative = false;
    const char* end = nullptr;
};

// Appends the digits from p on to the integer; returns where they end.
const char* takeDigits(const char* p, const char* last, std::uint64_t& digits) {
    for (; p != last && isDigit(*p); ++p) digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    return p;
}

const char* skipZeros(const char* p, const char* last) {
    while (p != last && *p == '0') ++p;
    return p;
}

// Sign, digits with an optional point, and an exponent where digits follow
// its letter; false for anything the quick way does not read (no digits,
// more significant digits than the integer holds). Leading zeros are not
// significant.
bool splitDecimal(const char* p, const char* last, DecimalParts& d) {
    d.negative = p != last && *p == '-';
    if (d.negative) ++p;
    const char* const start = p;
    const char* significant = skipZeros(p, last);
    p = takeDigits(significant, last, d.digits);
    long count = p - significant;
    bool anyDigit = p != start;
    if (p != last && *p == '.') {
        const char* const fraction = p + 1;
        significant = d.digits == 0 ? skipZeros(fraction, last) : fraction;
        p = takeDigits(significant, last, d.digits);
        count += p - significant;
        d.exponent = -static_cast<int>(p - fraction);
        anyDigit = anyDigit || p != fraction;
    }
    if (!anyDigit || count > kMostDigits) return false;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool negativeExponent = q != last && *q == '-';
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && isDigit(*q)) {
            int exponent = 0;
            for (; q != last && isDigit(*q); ++q)
                if (exponent < 10000) exponent = exponent * 10 + (*q - '0');
            d.exponent += negativeExponent ? -exponent : exponent;
            p = q;
        }
    }
    d.end = p;
    return true;
}

}  // namespace

std::from_chars_result readDecimal(const char* first, const char* last, double& value) {
    DecimalParts d;
    if (splitDecimal(first, last, d)) {
        if (d.digits == 0) {
            value = d.negative ? -0.0 : 0.0;
            return {d.end, std::errc()};
        }
        const double digits = static_cast<double>(static_cast<std::int64_t>(d.digits));  // one-step conversion
        double magnitude = 0;
        if (d.digits <= kLargestExactInteger && scaleByPowerOfTen(digits, d.exponent, magnitude)) {
            value = d.negative ? -magnitude : magnitude;
            return {d.end, std::errc()};
        }
    }
    return std::from_chars(first, last, value);
}

}  // namespace korvex
