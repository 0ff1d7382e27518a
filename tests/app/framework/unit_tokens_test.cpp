/*
 * Checks the unit-token helpers: ClampUnits bringing a system value into range, UnitLabel turning
 * a token such as F/L2^3 into a display label for a system and label variant, and ConversionFactor
 * giving the multiplier between English and SI for a token. Labels are compared across the
 * variants, and factors against values built from per-symbol constants, with their reciprocals and
 * a round trip. Any pairing of a system with itself or with Other must give 1.
 */
#include "framework/unit_tokens.h"

#include <cmath>
#include <gtest/gtest.h>

namespace korvex::app {
namespace {

using enum UnitSystem;

TEST(UnitTokens, SystemIsClamped) {
    // Zero and negative values clamp to English and 7 clamps to Other, while a valid system passes
    // through unchanged.
    EXPECT_EQ(ClampUnits(UnitSystem{0}), English);
    EXPECT_EQ(ClampUnits(UnitSystem{-5}), English);
    EXPECT_EQ(ClampUnits(UnitSystem{7}), Other);
    EXPECT_EQ(ClampUnits(SI), SI);
}

struct TLabelCase {
    const char* token;
    UnitSystem system;
    const char* label;
};

TEST(UnitTokens, EveryVariantGivesTheSameLabelForTheApplicationsTokens) {
    const TLabelCase cases[] = {
        {"F/L2^3", English, "lbs/ft^3"}, {"F-L^2", English, "lbs-in^2"},     {"F-L/RAD.", English, "lbs-in/RAD."},
        {"F/L2^2", SI, "kN/m^2"},   {"L1^2", SI, "mm^2"},          {"L1^2", English, "in^2"},
        {"F/L", SI, "kN/m"},        {"F/L^3", English, "lbs/in^3"},     {"F/L^3", Other, "F/L^3"},
        {"", English, ""},               {"SEE NOTES", SI, "SEE NOTES"}, {"DEG.", SI, "DEG."},
    };
    // For these tokens the label must not depend on the variant; the empty token, SEE NOTES and
    // DEG. come back unchanged, and under Other F/L^3 shows as written.
    for (const auto& c : cases) {
        for (auto variant : {TLabelVariant::Full, TLabelVariant::ShortTable, TLabelVariant::Edit, TLabelVariant::Graph})
            EXPECT_EQ(UnitLabel(c.token, c.system, variant), c.label)
                << c.token << " system " << static_cast<int>(c.system);
    }
}

TEST(UnitTokens, VariantsDifferOnlyWhereTheirSymbolSetsDo) {
    EXPECT_EQ(UnitLabel("F4", English, TLabelVariant::Full), "lb-sec2/in");
    EXPECT_EQ(UnitLabel("F2-L2", English, TLabelVariant::Full), "tons-ft");
    EXPECT_EQ(UnitLabel("F4", English, TLabelVariant::ShortTable), "lbs4");
    EXPECT_EQ(UnitLabel("F/L", English, TLabelVariant::Combo), "lbs/in");
    EXPECT_EQ(UnitLabel("F/L", Other, TLabelVariant::Full), "F/L");
    // Under other units the table labels drop the digit of L2, while the
    // edit and graph labels show the token unchanged.
    EXPECT_EQ(UnitLabel("F/L2^3", Other, TLabelVariant::Full), "F/L^3");
    EXPECT_EQ(UnitLabel("F/L2^3", Other, TLabelVariant::Edit), "F/L2^3");
    EXPECT_EQ(UnitLabel("F1/L1", SI, TLabelVariant::Graph), "kN/mm");
}

struct TFactorCase {
    const char* token;
    long double siToEnglish;
};

TEST(UnitTokens, ConversionFactorsAndTheirReciprocals) {
    // Per-symbol SI-to-English factors; a compound token's expected value divides by each symbol
    // after '/' and multiplies by each after '-', repeating powers, so F/L2^3 expects f / (l2 * l2
    // * l2).
    const long double f = 224.8089237L, l = 39.37007874L, l1 = 0.03937007874L, l2 = 3.280839895L;
    const TFactorCase cases[] = {
        {"F", f},          {"L", l},          {"L1", l1},           {"L2", l2},
        {"F/L", f / l},    {"F/L2", f / l2},  {"F/L^2", f / (l * l)}, {"F/L^3", f / (l * l * l)},
        {"F/L2^2", f / (l2 * l2)}, {"F/L2^3", f / (l2 * l2 * l2)}, {"F-L", f * l}, {"F-L^2", f * l * l},
        {"F-L/RAD.", f * l}, {"L1^2", l1 * l1}, {"", 1}, {"SEE NOTES", 1}, {"DEG.", 1}, {"F1", 0.2248089237L},
        {"F2/L2", 0.1124044745L / l2}, {"L3", 1},
    };
    for (const auto& c : cases) {
        // Dividing by the expected value checks to a relative tolerance, and the English-to-SI
        // factor must be its reciprocal; the /RAD. suffix and the tokens L3, DEG. and SEE NOTES
        // contribute factor 1.
        EXPECT_NEAR(ConversionFactor(SI, English, c.token) / c.siToEnglish, 1.0L, 1e-15L) << c.token;
        EXPECT_NEAR(ConversionFactor(English, SI, c.token) * c.siToEnglish, 1.0L, 1e-15L) << c.token;
    }
}

TEST(UnitTokens, OnlyEnglishAndSIConvert) {
    for (auto [from, to] :
         {std::pair{English, English}, {SI, SI}, {English, Other}, {Other, English}, {SI, Other}, {Other, SI}})
        EXPECT_EQ(ConversionFactor(from, to, "F/L2^3"), 1.0L);
}

TEST(UnitTokens, EnglishToSIAndBackRestoresTheValue) {
    // 12 in the L2 unit converted to SI and back again must return 12.
    const long double metres = 12 * ConversionFactor(English, SI, "L2");
    EXPECT_NEAR(metres, 12 / 3.280839895L, 1e-15L);
    EXPECT_NEAR(metres * ConversionFactor(SI, English, "L2"), 12.0L, 1e-15L);
}

}  // namespace
}  // namespace korvex::app
