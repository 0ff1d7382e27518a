/*
 * Turns unit tokens into display labels and conversion factors from one table of ten symbols, each
 * with an English, an SI and an other label and an English-per-SI factor. Labels come from plain
 * text replacement of symbols in the token: either every listed symbol in a fixed order, or one
 * chosen force symbol and one chosen length symbol. Factors come from reading each side of the
 * first slash as an optional force symbol followed by an optional length symbol, each with an
 * optional one-digit power.
 */
#include "framework/unit_tokens.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace korvex::app {

namespace {

struct TSymbol {
    const char16_t* symbol;
    const char16_t* labels[3];  // English, SI, other
    long double factor;         // English units per SI unit
};

// Symbol dereferences its search result, so every name passed to it must be one of these entries.
constexpr std::array<TSymbol, 10> kSymbols{{
    {u"F", {u"lbs", u"kN", u"F"}, 224.8089237L},
    {u"F1", {u"kips", u"kN", u"F"}, 0.2248089237L},
    {u"F2", {u"tons", u"kN", u"F"}, 0.1124044745L},
    {u"F4", {u"lb-sec2/in", u"Mg", u"M"}, 5.7101483L},
    {u"F5", {u"sec", u"sec", u"T"}, 1.0L},
    {u"F6", {u"slug", u"Mg", u"F"}, 68.364249L},
    {u"L", {u"in", u"m", u"L"}, 39.37007874L},
    {u"L1", {u"in", u"mm", u"L"}, 0.03937007874L},
    {u"L2", {u"ft", u"m", u"L"}, 3.280839895L},
    {u"L3", {u"rad", u"rad", u"L"}, 1.0L},
}};

const TSymbol& Symbol(QStringView name) {
    return *std::find_if(kSymbols.begin(), kSymbols.end(), [&](const TSymbol& s) { return name == s.symbol; });
}

QString SymbolLabel(QStringView name, UnitSystem system) {
    // The clamped system code less one indexes labels, so the label order follows the system codes
    // from English up.
    return QString::fromUtf16(Symbol(name).labels[static_cast<int>(ClampUnits(system)) - 1]);
}

// Replacement is sequential, so a longer symbol must come before the shorter one it contains: with
// "F" first, "F2" would become the F label followed by "2". With "F2" first, "F2/L1" in English
// becomes "tons/in".
QString ReplaceInOrder(QString token, UnitSystem system, const QStringList& order) {
    for (const QString& name : order) token.replace(name, SymbolLabel(name, system));
    return token;
}

QString FirstPresent(const QString& token, const QStringList& candidates, const QString& fallback) {
    for (const QString& name : candidates)
        if (token.contains(name)) return name;
    return fallback;
}

// One force symbol, then one length symbol: the first candidate found in the
// token, else the bare letter; every occurrence of it is replaced.
QString ReplaceChosen(QString token, UnitSystem system, const QStringList& forces, const QStringList& lengths) {
    // The other system keeps the token as written.
    if (ClampUnits(system) == UnitSystem::Other) return token;
    // The first candidate found anywhere in the token wins, so list order decides the choice: for
    // Edit, "F1/L2" picks F1 and then L2.
    const QString force = FirstPresent(token, forces, QStringLiteral("F"));
    token.replace(force, SymbolLabel(force, system));
    const QString length = FirstPresent(token, lengths, QStringLiteral("L"));
    return token.replace(length, SymbolLabel(length, system));
}

long double IntegerPower(long double base, int exponent) {
    long double result = 1;
    for (int i = 0; i < exponent; ++i) result *= base;
    return result;
}

// The single digit at `index`, or 1 when there is none.
int ExponentDigit(const QString& text, qsizetype index) {
    if (index < text.size() && text[index].isDigit()) return text[index].digitValue();
    return 1;
}

// Reads a leading force symbol and its power, then cuts them off part so that LengthPart sees only
// the rest. A part without F is worth 1. A missing or unknown code is read as code 0 by inserting
// "0", so "F/L" becomes "F0/L".
long double ForcePart(QString& part) {
    if (!part.startsWith(u'F')) return 1;
    if (part.size() < 2 || !QStringLiteral("012456").contains(part[1])) part = QStringLiteral("F0") + part.mid(1);
    const QChar code = part[1];
    // Only '2' gets past the check above without a branch of its own, so the last choice maps it
    // to F2.
    const char16_t* name = code == u'0' ? u"F" : code == u'1' ? u"F1" : code == u'4' ? u"F4"
                         : code == u'5' ? u"F5" : code == u'6' ? u"F6" : u"F2";
    int power = 1;
    if (part.size() > 2 && part[2] == u'^') {
        power = ExponentDigit(part, 3);
        // Five characters go with a power, as in "F1^2*", and three without, as in "F1*". Either
        // way the length part is left, for example "L".
        part = part.mid(5);
    } else {
        part = part.mid(3);
    }
    return IntegerPower(Symbol(name).factor, power);
}

long double LengthPart(QString part) {
    if (!part.startsWith(u'L')) return 1;
    if (part.size() < 2 || !QStringLiteral("0123").contains(part[1])) part = QStringLiteral("L0") + part.mid(1);
    const QChar code = part[1];
    const char16_t* name = code == u'0' ? u"L" : code == u'1' ? u"L1" : code == u'3' ? u"L3" : u"L2";
    // A digit at index 3 is the power, as in "L2^3". "L^2" is first turned into "L0^2" and so also
    // gives power 2.
    const int power = part.size() >= 3 ? ExponentDigit(part, 3) : 1;
    return IntegerPower(Symbol(name).factor, power);
}

long double PartValue(QString part) {
    // ForcePart must run first, because it cuts the force symbol off part before LengthPart reads
    // it.
    const long double force = ForcePart(part);
    return force * LengthPart(part);
}

}  // namespace

