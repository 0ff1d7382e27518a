/*
 * Writes a result value in two steps: first it rounds to four significant digits, then it formats
 * that rounded value allowing up to nine digits. This lets a large rounded value stay in fixed
 * notation.
 */
#include "report/report_numbers.h"

#include "framework/number_text.h"
#include "framework/unit_tokens.h"

#include <charconv>
#include <cmath>

namespace korvex::app {
namespace {

constexpr int kSignificantDigits = 4;
// Fixed notation from 1E-4 up to below 1E9, then powers of ten.
constexpr int kSmallestFixedExponent = -4;
constexpr int kLargestFixedDigits = 9;

long double Rounded(long double value) {
    char buffer[64];
    // Scientific notation with precision 3 keeps four significant digits: 123456.7 is written as
    // "1.235e+05" and read back as 123500.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                       kSignificantDigits - 1);
    long double rounded = value;
    // If parsing fails, from_chars leaves rounded unchanged, so the unrounded value is used.
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

}  // namespace

QString ReportNumber(long double value) {
    // Zero, infinities and NaN are not rounded.
    if (!std::isfinite(value) || value == 0) return FormatGeneral(value, kSignificantDigits, kSmallestFixedExponent);
    return FormatGeneral(Rounded(value), kLargestFixedDigits, kSmallestFixedExponent);
}

TResultUnits ResultUnits(UnitSystem units) {
    if (units == UnitSystem::English) return {QStringLiteral("in"), QStringLiteral("lbs")};
    if (units == UnitSystem::SI) return {QStringLiteral("m"), QStringLiteral("kN")};
    return {QStringLiteral("L"), QStringLiteral("F")};
}

}  // namespace korvex::app
