/*
 * Checks a wall's embedment by limit equilibrium. PressureMoments tabulates running integrals of
 * force and first moment for LateralPressure's active and passive pressures on a uniform grid, so
 * a moment about any depth down to any depth costs one linear interpolation. checkEmbedment
 * chooses free-earth moments about the upper tieback or fixed-earth moments about point O, then
 * takes the factor at the actual embedment. It then calls embedmentFor twice, which walks the same
 * grid to find the embedments for factor 1 and for the target.
 */
#include "design/limit_equilibrium.h"

#include "core/single_precision.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace korvex::design {
namespace {

// Each of the four integral tables holds kGridSteps + 1 values.
constexpr int kGridSteps = 20000;
// The embedment a factor needs is searched down to this many free heights below the excavation.
constexpr double kSearchHeights = 10;
// Simplified fixed-earth method: the embedment is the depth of the point of rotation plus 20 %.
constexpr double kFixedEarthIncrease = nearestFloat(1.2f);

// Moments of the active pressure (overturning) and of the passive resistance
// (restoring) at an embedment d, both positive in the sense they act.
struct Balance {
    double overturning = 0;
    double restoring = 0;
};

using BalanceAt = std::function<Balance(double d)>;

// Smallest embedment at which the restoring moment divided by `factor` reaches
// the overturning one, between grid embedments by straight-line interpolation.
std::optional<double> embedmentFor(const BalanceAt& balance, double factor, double step, double search) {
    auto surplus = [&](double d) {
        const Balance b = balance(d);
        return b.restoring / factor - b.overturning;
    };
    double previous = surplus(0);
    // Already in balance with no embedment.
    if (previous >= 0) return 0.0;
    // The half-step margin lets the last grid point at the search depth count despite rounding in
    // the running sum.
    for (double d = step; d <= search + 0.5 * step; d += step) {
        const double now = surplus(d);
        // Interpolates between a negative and a non-negative surplus: with step 0.1, previous -2
        // and now 2 at d = 1.0, the result is 0.95.
        if (now >= 0) return d - step * now / (now - previous);
        previous = now;
    }
    return std::nullopt;
}

}  // namespace

// `bottom` must be positive; moment() divides by the step.
PressureMoments::PressureMoments(const LateralPressure& pressure, double bottom) : step_(bottom / kGridSteps) {
    for (Integrals* i : {&active_, &passive_}) {
        i->force.assign(kGridSteps + 1, 0.0);
        i->firstMoment.assign(kGridSteps + 1, 0.0);
    }
    double pa0 = pressure.active(0), pp0 = pressure.passive(0);
    for (int k = 1; k <= kGridSteps; ++k) {
        const double z0 = (k - 1) * step_, z1 = k * step_;
        const double pa1 = pressure.active(z1), pp1 = pressure.passive(z1);
        auto add = [&](Integrals& i, double p0, double p1) {
            // Trapezoidal rule for the integral of p and of p z over each grid interval.
            i.force[k] = i.force[k - 1] + 0.5 * (p0 + p1) * step_;
            i.firstMoment[k] = i.firstMoment[k - 1] + 0.5 * (p0 * z0 + p1 * z1) * step_;
        };
        add(active_, pa0, pa1);
        add(passive_, pp0, pp1);
        pa0 = pa1;
        pp0 = pp1;
    }
}

double PressureMoments::moment(const Integrals& i, double to, double about) const {
    // A depth past the table is clamped to its bottom. Capping k at kGridSteps - 1 keeps k + 1 in
    // range, with w = 1 at the very bottom.
    const double at = std::clamp(to / step_, 0.0, static_cast<double>(kGridSteps));
    const int k = std::min(static_cast<int>(at), kGridSteps - 1);
    const double w = at - k;
    const double force = i.force[k] + w * (i.force[k + 1] - i.force[k]);
    const double first = i.firstMoment[k] + w * (i.firstMoment[k + 1] - i.firstMoment[k]);
    // The integral of p (z - about) equals the first moment minus `about` times the force.
    return first - about * force;
}

double PressureMoments::active(double to, double about) const { return moment(active_, to, about); }
double PressureMoments::passive(double to, double about) const { return moment(passive_, to, about); }

EmbedmentCheck checkEmbedment(const LateralPressure& pressure, double wallLength, std::optional<double> upperTieback,
                              double targetFactor) {
    const double h = pressure.freeHeight();
    EmbedmentCheck check;
    check.searchDepth = kSearchHeights * h;
    check.embedment = wallLength - h;
    // The table reaches below the excavation by the deeper of the search depth and the actual
    // embedment.
    const PressureMoments moments(pressure, h + std::max(check.searchDepth, check.embedment));
    BalanceAt balance;
    if (upperTieback) {
        check.method = SupportMethod::FreeEarth;
        check.pivot = *upperTieback;
        const double a = *upperTieback;
        // Moments about the tieback depth a, of active pressure down to the tip h + d and of
        // passive resistance below the excavation.
        balance = [&moments, h, a](double d) {
            return Balance{moments.active(h + d, a), moments.passive(h + d, a)};
        };
    } else {
        check.method = SupportMethod::FixedEarth;
        // O lies D / 1.2 below the excavation: h 5 and D 6 put O at depth 10.
        check.pivot = h + check.embedment / kFixedEarthIncrease;
        balance = [&moments, h](double d) {
            const double o = h + d / kFixedEarthIncrease;
            // Only the pressure above O counts, and the negation turns its moment about O into
            // positive overturning and restoring values.
            return Balance{-moments.active(o, o), -moments.passive(o, o)};
        };
    }
    const Balance actual = balance(check.embedment);
    // With no overturning moment the factor stays empty, which stable() treats as stable.
    if (actual.overturning > 0) check.factor = actual.restoring / actual.overturning;
    // This matches the step PressureMoments uses, so the search visits the table's own grid
    // depths.
    const double step = (h + std::max(check.searchDepth, check.embedment)) / kGridSteps;
    check.embedmentForUnity = embedmentFor(balance, 1.0, step, check.searchDepth);
    check.embedmentForTarget = embedmentFor(balance, targetFactor, step, check.searchDepth);
    return check;
}

}  // namespace korvex::design
