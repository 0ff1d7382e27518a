// The embedment check against closed forms for a wall in one dry soil, where
// the integrals of the triangular pressures are exact:
//  * fixed earth, moments about the point O at depth o: F = Kp (o - H)^3 / (Ka o^3);
//  * free earth about a tieback at depth a with the tip at depth t:
//    F = Kp (t - H)^2 (2t + H - 3a) / (Ka t^2 (2t - 3a)).
// Tolerances of 0.5 % stand far below any error of the method.
#include "design/limit_equilibrium.h"

#include "earth_pressure/earth_pressure_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvex::design {
namespace {

using test::wallProblem;

constexpr double kDeg = 3.14159265358979 / 180.0;

double rankineRatio(double phi) {  // Kp / Ka
    return std::pow(std::tan((45 + phi / 2) * kDeg), 4);
}

// SI wall of height h in dry sand, ni increments of dx.
ProblemInput sandWall(double h, int ni, double dx, double phi = 32) {
    return wallProblem(2, 2, h, ni, dx, {{4, 100, 18, 0, phi}});
}

TEST(LimitEquilibrium, FixedEarthFactorAndEmbedmentsAgainstTheClosedForm) {
    const double h = 4, phi = 32, ratio = rankineRatio(phi);
    const ProblemInput input = sandWall(h, 100, 0.07);  // 3 m of embedment
    const EmbedmentCheck c = checkEmbedment(LateralPressure(input, {}), input.wall.length(), std::nullopt, 1.5);
    const double o = h + 3.0 / 1.2;
    EXPECT_EQ(c.method, SupportMethod::FixedEarth);
    EXPECT_NEAR(c.pivot, o, 1e-6);
    ASSERT_TRUE(c.factor);
    EXPECT_NEAR(*c.factor, ratio * std::pow((o - h) / o, 3), 0.005 * *c.factor);
    // F = f at o = H / (1 - (f / ratio)^(1/3)); D = 1.2 (o - H).
    for (const auto& [f, found] : {std::pair{1.0, c.embedmentForUnity}, std::pair{1.5, c.embedmentForTarget}}) {
        const double d = 1.2 * (h / (1 - std::cbrt(f / ratio)) - h);
        ASSERT_TRUE(found) << f;
        EXPECT_NEAR(*found, d, 0.005 * d) << f;
    }
}

TEST(LimitEquilibrium, FreeEarthAboutTheUpperTiebackAgainstTheClosedForm) {
    const double h = 8, a = 1.5, ratio = rankineRatio(32);
    const ProblemInput input = sandWall(h, 120, 0.1);  // tip at 12 m
    const double t = input.wall.length();
    const EmbedmentCheck c = checkEmbedment(LateralPressure(input, {}), t, a, 1.5);
    EXPECT_EQ(c.method, SupportMethod::FreeEarth);
    ASSERT_TRUE(c.factor);
    const double expected = ratio * (t - h) * (t - h) * (2 * t + h - 3 * a) / (t * t * (2 * t - 3 * a));
    EXPECT_NEAR(*c.factor, expected, 0.005 * expected);
    // At the embedment found for F = 1 the closed form gives 1.
    ASSERT_TRUE(c.embedmentForUnity);
    const double tu = h + *c.embedmentForUnity;
    EXPECT_NEAR(ratio * (tu - h) * (tu - h) * (2 * tu + h - 3 * a) / (tu * tu * (2 * tu - 3 * a)), 1.0, 0.005);
    EXPECT_GT(*c.embedmentForTarget, *c.embedmentForUnity);
}

TEST(LimitEquilibrium, SoftClayWhoseNetResistanceIsNegativeIsNotStableAtAnyEmbedment) {
    // gamma H = 126 kPa against 4 cu = 120 kPa: the clay below the excavation
    // gives less than the active pressure behind the wall at every depth.
    ProblemInput input = wallProblem(2, 2, 7, 140, 0.1, {{1, 30, 18, 30, 0}});
    const EmbedmentCheck c = checkEmbedment(LateralPressure(input, {}), input.wall.length(), 1.0, 1.5);
    ASSERT_TRUE(c.factor);
    EXPECT_LT(*c.factor, 1.0);
    EXPECT_FALSE(c.stable());
    EXPECT_FALSE(c.embedmentForUnity);
    EXPECT_DOUBLE_EQ(c.searchDepth, 70.0);
}

TEST(LimitEquilibrium, CoulombCoefficientsOfTheTextbookTable) {
    DesignData coulomb;
    coulomb.theory = PressureTheory::Coulomb;
    // phi 30, delta 15: Ka 0.301, Kp 4.977 (vertical wall, level ground).
    const EarthPressureCoefficients k = limitCoefficients(30, 0, coulomb);
    EXPECT_NEAR(k.ka, 0.3014, 0.0005);
    EXPECT_NEAR(k.kp, 4.977, 0.005);
    // Without wall friction Coulomb is Rankine.
    coulomb.wallFrictionRatio = 0;
    const EarthPressureCoefficients r = limitCoefficients(30, 0, coulomb);
    EXPECT_NEAR(r.ka, 1.0 / 3, 1e-4);
    EXPECT_NEAR(r.kp, 3.0, 1e-3);
}

TEST(LimitEquilibrium, WaterOnBothFacesIsNotFactored) {
    // Water at the surface behind the wall and at the excavation level in
    // front of it: the soil takes its submerged weight, and the water
    // pressures of both faces load the wall at their full value, not
    // divided by F with the passive resistance.
    const double h = 4, ratio = rankineRatio(32);
    ProblemInput input = sandWall(h, 100, 0.07);
    input.soil.earth.backfillWaterDepth = 0;
    input.soil.earth.excavationWaterDepth = h;
    const EmbedmentCheck c = checkEmbedment(LateralPressure(input, {}), input.wall.length(), std::nullopt, 1.5);
    const double o = h + 3.0 / 1.2;
    // Active: Ka gamma' z + gamma_w z on the wall; passive Kp gamma' (z - H) + gamma_w (z - H).
    const double gs = 18 - 9.81, gw = 9.81;
    const double ka = std::pow(std::tan((45 - 16) * kDeg), 2), kp = ka * ratio;
    const double active = (ka * gs + gw) * o * o * o / 6 - gw * std::pow(o - h, 3) / 6;
    const double passive = kp * gs * std::pow(o - h, 3) / 6;
    ASSERT_TRUE(c.factor);
    EXPECT_NEAR(*c.factor, passive / active, 0.005 * passive / active);
}

}  // namespace
}  // namespace korvex::design
