#include "core/fortran_fields.h"

#include "core/decimal_digits.h"
#include "core/shortest_decimal.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace korvex::fortran {
namespace {

// Room for any fixed-notation number up to about 1e300 with a few decimals.
constexpr std::size_t kFieldRoom = 512;
// Fields up to this width are written in whole blocks of this size.
constexpr std::size_t kBlock = TextBuffer::kBlankBlock;

void appendStars(TextBuffer& out, int width) { out.append(static_cast<std::size_t>(width), '*'); }

// Right-justifies the text [text, end) in a field of `width`, or fills the
// field with asterisks when the text does not fit. `limit` ends the memory
// that may be read from text on: with a block of it, a field is written in
// two fixed-size copies, the part past the field given back.
inline void appendJustified(TextBuffer& out, const char* text, const char* end, const char* limit, int width) {
    const std::size_t length = static_cast<std::size_t>(end - text);
    const std::size_t room = static_cast<std::size_t>(width);
    if (length > room) return appendStars(out, width);
    if (room <= kBlock && static_cast<std::size_t>(limit - text) >= kBlock) {
        char* const field = out.extend(room + kBlock);
        std::memcpy(field, TextBuffer::kBlanks, kBlock);
        std::memcpy(field + room - length, text, kBlock);
        out.shrinkBy(kBlock);
        return;
    }
    char* const field = out.extend(room);
    std::memset(field, ' ', room - length);
    std::memcpy(field + room - length, text, length);
}

// "E+05", "D-12", "+121": false when the exponent needs more than three digits.
bool writeExponent(char*& p, int exponent, char letter) {
    const int size = exponent < 0 ? -exponent : exponent;
    if (size > 999) return false;
    if (size <= 99) *p++ = letter;
    *p++ = exponent < 0 ? '-' : '+';
    if (size > 99) *p++ = static_cast<char>('0' + size / 100);
    *p++ = static_cast<char>('0' + size / 10 % 10);
    *p++ = static_cast<char>('0' + size % 10);
    return true;
}

}  // namespace

void appendInteger(TextBuffer& out, long long value, int width, int minDigits) {
    const unsigned long long size = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                              : static_cast<unsigned long long>(value);
    char digits[24];
    const char* const digitsEnd = std::to_chars(digits, digits + sizeof digits, size).ptr;
    const std::size_t count = static_cast<std::size_t>(digitsEnd - digits);
    const std::size_t zeros = minDigits > 0 && count < static_cast<std::size_t>(minDigits) ? minDigits - count : 0;
    const std::size_t length = (value < 0 ? 1 : 0) + zeros + count;
    if (length > static_cast<std::size_t>(width)) return appendStars(out, width);
    if (length <= kBlock) {
        char text[2 * kBlock];
        char* p = text;
        if (value < 0) *p++ = '-';
        std::memset(p, '0', zeros);
        std::memcpy(p + zeros, digits, count);
        return appendJustified(out, text, text + length, text + sizeof text, width);
    }
    out.appendBlanks(static_cast<std::size_t>(width) - length);
    if (value < 0) out += '-';
    out.append(zeros, '0');
    out.append(std::string_view(digits, count));
}

void appendFixed(TextBuffer& out, double value, int width, int decimals) {
    if (!std::isfinite(value)) return appendStars(out, width);
    char text[kFieldRoom];
    // Negative zero has no minus sign.
    const bool negative = value < 0.0;
    text[0] = '-';
    char* const start = negative ? text + 1 : text;
    char* end = fixedDigits(start, text + sizeof text, std::fabs(value), decimals);
    if (end == nullptr) return appendStars(out, width);
    char* first = text;
    // The leading zero of a value below one is optional.
    if (end - text > width && end - start > 1 && start[0] == '0' && start[1] == '.') {
        if (negative) start[0] = '-';
        ++first;
    }
    appendJustified(out, first, end, text + sizeof text, width);
}

void appendExponent(TextBuffer& out, double value, int width, int decimals, int scale, char letter) {
    if (!std::isfinite(value)) return appendStars(out, width);
    // Digits of the mantissa: one before the point with a scale factor, decimals after it.
    int significant = scale > 0 ? decimals + 1 : decimals;
    if (significant > kMaxSignificantDigits) significant = kMaxSignificantDigits;
    char text[kMaxSignificantDigits + kBlock];
    char* const mantissa = value < 0.0 ? text + 1 : text;
    text[0] = '-';
    // The digits go after "0." (d.ddd with a scale factor: the first one moves ahead of the point).
    char* const digits = mantissa + (scale > 0 ? 1 : 2);
    SignificantDigits d;
    if (value == 0.0) {
        d.count = significant < 0 ? 0 : significant;
        std::memset(digits, '0', static_cast<std::size_t>(d.count));
    } else {
        d = significantDigits(std::fabs(value), significant, digits);
        if (scale <= 0) ++d.exponent;  // value = 0.ddd x 10^exponent
    }
    mantissa[0] = scale > 0 ? digits[0] : '0';
    mantissa[1] = '.';
    char* p = digits + d.count;
    if (!writeExponent(p, d.exponent, letter)) return appendStars(out, width);
    char* first = text;
    if (p - text > width && scale <= 0) {  // drop the optional leading zero
        if (mantissa != text) mantissa[0] = '-';
        ++first;
    }
    appendJustified(out, first, p, text + sizeof text, width);
}

void appendText(TextBuffer& out, std::string_view text, int width) {
    const std::size_t room = static_cast<std::size_t>(width);
    if (width == 0) {
        out.append(text);
    } else if (text.size() >= room) {
        out.append(text.substr(0, room));
    } else {
        out.appendBlanks(room - text.size());
        out.append(text);
    }
}

void appendDecimal(TextBuffer& out, long long value) {
    char* const field = out.extend(24);
    out.shrinkBy(static_cast<std::size_t>(field + 24 - std::to_chars(field, field + 24, value).ptr));
}

void appendShortestReal(TextBuffer& out, double value) {
    char* const field = out.extend(32);
    out.shrinkBy(static_cast<std::size_t>(field + 32 - shortestDecimal(field, field + 32, value).ptr));
}

}  // namespace korvex::fortran
