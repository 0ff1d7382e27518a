/*
 * Checks the surcharge pressure of point, line and strip loads in two ways. The single-load
 * formula functions are compared with hand calculations written out below. SurchargePressure,
 * built from a load list, a free height and a wall length (or from a ProblemInput), is checked as
 * a staircase: at(z) returns the summed pressure at the grid depth strictly above z, on a grid of
 * wall length / 200. The staircase must match surchargePressureDirect bit for bit, and a zero or
 * negative free height or a zero wall length raises a DataError.
 */
#include "earth_pressure/surcharge_pressure.h"

#include "core/data_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace korvex {
namespace {

using shared::SurchargeType;
using enum SurchargeType;

// The value of pi used by every expected value below, so the 2/pi and 4/pi factors are formed from
// this rounded number.
constexpr double kPi = 3.1416;

// One formula case: the load, the geometry and the hand-calculated pressure.
struct FormulaCase {
    const char* name;
    SurchargeLoad load;
    double h;
    double z;
    SurchargeConstants constants;
    double expected;
};

// Point load with m up to 0.4: 0.28 q n^2 / (H^2 (0.16 + n^2)^3), with n = z / H. For q 100, H 10
// and n 0.5 the denominator is 100 x 0.41^3 = 6.8921, which gives 7 / 6.8921 = 1.0157.
double pointNear(double q, double h, double n) { return 0.28 * q * n * n / (h * h * std::pow(0.16 + n * n, 3)); }
// Point load with m beyond 0.4, where m = x / H: 1.77 q m^2 n^2 / (H^2 (m^2 + n^2)^3).
double pointFar(double q, double h, double m, double n) {
    return 1.77 * q * m * m * n * n / (h * h * std::pow(m * m + n * n, 3));
}
// t1 and t2 are the angles from depth z to the strip's near and far edges at x -/+ b/2, and beta
// is the angle the strip subtends. The factor is passed in so that one helper serves both the 2/pi
// and the 0.6366 constants.
double strip(double factor, double q, double x, double b, double z) {
    const double t1 = std::atan((x - b / 2) / z), t2 = std::atan((x + b / 2) / z);
    const double beta = t2 - t1;
    return factor * q * (beta - std::sin(beta) * std::cos(t1 + t2));
}

TEST(SurchargeFormulas, MatchHandCalculations) {
    using C = SurchargeConstants;
    // With H 10, x 4.0 gives m = 0.4 exactly and z 5 gives n = 0.5. The line cases use n = 0.4:
    // the near formula is 0.203 q n / (H (0.16 + n^2)^2), and the far one (m^2 = 0.36) is 4/pi q
    // m^2 n / (H (m^2 + n^2)^2), with 4/pi replaced by 1.273 under LayerResultant. Type 7 falls
    // back to the point formula.
    const std::vector<FormulaCase> cases = {
        // A point load at m = 0.4 H takes the first column, just beyond it the second.
        {"point at m = 0.4", {Point, 100, 4.0, 0}, 10, 5, C::Pressure, pointNear(100, 10, 0.5)},
        {"point just beyond m = 0.4", {Point, 100, 4.001, 0}, 10, 5, C::Pressure, pointFar(100, 10, 0.4001, 0.5)},
        {"point far", {Point, 100, 8.0, 0}, 10, 3, C::Pressure, pointFar(100, 10, 0.8, 0.3)},
        {"unknown type is a point load", {SurchargeType{7}, 100, 8.0, 0}, 10, 3, C::Pressure,
         pointFar(100, 10, 0.8, 0.3)},
        {"line near", {Line, 50, 2.0, 0}, 10, 4, C::Pressure, 0.203 * 50 * 0.4 / (10 * std::pow(0.16 + 0.16, 2))},
        {"line far", {Line, 50, 6.0, 0}, 10, 4, C::Pressure,
         4 / kPi * 50 * 0.36 * 0.4 / (10 * std::pow(0.36 + 0.16, 2))},
        {"line far, resultant constant", {Line, 50, 6.0, 0}, 10, 4, C::LayerResultant,
         1.273 * 50 * 0.36 * 0.4 / (10 * std::pow(0.36 + 0.16, 2))},
        {"line near, resultant constant unchanged", {Line, 50, 2.0, 0}, 10, 4, C::LayerResultant,
         0.203 * 50 * 0.4 / (10 * std::pow(0.16 + 0.16, 2))},
        {"strip", {Strip, 20, 5.0, 2.0}, 10, 5, C::Pressure, strip(2 / kPi, 20, 5, 2, 5)},
        {"strip straddling the wall", {Strip, 20, 0.5, 2.0}, 10, 3, C::Pressure, strip(2 / kPi, 20, 0.5, 2, 3)},
        {"strip, resultant constant", {Strip, 20, 5.0, 2.0}, 10, 5, C::LayerResultant, strip(0.6366, 20, 5, 2, 5)},
        {"strip of zero width", {Strip, 20, 5.0, 0.0}, 10, 5, C::Pressure, 0.0},
    };
    for (const FormulaCase& c : cases) {
        double got = 0;
        // Point loads and unknown types go through surchargeLoadPressure, which takes no
        // constants, so the constants field of those cases is not used. stripLoadPressure takes
        // the width and depth but not H.
        switch (c.load.type) {
        case Line:
            got = lineLoadPressure(c.load.magnitude, c.load.x, c.h, c.z, c.constants);
            break;
        case Strip:
            got = stripLoadPressure(c.load.magnitude, c.load.x, c.load.width, c.z, c.constants);
            break;
        default:
            got = surchargeLoadPressure(c.load, c.h, c.z);
        }
        // The absolute 1e-12 keeps the zero-width strip, whose expected value is 0, from needing
        // an exact zero.
        EXPECT_NEAR(got, c.expected, 1e-6 * std::fabs(c.expected) + 1e-12) << c.name;
    }
    // The strip's share 2 Q / 3.1416 is formed in that order.
    const double pi = static_cast<double>(3.1416f);
    const double t1 = std::atan(4.0 / 5), t2 = std::atan(6.0 / 5);
    EXPECT_EQ(stripLoadPressure(20, 5, 2, 5), 2 * 20.0 / pi * ((t2 - t1) - std::sin(t2 - t1) * std::cos(t1 + t2)));
    // The straddling strip has t1 < 0 and the columns at m = 0.4 really differ.
    EXPECT_LT(std::atan((0.5 - 1.0) / 3.0), 0.0);
    // The columns give 1.0157 and 1.0273 at n 0.5, a gap of 0.0116. Picking the wrong column at m
    // = 0.4 would therefore fail the 1e-6 relative check above.
    EXPECT_GT(std::fabs(pointNear(100, 10, 0.5) - pointFar(100, 10, 0.4, 0.5)), 0.01);
}

// Wall length 200 / 200 gives a grid step of 1. A depth exactly on a grid depth takes the one
// above it, so z 1.0 gives 0 and z 200 gives the value at 199. Below the wall the last grid depth,
// 200, holds.
TEST(SurchargeStaircase, TakesTheGridDepthJustAbove) {
    const std::vector<SurchargeLoad> loads = {{Point, 100, 40, 0}};
    const double h = 100, lw = 200;  // grid step 1
    const SurchargePressure sigma(loads, h, lw);
    // Evaluates the formula directly at a grid depth, which is the value the staircase must hold
    // there.
    auto at = [&](double zj) { return surchargeLoadPressure(loads[0], h, zj); };
    struct Case {
        double z, expected;
    };
    const std::vector<Case> cases = {
        {0.0, 0.0},          // nothing above the top
        {0.5, 0.0},          // above the first grid depth
        {1.0, 0.0},          // at the first grid depth: it does not lie strictly above
        {1.0001, at(1.0)},   // just below it
        {57.3, at(57.0)},    // between grid depths: the one above
        {58.0, at(57.0)},
        {200.0, at(199.0)},  // at the wall length
        {250.0, at(200.0)},  // below the wall: the last grid depth
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(sigma.at(c.z), c.expected) << "z = " << c.z;
}

TEST(SurchargeStaircase, EmptyListGivesZeroWithoutNeedingGeometry) {
    // A free height and wall length of zero raise an error once there are loads, but not with an
    // empty list, which gives zero at every depth.
    const SurchargePressure sigma(std::vector<SurchargeLoad>{}, 0.0, 0.0);
    for (double z : {0.0, 1.0, 50.0, 1e6}) EXPECT_EQ(sigma.at(z), 0.0);
    EXPECT_EQ(surchargePressureDirect({}, 0.0, 0.0, 10.0), 0.0);
}

// The loads superpose: the combined staircase at the off-grid depth 77.7 equals the sum of three
// single-load staircases.
TEST(SurchargeStaircase, LoadsOfDifferentTypesAdd) {
    const SurchargeLoad point{Point, 100, 40, 0}, line{Line, 30, 10, 0}, stripLoad{Strip, 5, 60, 20};
    const double h = 100, lw = 160;
    const SurchargePressure all({point, line, stripLoad}, h, lw);
    double sum = 0;
    for (const SurchargeLoad& l : {point, line, stripLoad}) sum += SurchargePressure({l}, h, lw).at(77.7);
    EXPECT_NEAR(all.at(77.7), sum, 1e-12 * sum);
    // A zero sum would make the relative tolerance above zero, so the sum is required to be
    // positive.
    EXPECT_GT(sum, 0.0);
}

// The cached staircase is the same function as the long evaluation, to the last bit.
TEST(SurchargeStaircase, CacheEqualsDirectEvaluation) {
    struct Case {
        const char* name;
        std::vector<SurchargeLoad> loads;
        double h, lw;
    };
    const std::vector<Case> cases = {
        {"English, three types",
         {{Point, 5000, 48, 0}, {Line, 300, 30, 0}, {Strip, 2.5, 90, 36}, {SurchargeType{9}, 800, 20, 0}}, 120, 360},
        {"SI, strip over the wall line", {{Strip, 20, 0.5, 2.0}, {Point, 50, 1.2, 0}}, 3.0, 7.3},
        {"single point load at m = 0.4", {{Point, 1000, 40, 0}}, 100, 217},
    };
    for (const Case& c : cases) {
        const SurchargePressure cached(c.loads, c.h, c.lw);
        const double dz = c.lw / 200;
        // These depths cover above the top, the top itself, the first step, the wall length and
        // beyond it.
        std::vector<double> depths = {-1.0, 0.0, dz, c.lw, c.lw + 1, 2 * c.lw};
        // Dividing by 997 rather than 200 keeps most of these depths off the grid.
        for (int i = 0; i <= 1000; ++i) depths.push_back(c.lw * i / 997.0);  // off-grid depths
        for (int j = 1; j <= 200; ++j) {
            depths.push_back(j * dz);  // on the grid
            // Neighbours one ulp either side of each grid depth, where the strictly-above rule
            // switches to the next step.
            depths.push_back(std::nextafter(j * dz, 1e300));
            depths.push_back(std::nextafter(j * dz, -1e300));
        }
        for (double z : depths)
            ASSERT_EQ(cached.at(z), surchargePressureDirect(c.loads, c.h, c.lw, z)) << c.name << ", z = " << z;
    }
}

// The wall length comes from ni x dx = 40 x 0.1 = 4.0, and the free height from
// soil.earth.freeHeight (2.0), not from the wall.
TEST(SurchargeStaircase, FromProblemUsesEarthFreeHeightAndWallLength) {
    ProblemInput p;
    p.wall.ni = 40;
    p.wall.dx = 0.1;
    p.soil.earth.freeHeight = 2.0;
    p.soil.surcharges = {{Line, 10, 1.0, 0}};
    const SurchargePressure sigma(p);
    EXPECT_EQ(sigma.at(1.234), surchargePressureDirect(p.soil.surcharges, 2.0, 4.0, 1.234));
}

TEST(SurchargeStaircase, ZeroFreeHeightOrWallLengthIsADataError) {
    const std::vector<SurchargeLoad> loads = {{Point, 100, 4, 0}};
    EXPECT_THROW(SurchargePressure(loads, 0.0, 100.0), DataError);
    EXPECT_THROW(SurchargePressure(loads, -5.0, 100.0), DataError);
    EXPECT_THROW(SurchargePressure(loads, 50.0, 0.0), DataError);
    EXPECT_THROW(surchargePressureDirect(loads, 0.0, 100.0, 10.0), DataError);
    // The message must name the free height as the offending value.
    try {
        SurchargePressure(loads, 0.0, 100.0);
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("FREE HEIGHT"), std::string::npos);
    }
}

}  // namespace
}  // namespace korvex
