/*
 * Checks how p-y soil curves become straight-line spring terms and how those terms are spread over
 * the station tables. linearise turns a curve and a deflection into the line p = p0 - ks y through
 * the segment that holds the deflection, with a flag when the deflection lies outside the curve's
 * points. CurveLineFinder must give the same lines as linearise. userSoilCurve scales a user curve
 * into a SoilCurve and refuses bad point sets. SoilCurveSpreading adds each curve's ks to sw and
 * p0 to qw, sharing the stations between interpolating curves and throwing DataError when stations
 * run backwards.
 */
#include "core/curve_spreading.h"
#include "core/curve_table.h"
#include "core/data_error.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

// Station defaults to 0 and interpolation to off; the braces follow the field order station,
// interpolate, points.
SoilCurve curve(std::vector<CurvePoint> points, int station = 0, bool interpolate = false) {
    return {station, interpolate, std::move(points)};
}

// Expected spring ks and intercept p0 of the line p = p0 - ks y at deflection y, and whether y
// falls outside the curve's points.
struct LineCase {
    double y;
    double ks, p0;
    bool off;
};

TEST(Linearise, PicksTheSegmentHoldingTheDeflectionAndExtendsTheEndSegments) {
    // p = -10 y up to y = 1, then -10 - 5 (y - 1) up to y = 3.
    const SoilCurve c = curve({{0, 0}, {1, -10}, {3, -20}});
    // A deflection of exactly 1.0 still takes the first segment, and 3.0 stays on the curve.
    // Deflections of -1 and 4 extend the end segments but are flagged off. Worked for y = 2: the
    // slope is (-20 + 10) / (3 - 1) = -5, so ks = 5 and p0 = -10 + 5 * 1 = -5.
    for (const LineCase& lc : {LineCase{0.5, 10, 0, false}, LineCase{1.0, 10, 0, false},  // ends at the point
                               LineCase{2.0, 5, -5, false}, LineCase{3.0, 5, -5, false},
                               LineCase{-1.0, 10, 0, true}, LineCase{4.0, 5, -5, true}}) {
        const CurveLine l = linearise(c, lc.y);
        EXPECT_DOUBLE_EQ(l.ks, lc.ks) << lc.y;
        EXPECT_DOUBLE_EQ(l.p0, lc.p0) << lc.y;
        EXPECT_EQ(l.offCurve, lc.off) << lc.y;
    }
}

// A two-point curve is flagged off even at 0.5, inside its range; the spreading test at station 5
// depends on this. When the chosen segment's two points share deflection 1, ks and p0 both come
// out as exactly zero.
TEST(Linearise, TwoPointCurveIsAlwaysOffAndEqualDeflectionsGiveNoSpring) {
    EXPECT_TRUE(linearise(curve({{0, 0}, {1, -10}}), 0.5).offCurve);
    const CurveLine l = linearise(curve({{0, 0}, {1, -10}, {1, -12}}), 2);
    EXPECT_EQ(l.ks, 0);
    EXPECT_EQ(l.p0, 0);
}

