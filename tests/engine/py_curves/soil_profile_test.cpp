/*
 * Checks buildSoilProfile and SoilProperties. Input layers, whose bottoms are measured from the
 * wall top, are cut to the part below the excavation at 100 and above the tip cut, and re-measured
 * from the excavation. buildSoilProfile turns them into a strength table, a unit-weight table that
 * steps at the water table, and curve depths. SoilProperties then interpolates strength by depth,
 * averages cohesion and unit weight, and throws DataError past the end of the table. Each layer
 * gives gamma, c, phi in degrees, E50, k and K at its top and bottom.
 */
#include "py_curves/soil_profile.h"
#include "py_curves/soil_properties.h"

#include "core/data_error.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvex::py {
namespace {

// The expected phi of 30 degrees is converted with this value of pi.
constexpr double kPi = double(3.1416f);

// A layer with values gamma, c, phi (degrees), E50, k, K at its top and bottom.
SoilLayer layer(int type, double bottom, std::array<double, 6> top, std::array<double, 6> bottomValues) {
    // The integer code is cast to shared::SoilType; code 1 comes back as SoftClay below.
    return {static_cast<shared::SoilType>(type), bottom, top, bottomValues};
}

SoilLayer uniform(int type, double bottom, double gamma, double c) {
    // phi 30, E50 0.01 and k 100 at both ends, so only gamma and c vary between calls.
    return layer(type, bottom, {gamma, c, 30, 0.01, 100, 0}, {gamma, c, 30, 0.01, 100, 0});
}

// Excavation level 100 and water unit weight 0.036. The default water table at 1e6 lies below
// every layer, which gives a dry profile.
ProfileFrame frame(double tipCut, double waterTable = 1.0e6) { return {100.0, waterTable, 0.036, tipCut}; }

TEST(SoilProfile, StartsAtTheExcavationWithTheTopValuesOfTheLayerItCuts) {
    const std::vector<SoilLayer> layers = {
        uniform(3, 80.0, 0.07, 1),  // above the excavation: no resistance
        layer(1, 150.0, {0.05, 10, 0, 0.02, 30, 0}, {0.05, 20, 0, 0.01, 30, 0}),
        uniform(4, 400.0, 0.06, 0),
    };
    // The first layer ends at 80, above the excavation, and is dropped. The second runs from x = 0
    // to 50 and the third from 50 to 300.
    const SoilProfile p = buildSoilProfile(layers, frame(1000.0));
    ASSERT_EQ(p.layers.size(), 2u);
    EXPECT_EQ(p.layers[0].soilType, shared::SoilType::SoftClay);
    EXPECT_EQ(p.layers[0].top, 0.0);
    EXPECT_EQ(p.layers[0].bottom, 50.0);
    EXPECT_EQ(p.layers[1].top, 50.0);
    EXPECT_EQ(p.layers[1].bottom, 300.0);
    EXPECT_EQ(p.strength[0][Strength::Cohesion], 10.0);  // not interpolated to the excavation level
    EXPECT_EQ(p.strength[1][Strength::Cohesion], 20.0);
    EXPECT_DOUBLE_EQ(p.strength[2][Strength::Phi], 30.0 * kPi / 180.0);
    // kpy comes from the k column of the layer's top values.
    EXPECT_EQ(p.layers[0].kpy, 30.0);
}

TEST(SoilProfile, ALayerReachingBelowTheWallTipEndsThereWithInterpolatedValues) {
    const std::vector<SoilLayer> layers = {
        uniform(1, 150.0, 0.05, 10),
        layer(3, 350.0, {0.05, 10, 0, 0.02, 30, 0}, {0.05, 30, 0, 0.01, 30, 0}),  // x 50 .. 250
        uniform(4, 500.0, 0.06, 0),
    };
    // The tip cut at 200 falls inside the second layer, which spans x 50 to 250, so the profile
    // ends there.
    const SoilProfile p = buildSoilProfile(layers, frame(200.0));
    ASSERT_EQ(p.layers.size(), 2u);
    EXPECT_EQ(p.layers[1].bottom, 200.0);
    EXPECT_EQ(p.strength.back().x, 200.0);
    // The cut is 150 into a layer 200 thick, so c = 10 + 20 x 150 / 200 = 25 and E50 = 0.02 - 0.01
    // x 150 / 200.
    EXPECT_DOUBLE_EQ(p.strength.back()[Strength::Cohesion], 10 + 20 * 150.0 / 200.0);
    EXPECT_DOUBLE_EQ(p.strength.back()[Strength::E50], 0.02 - 0.01 * 150.0 / 200.0);
    // The change of value times the reach into the layer, divided by its thickness.
    const SoilProfile cut = buildSoilProfile(layers, frame(157.0));
    // A cut at 157 reaches 107 into the layer, giving c = 10 + 20 x 107 / 200.
    EXPECT_EQ(cut.strength.back()[Strength::Cohesion], 10 + 20.0 * 107.0 / 200.0);
}

TEST(SoilProfile, ProfileEndsAtALayerThatStartsAtTheCutOrIsOutOfOrder) {
    // The first layer reaches x = 200, exactly the cut, so the next layer would start at the cut
    // and is left out.
    const SoilProfile atCut = buildSoilProfile({uniform(1, 300.0, 0.05, 10), uniform(4, 500.0, 0.06, 0)}, frame(200.0));
    EXPECT_EQ(atCut.layers.size(), 1u);
    // A bottom of 250, above the previous bottom of 300, ends the profile after the first layer.
    const SoilProfile outOfOrder =
        buildSoilProfile({uniform(1, 300.0, 0.05, 10), uniform(4, 250.0, 0.06, 0)}, frame(1000.0));
    EXPECT_EQ(outOfOrder.layers.size(), 1u);
    // A single layer ending at 90, above the excavation, leaves no layers.
    EXPECT_TRUE(buildSoilProfile({uniform(1, 90.0, 0.05, 10)}, frame(1000.0)).layers.empty());
}

TEST(SoilProfile, CurveDepthsLieInsideTheLayer) {
    // The five depths are the layer top and bottom moved 0.1 inward, plus the quarter points 22.5,
    // 25 and 27.5.
    const std::array<double, 5> d = curveDepths({shared::SoilType::SoftClay, 20.0, 30.0, 0}, 0.1);
    const std::array<double, 5> expected{20.1, 22.5, 25.0, 27.5, 29.9};
    for (size_t i = 0; i < d.size(); ++i) EXPECT_NEAR(d[i], expected[i], 1e-12);
}

TEST(SoilProfile, UnitWeightFollowsTheWaterTable) {
    struct Case {
        const char* name;
        double waterTable;
        std::vector<UnitWeightPoint> expected;
    };
    const double w = 0.036;
    // Each step in gamma appears as two points at the same x: dry above, gamma - 0.036 below. A
    // water table at 130 lies at x = 30.
    const Case cases[] = {
        {"dry profile", 1.0e6, {{0, 0.05}, {50, 0.05}, {50, 0.06}, {300, 0.06}}},
        {"water inside the first layer: dry down to it, submerged below it",
         130.0,
         {{0, 0.05}, {30, 0.05}, {30, 0.05 - w}, {50, 0.05 - w}, {50, 0.06 - w}, {300, 0.06 - w}}},
        {"water at the layer boundary: the step lies at the boundary",
         150.0,
         {{0, 0.05}, {50, 0.05}, {50, 0.06 - w}, {300, 0.06 - w}}},
        {"water inside the last layer",
         250.0,
         {{0, 0.05}, {50, 0.05}, {50, 0.06}, {150, 0.06}, {150, 0.06 - w}, {300, 0.06 - w}}},
        {"water at the excavation level: submerged from the top",
         100.0,
         {{0, 0.05 - w}, {50, 0.05 - w}, {50, 0.06 - w}, {300, 0.06 - w}}},
        {"water above the excavation", 0.0, {{0, 0.05 - w}, {50, 0.05 - w}, {50, 0.06 - w}, {300, 0.06 - w}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SoilProfile p =
            buildSoilProfile({uniform(1, 150.0, 0.05, 10), uniform(4, 400.0, 0.06, 0)}, frame(1000.0, c.waterTable));
        ASSERT_EQ(p.unitWeight.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_DOUBLE_EQ(p.unitWeight[i].x, c.expected[i].x) << i;
            EXPECT_DOUBLE_EQ(p.unitWeight[i].gamma, c.expected[i].gamma) << i;
        }
    }
}

TEST(SoilProperties, ValuesInterpolateAndMeetAtLayerBoundaries) {
    const std::vector<SoilLayer> layers = {
        layer(1, 150.0, {0.05, 10, 0, 0.02, 30, 0}, {0.05, 20, 0, 0.0, 30, 0}),
        layer(1, 250.0, {0.05, 40, 0, 0.01, 30, 0}, {0.05, 40, 0, 0.01, 30, 0}),
    };
    // The two layers meet at x = 50, with c 20 against 40 and E50 0 against 0.01.
    const SoilProfile p = buildSoilProfile(layers, frame(1000.0));
    const SoilProperties props(p);
    // Inside the first layer c is linear: at x = 25 it is 10 + 10 x 25 / 50 = 15.
    EXPECT_DOUBLE_EQ(props.at(Strength::Cohesion, 25.0), 15.0);
    EXPECT_DOUBLE_EQ(props.at(Strength::Cohesion, 50.0), 30.0);  // mean at the boundary
    EXPECT_DOUBLE_EQ(props.at(Strength::E50, 50.0), 0.01);       // a zero value gives way to the other
    EXPECT_DOUBLE_EQ(props.averageCohesion(0, 25.0), 12.5);      // CAVG: (c at top + c at x) / 2
    EXPECT_DOUBLE_EQ(props.averageCohesion(1, 50.0), 40.0);
}

TEST(SoilProperties, DepthBeyondTheStrengthTableEndsTheRunNamingTheCurve) {
    // A single layer ending at x = 50, so depth 50.1 lies beyond the strength table.
    const SoilProfile p = buildSoilProfile({uniform(4, 150.0, 0.05, 0)}, frame(1000.0));
    const SoilProperties props(p);
    for (auto [column, text] : {std::pair{Strength::Phi, "THE INPUT PHI CURVE"},
                                std::pair{Strength::Cohesion, "THE INPUT STRENGTH CURVE"}}) {
        try {
            props.at(column, 50.1);
            ADD_FAILURE() << "no DataError";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
            // The depth appears in the message in D exponent format, right after the text naming
            // the column.
            EXPECT_NE(std::string(e.what()).find("THE VALUE OF X =  0.5D+02IS BEYOND THE EXTENT OF"),
                      std::string::npos)
                << e.what();
        }
    }
    // averageUnitWeight past the end of the table throws as well.
    EXPECT_THROW(props.averageUnitWeight(50.1), DataError);
}

TEST(SoilProperties, AverageUnitWeightIntegratesTheTableFromTheExcavation) {
    // Dry 0.05 down to x = 30, submerged 0.05 - 0.036 down to x = 50, then 0.06 - 0.036.
    const SoilProfile p =
        buildSoilProfile({uniform(1, 150.0, 0.05, 10), uniform(4, 400.0, 0.06, 0)}, frame(1000.0, 130.0));
    const SoilProperties props(p);
    const double sub1 = 0.05 - 0.036, sub2 = 0.06 - 0.036;
    // At x = 0 the average is the top value, not 0 / 0.
    EXPECT_DOUBLE_EQ(props.averageUnitWeight(0.0), 0.05);
    EXPECT_DOUBLE_EQ(props.averageUnitWeight(20.0), 0.05);
    // Average over 40: 30 dry plus 10 submerged, weighted by thickness.
    EXPECT_NEAR(props.averageUnitWeight(40.0), (0.05 * 30 + sub1 * 10) / 40, 1e-15);
    EXPECT_NEAR(props.averageUnitWeight(100.0), (0.05 * 30 + sub1 * 20 + sub2 * 50) / 100, 1e-15);
}

}  // namespace
}  // namespace korvex::py
