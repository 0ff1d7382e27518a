/*
 * Holds the text of a numeric entry and decides what it accepts. Number evaluates the text, first
 * mapping a combo item name to its value. Accept checks the value against the integer flag and the
 * bounds, and Validate turns the outcome into the valid flag and a rejection message. The bound
 * setters keep the minimum from rising above the maximum and pull a shown number that lies outside
 * onto the new bound. While loading, they store values as given.
 */
#include "framework/entry_rules.h"

#include "framework/errors.h"
#include "framework/evaluator.h"
#include "framework/number_text.h"
#include "framework/unit_tokens.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvex::app {

namespace {
// The int range is held as long double so that bounds and the hex display can be clamped to it
// directly.
constexpr long double kIntMin = std::numeric_limits<int>::min();
constexpr long double kIntMax = std::numeric_limits<int>::max();
}  // namespace

// An edit starts unlimited; a combo box created by code starts at 0 .. 0.
TEntryRules::TEntryRules(TEntryStyle style)
    : style_(style),
      minVal_(style == TEntryStyle::Edit ? -std::numeric_limits<long double>::max() : 0),
      maxVal_(style == TEntryStyle::Edit ? std::numeric_limits<long double>::max() : 0) {}

void TEntryRules::SetIntegerOnly(bool integerOnly) {
    integerOnly_ = integerOnly;
    // Turning the flag off leaves the bounds as they are; turning it on re-applies both setters,
    // maximum first, so both bounds are clamped into int range.
    if (!integerOnly || loading_) return;
    SetMaxVal(maxVal_);
    SetMinVal(minVal_);
}

void TEntryRules::SetMinVal(long double value) {
    if (!loading_) {
        value = std::min(value, maxVal_);
        if (integerOnly_) value = std::clamp(value, kIntMin, kIntMax);
        // Text that does not evaluate falls back to the bound itself, so the comparison fails and
        // the text stays as typed.
        const long double number = NumberOr(value);
        // E.g. the text "3" and a new minimum of 5: the box now shows 5.
        if (number < value) ShowNumber(value);
    }
    minVal_ = value;
}

void TEntryRules::SetMaxVal(long double value) {
    if (!loading_) {
        value = std::max(value, minVal_);
        if (integerOnly_) value = std::clamp(value, kIntMin, kIntMax);
        const long double number = NumberOr(value);
        if (number > value) ShowNumber(value);
    }
    maxVal_ = value;
}

long double TEntryRules::NumberOr(long double fallback) const {
    try {
        return Number();
    } catch (const EAssignError&) {
        return fallback;
    }
}

void TEntryRules::SetUnits(UnitSystem system) { units_ = ClampUnits(system); }

QString TEntryRules::LabelText() const {
    if (unitsString_.isEmpty()) return caption_;
    const auto variant = style_ == TEntryStyle::Edit ? TLabelVariant::Edit : TLabelVariant::Combo;
    return caption_ + QStringLiteral(" (") + UnitLabel(unitsString_, units_, variant) + u')';
}

void TEntryRules::SetItems(const QStringList& items, const QList<long double>& values) {
    items_ = items;
    values_ = values;
}

long double TEntryRules::Number() const {
    const qsizetype item = items_.indexOf(text_);
    // A typed item name is evaluated through the display text of its value; a name with no
    // matching value is evaluated as written.
    if (item >= 0 && item < values_.size()) return EvaluateEntry(Display(values_[item]));
    return EvaluateEntry(text_);
}

void TEntryRules::SetNumber(long double value) {
    // While loading, the value is shown unclamped.
    if (!loading_) value = std::clamp(value, minVal_, maxVal_);
    ShowNumber(value);
}

long double TEntryRules::Accept() {
    long double value = 0;
    try {
        value = Number();
    } catch (const EAssignError& e) {
        // An integer-only entry reports any evaluation failure with the integer message instead of
        // the evaluator's own.
        if (integerOnly_) throw EAssignError(QStringLiteral("Entry must be a valid integer."));
        throw;
    }
    // The integer check comes before the bounds, so 2.5 with bounds 0 .. 1 gives EIntError, not
    // EMaxError.
    if (integerOnly_ && std::trunc(value) != value) throw EIntError(QStringLiteral("Entry must be an integer."));
    if (value < minVal_) {
        ShowNumber(minVal_);
        throw EMinError(QStringLiteral("Entry must be greater than or equal to ") + FormatDisplay(minVal_));
    }
    if (value > maxVal_) {
        ShowNumber(maxVal_);
        throw EMaxError(QStringLiteral("Entry must be less than or equal to ") + FormatDisplay(maxVal_));
    }
    return value;
}

bool TEntryRules::Validate() {
    // Reset first, so a failed validation never leaves an earlier success standing.
    valid_ = false;
    rejection_.clear();
    try {
        const long double value = Accept();
        // A combo box leaves the text as typed.
        if (style_ == TEntryStyle::Edit) ShowNumber(value);
        valid_ = true;
    } catch (const EKorvexError& e) {
        // Rejections of the EKorvexError family become the message, and Validate returns false.
        rejection_ = e.Message();
    }
    return valid_;
}

QString TEntryRules::Display(long double value) const {
    if (style_ == TEntryStyle::Combo) {
        // Combo integers are truncated toward zero, so 2.9 shows "2" and -2.9 shows "-2".
        if (integerOnly_) return QString::number(static_cast<long long>(std::trunc(value)));
        return FormatGeneral(value, 8, -4);
    }
    if (hex_) {
        // Shows the value rounded, clamped to int range and taken as its 32-bit pattern, with at
        // least four upper-case digits: 255 gives "$00FF" and -1 gives "$FFFFFFFF".
        const auto whole = static_cast<uint>(static_cast<int>(std::nearbyint(std::clamp(value, kIntMin, kIntMax))));
        return u'$' + QStringLiteral("%1").arg(whole, 4, 16, QChar(u'0')).toUpper();
    }
    return FormatDisplay(value);
}

bool TEntryRules::ExtendsSelection(QChar key) { return QStringLiteral("+-/*^=%!").contains(key); }

QChar TEntryRules::ComboKey(QChar key) {
    const QChar upper = key.toUpper();
    // A lower-case 'e' comes back as 'E'; backspace passes so it can still delete.
    if (upper.isDigit() || QStringLiteral("-.E\b").contains(upper)) return upper;
    return QChar();
}

}  // namespace korvex::app