// EXPECT_EQ demands bit-for-bit equality with linearise. The finder is called with no hint, with
// one hint variable reused across deflections, and with hints 0, 3 and 99, where 99 lies beyond
// every curve's point count.
TEST(CurveLineFinder, GivesTheLinesOfLinearise) {
    const std::vector<SoilCurve> curves = {
        curve({{-3, 30}, {-1, 12}, {0, 0}, {1, -12}, {3, -30}}),   // ascending
        curve({{-3, 30}, {-1, 12}, {-1, 11}, {1, -12}, {3, -30}}),  // a repeated deflection
        curve({{0, 0}, {2, -10}, {1, -12}, {3, -30}}),              // not ascending: the first point at or above counts
        curve({{5, 0}, {-1, 12}, {0, 0}, {1, -12}}),                // first point out of order
        curve({{0, 0}, {1, -10}}),                                  // two points: always off the curve
    };
    const auto expectSame = [](const CurveLine& found, const CurveLine& expected, size_t c, double y) {
        EXPECT_EQ(found.ks, expected.ks) << "curve " << c << " y " << y;
        EXPECT_EQ(found.p0, expected.p0) << "curve " << c << " y " << y;
        EXPECT_EQ(found.offCurve, expected.offCurve) << "curve " << c << " y " << y;
    };
    for (size_t c = 0; c < curves.size(); ++c) {
        const CurveLineFinder finder(curves[c]);
        // A guess carried from one deflection to the next, and guesses that are plainly wrong.
        std::size_t carried = 0;
        // A step of 0.25 is exact in binary, so the loop hits -4 to 6 without drift and reaches
        // past the ends of every curve.
        for (double y = -4.0; y <= 6.0; y += 0.25) {
            const CurveLine expected = linearise(curves[c], y);
            expectSame(finder.at(y), expected, c, y);
            expectSame(finder.at(y, carried), expected, c, y);
            for (std::size_t wrong : {std::size_t{0}, std::size_t{3}, std::size_t{99}})
                expectSame(finder.at(y, wrong), expected, c, y);
        }
    }
}

// Worked: p is -3 * increment 10 * multiplier 2.0 = -60, and y is 2 * 0.5 = 1. The interpolate
// argument and the station pass straight into the result.
TEST(UserSoilCurve, MultipliesPByIncrementAndMultiplierAndYByItsMultiplier) {
    const SoilCurve c = userSoilCurve({4, 2.0, 0.5, {{0, 0}, {2, -3}}}, 10, true);
    EXPECT_EQ(c.station, 4);
    EXPECT_TRUE(c.interpolate);
    EXPECT_EQ(c.points[1].y, 1);
    EXPECT_EQ(c.points[1].p, -60);
}

// Both refusals carry the same message naming station 3, whether there is a single point or two
// points with equal deflection 1.
TEST(UserSoilCurve, RefusesASinglePointOrRepeatedDeflections) {
    for (const UserPyCurve& bad : {UserPyCurve{3, 1, 1, {{0, 0}}}, UserPyCurve{3, 1, 1, {{0, 0}, {1, 1}, {1, 2}}}}) {
        try {
            userSoilCurve(bad, 1, false);
            FAIL() << "accepted";
        } catch (const DataError& e) {
            EXPECT_STREQ(e.what(), "ERROR -- THE P-Y CURVE AT STATION 3 NEEDS AT LEAST TWO POINTS WITH DIFFERENT DEFLECTIONS");
        }
    }
}

// The first expectation shows that 3 * 0.7 evaluates to just under 2.1 in doubles. Station 3 must
// still count as reaching the height 2.1. Stations deeper than the height interpolate and
// shallower ones do not, as 9 and 10 at increment 12 show.
TEST(UserSoilCurve, InterpolatesAtOrBelowTheFreeHeightWhateverTheRoundingOfStationTimesIncrement) {
    EXPECT_LT(3 * 0.7, 2.1);
    EXPECT_TRUE(userCurveInterpolates(3, 0.7, 2.1));
    EXPECT_TRUE(userCurveInterpolates(4, 0.7, 2.1));
    EXPECT_FALSE(userCurveInterpolates(2, 0.7, 2.1));
    EXPECT_TRUE(userCurveInterpolates(10, 12, 120));
    EXPECT_FALSE(userCurveInterpolates(9, 12, 120));
}

// Curves that are straight lines p = c - k y over the deflections used.
SoilCurve line(int station, bool interpolate, double k, double c) {
    // Points at y = -10 and y = 10 cover every deflection used here. With only two points, the
    // curve is always flagged off.
    return curve({{-10, c + 10 * k}, {10, c - 10 * k}}, station, interpolate);
}

// A 10-increment wall with all deflections zero, so each curve is linearised at y = 0 and gives ks
// = k and p0 = c. By default no station is an excavation station (-1).
struct Tables {
    StationArray y{10}, qw{10}, sw{10};
    bool add(const std::vector<SoilCurve>& curves, int excavation = -1) {
        return SoilCurveSpreading(curves).add(y, qw, sw, {excavation});
    }
};

