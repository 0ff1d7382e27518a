/*
 * Implements the frictional-soil formulas shared by sand and silt: earth-pressure coefficients
 * from the friction angle, the wedge and flow-around ultimate resistances, the Coulomb passive
 * coefficient, the tabulated factors A and B, the stepped equivalent-depth search and the
 * four-part deflection grid. Every function is stateless, and the table constants are built with
 * nearestFloat from float literals.
 */
#include "py_curves/sand_resistance.h"

#include "core/single_precision.h"
#include "py_curves/piecewise_table.h"

#include <cmath>

namespace korvex::py {
namespace {

// k0 is fixed at 0.4 whatever the friction angle.
constexpr double kAtRest = nearestFloat(0.4f);
// A and B are tabulated against the depth-to-width ratio x / b; A falls from 2.83 at ratio 0 to
// 0.88 from ratio 5 on.
constexpr std::array<double, 10> kRatios{0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
constexpr std::array<double, 10> kFactorA{
    nearestFloat(2.83f), nearestFloat(2.48f), nearestFloat(2.11f), nearestFloat(1.76f), nearestFloat(1.48f),
    nearestFloat(1.23f), nearestFloat(1.06f), nearestFloat(0.90f), nearestFloat(0.88f), nearestFloat(0.88f)};
constexpr std::array<double, 10> kFactorB{
    nearestFloat(2.14f), nearestFloat(1.83f), nearestFloat(1.54f), nearestFloat(1.27f), nearestFloat(1.05f),
    nearestFloat(0.86f), nearestFloat(0.71f), nearestFloat(0.53f), nearestFloat(0.50f), nearestFloat(0.50f)};

double squared(double v) { return v * v; }

}  // namespace

// For example, phi = 30 degrees gives alpha 15 degrees, beta 60 degrees, ka 1/3 and kp 3.
FrictionAngles::FrictionAngles(double angle, double pi)
    : phi(angle),
      alpha(angle / 2.0),
      beta(pi / 4.0 + angle / 2.0),
      k0(kAtRest),
      ka(squared(std::tan(pi / 4.0 - angle / 2.0))),
      kp(squared(std::tan(pi / 4.0 + angle / 2.0))) {}

double wedgeResistance(const FrictionAngles& f, double gamma, double b, double xm) {
    const double tanBeta = std::tan(f.beta);
    const double tanBetaPhi = std::tan(f.beta - f.phi);
    const double tanPhi = std::tan(f.phi);
    const double tanAlpha = std::tan(f.alpha);
    const double sinBeta = std::sin(f.beta);
    return gamma * xm *
           (f.k0 * xm * tanPhi * sinBeta / (tanBetaPhi * std::cos(f.alpha)) +
            tanBeta / tanBetaPhi * (b + xm * tanBeta * tanAlpha) +
            f.k0 * xm * tanBeta * (tanPhi * sinBeta - tanAlpha) - f.ka * b);
}

double flowAroundResistance(const FrictionAngles& f, double gamma, double b, double xm) {
    const double tanBeta = std::tan(f.beta);
    return f.ka * b * gamma * xm * (std::pow(tanBeta, 8) - 1.0) +
           f.k0 * b * gamma * xm * std::tan(f.phi) * std::pow(tanBeta, 4);
}

double coulombPassiveCoefficient(double phi, double delta) {
    const double root = std::sqrt(std::sin(phi) * std::sin(phi + delta) / std::cos(delta));
    return squared(std::cos(phi)) / (std::cos(delta) * squared(1.0 - root));
}

SandFactors sandFactors(double ratio) {
    return {piecewiseLinear(kRatios, kFactorA, ratio), piecewiseLinear(kRatios, kFactorB, ratio)};
}

SandFactors continuousWallFactors(SandFactors single) {
    // For example, A 2.83 and B 2.14 become 1 and about 0.756; an A of 1 or less is left
    // unchanged.
    if (single.a <= 1.0) return single;
    return {1.0, single.b / single.a};
}

WedgeTerms wedgeTerms(const FrictionAngles& f, double b) {
    const double tanBeta = std::tan(f.beta);
    const double tanPhi = std::tan(f.phi);
    const double tanAlpha = std::tan(f.alpha);
    WedgeTerms t{};
    t.d = f.kp - f.ka;
    t.c1 = tanBeta * (f.k0 * (tanPhi * std::sin(f.beta) * (1.0 + 1.0 / std::cos(f.alpha)) - tanAlpha) +
                      f.kp * tanAlpha);
    t.e = squared(f.kp) * (f.kp + f.k0 * tanPhi) - f.ka;
    // xr comes from setting gamma (C1 x + D b) x equal to gamma b E x, which gives x = (E - D) b /
    // C1.
    t.xr = (t.e - t.d) * b / t.c1;
    return t;
}

double steppedEquivalentDepth(int steps, double xr, double resistance, const std::function<double(double)>& rate,
                              double beyondRate) {
    const double dx = xr / steps;
    double accumulated = 0.0;
    for (int i = 1; i <= steps; ++i) {
        const double x = i * dx;
        const double before = accumulated;
        accumulated += rate(x) * dx;
        // The first step whose running total exceeds the target is interpolated linearly between
        // its start and end; a total that only equals the target does not stop the search.
        if (accumulated > resistance) return x - (accumulated - resistance) * dx / (accumulated - before);
    }
    // If the target is not reached by xr, the remaining resistance is covered at the constant
    // beyondRate.
    return xr + (resistance - accumulated) / beyondRate;
}

std::array<double, 17> fourPartDeflections(double ya, double ym, double yu) {
    std::array<double, 17> y{};
    y[1] = ya / 2.0;
    y[2] = ya;
    // Indices 3 to 11 step from ya toward ym in tenths, so y[0] stays at zero; for example, ya
    // 0.002 and ym 0.02 give y[3] = 0.0038.
    for (int k = 4; k <= 12; ++k) y[static_cast<size_t>(k - 1)] = ya + (ym - ya) * (k - 3) / 10.0;
    y[12] = ym;
    y[13] = (2.0 * ym + yu) / 3.0;
    y[14] = (ym + 2.0 * yu) / 3.0;
    y[15] = yu;
    y[16] = nearestFloat(1.2f) * yu;
    return y;
}

}  // namespace korvex::py
