/*
 * Converts between long double values and text. Formatting takes the significant digits from
 * std::to_chars in scientific form, strips trailing zeros and picks fixed or E notation from the
 * decimal exponent, using the separator from DecimalSeparator(). Parsing checks a strict grammar:
 * an optional sign, digits with at most one separator, then an optional exponent. It converts
 * through std::from_chars and rejects results that are not finite. Field reals also accept an
 * exponent written without its E.
 */
#include "framework/number_text.h"

#include "framework/decimal_separator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace korvex::app {

namespace {

struct TDigits {
    bool negative = false;
    std::string digits;  // significant digits, no trailing zeros
    int exponent = 0;    // E of d.ddd x 10^E
};

TDigits SignificantDigits(long double value, int precision) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision - 1);
    const std::string text(buffer, result.ptr);
    TDigits out;
    std::size_t pos = 0;
    if (text[pos] == '-') {
        out.negative = true;
        ++pos;
    }
    const std::size_t e = text.find('e');
    // Keeps everything between the sign and 'e' except the point: "1.23e+03" gives the digits
    // "123" and the exponent 3.
    for (std::size_t i = pos; i < e; ++i)
        if (text[i] != '.') out.digits += text[i];
    out.exponent = std::stoi(text.substr(e + 1));
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    return out;
}

QString FixedNotation(const TDigits& d, QChar separator) {
    QString out = d.negative ? QStringLiteral("-") : QString();
    // With the digits "123": exponent 1 gives "12.3", exponent 4 gives "12300", and exponent -2
    // gives "0.0123".
    const int whole = d.exponent + 1;  // digits before the separator
    const QString digits = QString::fromStdString(d.digits);
    if (whole <= 0) {
        out += u'0';
        out += separator;
        out += QString(-whole, u'0') + digits;
        return out;
    }
    // leftJustified pads with zeros when the exponent reaches past the digits.
    out += digits.left(whole).leftJustified(whole, u'0');
    if (digits.size() > whole) out += separator + digits.mid(whole);
    return out;
}

QString ScientificNotation(const TDigits& d, QChar separator) {
    QString out = d.negative ? QStringLiteral("-") : QString();
    const QString digits = QString::fromStdString(d.digits);
    out += digits.left(1);
    if (digits.size() > 1) out += separator + digits.mid(1);
    return out + u'E' + QString::number(d.exponent);
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Checks the grammar and returns the text with '.' as separator.
std::optional<std::string> NormalisedNumber(QStringView text, QChar separator) {
    std::string out;
    qsizetype i = 0;
    // A leading '+' is accepted and dropped.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') out += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool seenSeparator = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            ++mantissaDigits;
            out += char(text[i].unicode());
        } else if (text[i] == separator && !seenSeparator) {
            seenSeparator = true;
            out += '.';
        } else {
            break;
        }
    }
    // Needs at least one mantissa digit: "." and "-" fail, while ".5" and "5." pass.
    if (mantissaDigits == 0) return std::nullopt;
    if (i == text.size()) return out;
    if (text[i] != u'E' && text[i] != u'e') return std::nullopt;
    out += 'e';
    ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) out += char(text[i++].unicode());
    int exponentDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits) out += char(text[i].unicode());
    // The exponent needs a digit and must end the text, so "1E" and "1E5x" fail.
    if (exponentDigits == 0 || i != text.size()) return std::nullopt;
    return out;
}

}  // namespace

QString FormatGeneral(long double value, int precision, int smallestFixedExponent) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0) return QStringLiteral("0");
    const TDigits d = SignificantDigits(value, precision);
    const QChar separator = DecimalSeparator();
    // Fixed when smallestFixedExponent <= exponent < precision. FormatReal8 thus shows 0.0001 as
    // "0.0001", 0.00001 as "1E-5" and 123456789 as "1.2345679E8".
    if (d.exponent >= smallestFixedExponent && d.exponent < precision) return FixedNotation(d, separator);
    return ScientificNotation(d, separator);
}

QString FormatDisplay(long double value) { return FormatGeneral(value, 18, -5); }

QString FormatReal8(long double value) { return FormatGeneral(value, 8, -4); }

QString FormatReal15(long double value) { return FormatGeneral(value, 15, -4); }

std::optional<long double> ParseReal(QStringView text, QChar separator) {
    const auto normalised = NormalisedNumber(text, separator);
    if (!normalised) return std::nullopt;
    long double value = 0;
    const char* first = normalised->data();
    const auto result = std::from_chars(first, first + normalised->size(), value);
    // Overflow and other conversion errors fail, as do infinite results.
    if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<long double> ParseFieldReal(QStringView text) {
    if (const auto value = ParseReal(text, u'.')) return value;
    // The field form "1.5-3" means 1.5E-3: the last sign must follow a digit and be followed only
    // by digits.
    const qsizetype sign = std::max(text.lastIndexOf(u'+'), text.lastIndexOf(u'-'));
    if (sign < 1 || !text[sign - 1].isDigit()) return std::nullopt;
    const QStringView mantissa = text.first(sign), exponent = text.sliced(sign + 1);
    const bool digits = !exponent.isEmpty() && std::all_of(exponent.begin(), exponent.end(), [](QChar c) {
        return c.isDigit();
    });
    // A mantissa that already holds an E is refused, so "1E5-3" is not a field real.
    if (!digits || mantissa.contains(u'E', Qt::CaseInsensitive)) return std::nullopt;
    // E.g. "1.5-3" becomes "1.5E-3", which is 0.0015.
    return ParseReal(mantissa.toString() + u'E' + text.sliced(sign).toString(), u'.');
}

std::optional<int> ParseInt32(QStringView text, QChar separator) {
    const auto value = ParseReal(text, separator);
    // The value must be whole and within int range: "2.0" gives 2, while "2.5" and "3E9" fail.
    if (!value || std::trunc(*value) != *value) return std::nullopt;
    if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace korvex::app