UnitSystem ClampUnits(UnitSystem system) {
    // A code read from outside the range is pulled to the nearest end, English or Other.
    return UnitSystem{std::clamp(static_cast<int>(system), static_cast<int>(UnitSystem::English),
                                 static_cast<int>(UnitSystem::Other))};
}

QString UnitLabel(const QString& token, UnitSystem system, TLabelVariant variant) {
    switch (variant) {
    case TLabelVariant::Full:
        // Longer symbols come before the shorter ones they contain, so each is replaced whole.
        return ReplaceInOrder(token, system, {"F2", "F1", "F4", "F5", "F6", "F", "L3", "L2", "L1", "L"});
    case TLabelVariant::ShortTable:
        return ReplaceInOrder(token, system, {"F2", "F1", "F", "L2", "L1", "L"});
    case TLabelVariant::Edit:
        return ReplaceChosen(token, system, {"F6", "F5", "F4", "F2", "F1"}, {"L2", "L1", "L3"});
    case TLabelVariant::Graph:
        return ReplaceChosen(token, system, {"F2", "F1"}, {"L2", "L1"});
    case TLabelVariant::Combo:
        return ReplaceChosen(token, system, {}, {});
    }
    // Reached only for a variant value outside the enumerators.
    return token;
}

long double ConversionFactor(UnitSystem from, UnitSystem to, const QString& token) {
    int exponent = 0;
    // Factors are English units per SI unit, so SI to English multiplies by the ratio and English
    // to SI by its reciprocal.
    if (from == UnitSystem::English && to == UnitSystem::SI) exponent = -1;
    if (from == UnitSystem::SI && to == UnitSystem::English) exponent = 1;
    if (exponent == 0) return 1;
    // Example: for "F/L2^2" from SI to English, the numerator "F" gives 224.8089237 and the
    // denominator "L2^2" gives 3.280839895 squared, about 10.764. The factor is then about 20.885.
    // A token without a slash has an empty denominator, which is worth 1.
    const qsizetype slash = token.indexOf(u'/');
    const QString numerator = slash < 0 ? token : token.left(slash);
    const QString denominator = slash < 0 ? QString() : token.mid(slash + 1);
    const long double ratio = PartValue(numerator) / PartValue(denominator);
    return exponent > 0 ? ratio : 1 / ratio;
}

}  // namespace korvex::app
