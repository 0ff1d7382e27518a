#include "core/shortest_decimal.h"

#include "core/decimal_digits.h"
#include "core/exact_powers.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace korvex::fortran {
namespace {

// Forms longer than this are left to the standard conversion.
constexpr int kMostQuickDigits = 6;

struct ShortForm {
    std::uint64_t digits = 0;  // without trailing zeros
    int count = 0;
    int exponent = 0;  // of the first digit
};

// The value digits x 10^power as reading it gives: one correctly rounded step.
bool readBack(std::uint64_t digits, int power, double& value) {
    return scaleByPowerOfTen(static_cast<double>(static_cast<std::int64_t>(digits)), power, value);
}

// The fewest digits that read back to `magnitude`. The decimals that read
// back to a value lie within half a unit of its last binary place, far closer
// together than decimals of kMostQuickDigits digits lie: at most one such
// decimal reads back, and then it is the nearest one. Its trailing zeros
// dropped, it is the shortest form.
bool findShortForm(double magnitude, ShortForm& form) {
    if (magnitude == 0.0) return false;
    double back = 0;
    if (!nearestDigits(magnitude, kMostQuickDigits, form.digits, form.exponent)) return false;
    if (!readBack(form.digits, form.exponent - kMostQuickDigits + 1, back) || back != magnitude) return false;
    form.count = kMostQuickDigits;
    while (form.digits % 10 == 0) {
        form.digits /= 10;
        --form.count;
    }
    return true;
}

void writeDigits(std::uint64_t digits, int count, char* out) {
    for (int i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
}

// d.ddde+xx
char* writeScientific(const ShortForm& f, char* p) {
    char digits[kMostQuickDigits];
    writeDigits(f.digits, f.count, digits);
    *p++ = digits[0];
    if (f.count > 1) {
        *p++ = '.';
        std::memcpy(p, digits + 1, static_cast<std::size_t>(f.count - 1));
        p += f.count - 1;
    }
    *p++ = 'e';
    *p++ = f.exponent < 0 ? '-' : '+';
    const int size = f.exponent < 0 ? -f.exponent : f.exponent;
    if (size >= 100) *p++ = static_cast<char>('0' + size / 100);
    *p++ = static_cast<char>('0' + size / 10 % 10);
    *p++ = static_cast<char>('0' + size % 10);
    return p;
}

// dddd00, dd.dd or 0.000ddd
char* writeFixed(const ShortForm& f, char* p) {
    if (f.exponent < 0) {
        *p++ = '0';
        *p++ = '.';
        std::memset(p, '0', static_cast<std::size_t>(-f.exponent - 1));
        p += -f.exponent - 1;
        writeDigits(f.digits, f.count, p);
        return p + f.count;
    }
    char digits[kMostQuickDigits];
    writeDigits(f.digits, f.count, digits);
    const int whole = f.exponent + 1;  // digits before the point
    if (whole >= f.count) {
        std::memcpy(p, digits, static_cast<std::size_t>(f.count));
        std::memset(p + f.count, '0', static_cast<std::size_t>(whole - f.count));
        return p + whole;
    }
    std::memcpy(p, digits, static_cast<std::size_t>(whole));
    p += whole;
    *p++ = '.';
    std::memcpy(p, digits + whole, static_cast<std::size_t>(f.count - whole));
    return p + (f.count - whole);
}

int fixedLength(const ShortForm& f) {
    if (f.exponent < 0) return 1 - f.exponent + f.count;  // "0." and the zeros after the point
    return f.exponent + 1 >= f.count ? f.exponent + 1 : f.count + 1;
}

int scientificLength(const ShortForm& f) {
    const int size = f.exponent < 0 ? -f.exponent : f.exponent;
    return f.count + (f.count > 1 ? 1 : 0) + 2 + (size >= 100 ? 3 : 2);
}

}  // namespace

std::to_chars_result shortestDecimal(char* first, char* last, double value) {
    ShortForm form;
    if (std::isfinite(value) && findShortForm(std::fabs(value), form)) {
        const bool fixed = fixedLength(form) <= scientificLength(form);
        const int length = (value < 0.0 ? 1 : 0) + (fixed ? fixedLength(form) : scientificLength(form));
        if (length <= last - first) {
            char* p = first;
            if (value < 0.0) *p++ = '-';
            return {fixed ? writeFixed(form, p) : writeScientific(form, p), std::errc()};
        }
    }
    return std::to_chars(first, last, value);
}

}  // namespace korvex::fortran