// A non-interpolating curve puts its full ks and p0 on its own station only. The loop covers the
// whole table range, from -3 to 13.
TEST(SoilCurveSpreading, SingleCurveActsAtItsOwnStation) {
    Tables t;
    EXPECT_TRUE(t.add({line(5, false, 100, 7)}));  // a two-point curve is off-curve
    for (int i = -3; i <= 13; ++i) {
        EXPECT_EQ(t.sw[i], i == 5 ? 100 : 0) << i;
        EXPECT_EQ(t.qw[i], i == 5 ? 7 : 0) << i;
    }
}

// Worked: stiffness runs linearly from 100 at station 2 to 300 at station 6, so station 4 gets 200
// and qw 20. Span ends take half: station 2 gets 50, and station 6 gets 150 from each of its two
// spans. The second span is a constant 300 up to the non-interpolating curve at 8, which receives
// only its half, 150.
TEST(SoilCurveSpreading, InterpolatingCurvesShareTheStationsBetweenThemWithHalvesAtTheEnds) {
    Tables t;
    t.add({line(2, true, 100, 10), line(6, true, 300, 30), line(8, false, 300, 30)});
    EXPECT_DOUBLE_EQ(t.sw[2], 50);
    EXPECT_DOUBLE_EQ(t.sw[4], 200);
    EXPECT_DOUBLE_EQ(t.qw[4], 20);
    EXPECT_DOUBLE_EQ(t.sw[6], 300);  // half from each span
    EXPECT_DOUBLE_EQ(t.sw[7], 300);
    EXPECT_DOUBLE_EQ(t.sw[8], 150);
    EXPECT_EQ(t.sw[9], 0);
}

// The span runs from 100 at station 6 to 900 at station 14, but it stops at tip station 10.
// Station 8 gets 100 + 800 * 2 / 8 = 300. Station 10, the new end, gets half of 500. The curve at
// 11 lies beyond the tip and adds nothing.
TEST(SoilCurveSpreading, SpanIsCutBackAtTheTipAndCurvesAtOrBelowItAddNothing) {
    Tables t;
    t.add({line(6, true, 100, 0), line(14, false, 900, 0), line(11, false, 5, 0)});
    EXPECT_DOUBLE_EQ(t.sw[8], 100 + 800 * 2 / 8.0);
    EXPECT_DOUBLE_EQ(t.sw[10], 0.5 * (100 + 800 * 4 / 8.0));
    EXPECT_EQ(t.sw[11], 0);
}

// Station 3 gets 200, the mean of 100 and 300. So the span to station 4 starts from the first
// curve at station 2, not from the stiffness 500 of the repeated one.
TEST(SoilCurveSpreading, RepeatedStationContinuesFromTheEarlierCurve) {
    Tables t;
    t.add({line(2, true, 100, 0), line(2, true, 500, 0), line(4, false, 300, 0)});
    EXPECT_DOUBLE_EQ(t.sw[3], 200);
}

// The excavation station 4 takes the full stiffness 100 but no load. Station 3, as the span's
// start, gets half of 10.
TEST(SoilCurveSpreading, ExcavationStationTakesTheStiffnessButNotTheLoad) {
    Tables t;
    t.add({line(3, true, 100, 10), line(5, false, 100, 10)}, 4);
    EXPECT_EQ(t.sw[4], 100);
    EXPECT_EQ(t.qw[4], 0);
    EXPECT_EQ(t.qw[3], 5);
}

// A curve at station 4 after an interpolating curve at 5 would open a span that ends above its
// start, so add throws.
TEST(SoilCurveSpreading, ShallowerCurveAfterAnInterpolatingOneEndsTheRun) {
    Tables t;
    try {
        t.add({line(5, true, 1, 0), line(4, false, 1, 0)});
        FAIL() << "accepted";
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), "ERROR STOP -- STATIONS NOT IN ORDER");
    }
}

}  // namespace
}  // namespace korvex
