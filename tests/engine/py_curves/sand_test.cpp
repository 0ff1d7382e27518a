/*
 * Checks the sand p-y model through its public calls: the A and B factor lookup, the 17-point
 * branch that makeSand()->branch builds for a CurveSite, the active offset, the equivalent depth,
 * and the errors on undefined input. Each test builds a site with siteAt and then sets phi, gamma
 * and kpy through sandSite. Branch points are read by zero-based index, so pts[15] is point 16.
 * Expected values are worked by hand from the wedge, flow-around and Coulomb formulas for phi 30
 * degrees, gamma 0.04 and b 12, or computed independently with coulombKp and a trapezoid integral.
 */
#include "py_curves/sand_resistance.h"
#include "py_curves/soil_models.h"
#include "py_test_support.h"

#include "core/data_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace korvex::py {
namespace {

using test::ReportSink;
using test::siteAt;

// Degree-to-radian factor with pi taken as 3.1416 rounded to float, so the expected angles here
// use exactly this value rather than full-precision pi.
constexpr double kDegrees = double(3.1416f) / 180.0;

// The default k of 1e6 makes the initial line k x much steeper than the curve; tests that pass a
// small k get the soft layout instead.
CurveSite sandSite(double x, double k = 1.0e6) {
    CurveSite s = siteAt(x);
    s.phi = 30 * kDegrees;
    s.gamma = 0.04;
    s.kpy = k;
    return s;
}

// The sink lives only for this call, so callers cannot check the report text.
BranchPoints branchOf(const CurveSite& s, Side side = Side::Excavation, double offset = 0.0) {
    ReportSink sink;
    return makeSand()->branch(s, side, offset, sink.report());
}

// Ratios 6 and 10 give the same A and B, so the lookup holds its deepest values flat instead of
// extrapolating them.
TEST(SandFactors, LookupByDepthToWidthRatio) {
    struct Case {
        double ratio, a, b;
    };
    const Case cases[] = {{0.25, 2.655, 1.985}, {1.0, 2.11, 1.54}, {3.5, 0.98, 0.62},
                          {6.0, 0.88, 0.50},    {10.0, 0.88, 0.50}};
    for (const Case& c : cases) {
        const SandFactors f = sandFactors(c.ratio);
        EXPECT_NEAR(f.a, c.a, 1e-6) << c.ratio;
        EXPECT_NEAR(f.b, c.b, 1e-6) << c.ratio;
    }
}

TEST(Sand, UltimateResistanceFromWedgeFlowAroundOrCoulomb) {
    // phi = 30 degrees, gamma = 0.04, b = 12: pst = gamma x (1.9117 x + 2.6667 b),
    // psd = 28.745 gamma b x, Kpc(30, 15) = 4.977.
    struct Case {
        const char* name;
        double x, ratio, pu;
    };
    // First case worked through: A at x / b = 1 is 2.11, gamma b = 0.48 and 2.6667 b = 32. Third
    // case: with R = 1 the wall is continuous, so pu = b Kpc gamma x = 12 x 4.977 x 0.04 x 12.
    const Case cases[] = {
        {"wedge near the surface, A at x / b = 1", 12.0, 2.0, 2.11 * 0.48 * (1.9117 * 12 + 32.0)},
        {"flow around at depth, A = 0.88", 240.0, 2.0, 0.88 * 28.745 * 0.48 * 240},
        {"continuous wall: Coulomb passive, A capped at 1", 12.0, 1.0, 12 * 4.977 * 0.04 * 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurveSite s = sandSite(c.x);
        s.ratio = c.ratio;
        const BranchPoints pts = branchOf(s);
        EXPECT_NEAR(pts[15].p, c.pu, 1e-3 * c.pu);  // points 16 and 17 carry pu
        EXPECT_DOUBLE_EQ(pts[16].p, pts[15].p);
        // pu is reached at yu = 3 b / 80 = 0.45 for b = 12.
        EXPECT_NEAR(pts[15].y, 3 * 12 / 80.0, 1e-12);
        EXPECT_EQ(pts[0].p, 0.0);
    }
}

// Coulomb's passive coefficient of a vertical wall behind level ground, wall friction delta.
double coulombKp(double phi, double delta) {
    const double root = std::sqrt(std::sin(phi) * std::sin(phi + delta) / std::cos(delta));
    // For phi 30 and delta 15 degrees this gives about 4.977, the Kpc used in the sand cases
    // above.
    return std::pow(std::cos(phi), 2) / (std::cos(delta) * std::pow(1 - root, 2));
}

// In front of a practically continuous wall (R < 1.1) the passive wedge is
// two-dimensional: no curve of sand or silt resists beyond ps = b Kpc gamma x
// (wall friction phi / 2 in sand, 10 degrees in silt), on either side, near
// the surface where the single-pile factor A reaches 2.83 as well as deep down
// where it is below 1. The sand curve keeps its shape: pm / pu = B / A.
TEST(ContinuousWall, UltimateResistanceNeverExceedsTheTwoDimensionalPassiveResistance) {
    struct Model {
        const char* name;
        std::unique_ptr<SoilModel> (*make)();
        double delta;
    };
    const double phi = 30 * kDegrees;
    // The silt delta is 10 degrees, written as its radian value in single precision.
    for (const Model& m : {Model{"sand", makeSand, phi / 2}, Model{"silt", makeSilt, double(0.1745333f)}}) {
        for (double ratio : {1.0, 1.09}) {
            for (double x : {0.1, 6.0, 12.0, 30.0, 60.0, 120.0, 240.0}) {
                for (Side side : {Side::Excavation, Side::Backfill}) {
                    CurveSite s = sandSite(x);
                    s.ratio = ratio;
                    ReportSink sink;
                    const BranchPoints pts = m.make()->branch(s, side, 0.0, sink.report());
                    // branchDepth gives the depth at which each side's resistance is taken, so the
                    // passive bound uses xb rather than s.x.
                    const double xb = s.branchDepth(side);
                    const double ps = s.b * coulombKp(phi, m.delta) * s.gamma * xb;
                    const double pu = pts[16].p;
                    const std::string where = std::string(m.name) + " x_b " + std::to_string(xb);
                    EXPECT_LE(pu, ps * (1 + 1e-9)) << where;
                    // pu is min(A, 1) times ps. Deep down, where A < 1, the single-pile value is
                    // below the wall value; near the surface A is capped at 1.
                    EXPECT_NEAR(pu, std::min(sandFactors(xb / s.b).a, 1.0) * ps, 1e-6 * ps) << where;
                    // Only the sand curve is checked for the B / A shape, because silt builds its
                    // pm as 1.5 ps.
                    if (m.make != makeSand) continue;
                    const SandFactors single = sandFactors(xb / s.b);
                    EXPECT_NEAR(pts[12].p / pu, single.b / single.a, 1e-9) << where;
                }
            }
        }
    }
}

TEST(Sand, StiffInitialLineStartsTheCurve) {
    const CurveSite s = sandSite(12.0);
    const BranchPoints pts = branchOf(s);
    // With k = 1e6 and x = 12, kx is 1.2e7, far steeper than the parabola, so the line meets it at
    // yk well before ym.
    const double kx = 1.0e6 * 12.0;
    EXPECT_LT(pts[2].y, pts[12].y / 5);  // ya = yk, below ym / 5
    EXPECT_DOUBLE_EQ(pts[1].p, kx * pts[1].y);
    EXPECT_NEAR(pts[2].p, kx * pts[2].y, 1e-9 * pts[2].p);
    // ym = b / 60 = 0.2 for b = 12.
    EXPECT_NEAR(pts[12].y, 12 / 60.0, 1e-12);
}

TEST(Sand, SoftInitialLineRunsStraightToTheUltimateResistance) {
    const double k = 1.0, x = 12.0;
    // With k = 1 the line k x y stays below the whole curve, so points 2 to 16 all lie on it and
    // pu is reached only at y = pu / (k x).
    const BranchPoints pts = branchOf(sandSite(x, k));
    const double pu = 2.11 * 0.48 * (1.9117 * 12 + 32.0);
    EXPECT_NEAR(pts[15].y, pu / (k * x), 1e-3 * pts[15].y);
    for (int i = 1; i < 16; ++i) EXPECT_NEAR(pts[i].p, k * x * pts[i].y, 1e-9 * pu) << "point " << i + 1;
    EXPECT_NEAR(pts[16].p, pu, 1e-3 * pu);
}

TEST(Sand, OffsetIsTheGreaterOfEarthLoadAndActivePressure) {
    CurveSite s = sandSite(12.0);
    s.earthLoad = 100.0;
    s.excavationOverburden = 30.0;
    const auto sand = makeSand();
    // Ka is 1/3 for phi 30, so Ka times overburden times b = 30 x 12 / 3 = 120, which beats 100 /
    // R = 50. Then 1000 / R = 500 wins, and with both inputs zero the offset is zero.
    EXPECT_NEAR(sand->activeOffset(s), 30.0 * 12 / 3, 1e-3);  // Ka = 1/3
    s.earthLoad = 1000.0;
    EXPECT_DOUBLE_EQ(sand->activeOffset(s), 500.0);  // w / R
    s.earthLoad = 0;
    s.excavationOverburden = 0;
    EXPECT_EQ(sand->activeOffset(s), 0.0);
}

TEST(Sand, EquivalentDepthReachesTheResistanceOfTheLayersAbove) {
    const CurveSite s = sandSite(0.1);
    const FrictionAngles f(s.phi, double(3.1416f));
    // Both test depths, 0.3 and 0.8 of xr from wedgeTerms, lie in the range where the integrand
    // uses the wedge resistance alone.
    const double xr = wedgeTerms(f, s.b).xr;
    for (double h : {0.3 * xr, 0.8 * xr}) {
        // Independent integral of A pst by fine trapezoids.
        double resistance = 0;
        // 20000 trapezoids over [0, h]; equivalentDepth must invert this total to h within 2
        // percent.
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            const double x0 = h * i / n, x1 = h * (i + 1) / n;
            const auto r = [&](double x) { return sandFactors(x / s.b).a * wedgeResistance(f, s.gamma, s.b, x); };
            resistance += (r(x0) + r(x1)) / 2 * (x1 - x0);
        }
        EXPECT_NEAR(makeSand()->equivalentDepth(s, resistance), h, 0.02 * h);
    }
}

TEST(Sand, UndefinedInputEndsTheRun) {
    CurveSite noFriction = sandSite(12.0);
    noFriction.phi = 0;
    // phi = 0, k = 0, and equivalentDepth with phi = 0 each throw DataError instead of returning a
    // result.
    EXPECT_THROW(branchOf(noFriction), DataError);
    EXPECT_THROW(branchOf(sandSite(12.0, 0.0)), DataError);
    EXPECT_THROW(makeSand()->equivalentDepth(noFriction, 100.0), DataError);
}

}  // namespace
}  // namespace korvex::py
