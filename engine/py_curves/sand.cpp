// Sand: initial straight line k x y, parabola, straight segment and plateau
// between the characteristic deflections b/60 and 3b/80, the ultimate
// resistance A ps from the wedge and flow-around resistances (the Coulomb
// passive resistance for a practically continuous wall).
#include "py_curves/py_constants.h"
#include "py_curves/sand_resistance.h"
#include "py_curves/soil_models.h"

#include <algorithm>
#include <cmath>

namespace korvex::py {
namespace {

// Active offsets below this floor count as zero.
constexpr double kOffsetFloor = nearestFloat(1.0E-5f);
// Sets the resistance rate below xr at 0.88, the value the A table holds from ratio 5 on.
constexpr double kDeepFactorA = nearestFloat(0.88f);
// Sand integrates the equivalent depth in 100 steps up to xr.
constexpr int kEquivalentDepthSteps = 100;

// Phi, gamma and k make the curve undefined when they are not positive.
void checkInput(const CurveSite& s) {
    if (s.phi <= 0.0) undefinedCurve(s, "FRICTION ANGLE PHI", s.phi);
    if (s.gamma <= 0.0) undefinedCurve(s, "GAMMA AVG", s.gamma);
    if (s.kpy <= 0.0) undefinedCurve(s, "K", s.kpy);
}

// Holds the wedge resistance (pst), the flow-around resistance (psd), the factors, the raw points
// and the ultimate resistance pu.
struct SandCurve {
    double pst = 0, psd = 0;
    SandFactors factors;
    BranchPoints raw{};
    double pu = 0;
};

class Sand final : public SoilModel {
public:
    double equivalentDepth(const CurveSite& s, double resistance) const override {
        checkInput(s);
        const FrictionAngles f(s.phi, kPi);
        const WedgeTerms t = wedgeTerms(f, s.b);
        // The rate is A(x/b) times the wedge resistance gamma (C1 x + D b) x, written with r = x /
        // b.
        const auto rate = [&](double x) {
            const double r = x / s.b;
            return sandFactors(r).a * s.gamma * (s.b * s.b) * (r * r * t.c1 + r * t.d);
        };
        // Beyond xr the rate is fixed at 0.88 times the flow-around resistance at the site's own
        // depth s.x, not at the running depth.
        return steppedEquivalentDepth(kEquivalentDepthSteps, t.xr, resistance, rate,
                                      kDeepFactorA * s.gamma * s.b * t.e * s.x);
    }

    double activeOffset(const CurveSite& s) const override {
        const double ka = FrictionAngles(s.phi, kPi).ka;
        // The offset is the larger of the earth load spread over the ratio and the Rankine active
        // pressure on the width; for example, load 12 with ratio 2 gives 6, while ka 1/3,
        // overburden 36 and b 1 give 12, so the offset is 12.
        const double pa = std::max(s.earthLoad / s.ratio, ka * s.excavationOverburden * s.b);
        return pa < kOffsetFloor ? 0.0 : pa;
    }

    BranchPoints branch(const CurveSite& s, Side side, double offset, BranchReport report) override {
        checkInput(s);
        const SandCurve curve = build(s, side);
        writeHeading(s, side, curve, report);
        // Only the excavation branch adds to the layer resistance: a trapezoid up to x at pu, plus
        // a tail to the layer bottom after the layer's last curve.
        if (side == Side::Excavation) {
            resistance_.addTrapezoid(s.x, curve.pu);
            if (s.lastCurve()) resistance_.addTail(s.layerBottom);
        }
        return applyModifiers(curve.raw, s.multipliers, offset, side);
    }

private:
    static SandCurve build(const CurveSite& s, Side side) {
        const double xb = s.branchDepth(side);
        const double xm = s.modelDepth(side);
        const FrictionAngles f(s.phi, kPi);
        SandCurve c;
        c.pst = wedgeResistance(f, s.gamma, s.b, xm);
        c.psd = flowAroundResistance(f, s.gamma, s.b, xm);
        const bool continuous = s.ratio < kContinuousWallRatio;
        // On a practically continuous wall, ps is the Coulomb passive resistance with wall
        // friction phi / 2 at depth xb; otherwise it is the smaller of the wedge and flow-around
        // resistances at xm.
        const double ps = continuous ? s.b * coulombPassiveCoefficient(s.phi, s.phi / 2.0) * s.gamma * xb
                                     : std::min(c.pst, c.psd);
        c.factors = continuous ? continuousWallFactors(sandFactors(xb / s.b)) : sandFactors(xb / s.b);
        c.pu = c.factors.a * ps;
        const double pm = c.factors.b * ps;
        // For example, b = 1.2 gives yu = 0.045 and ym = 0.02.
        double yu = 3.0 * s.b / 80.0;
        double ym = s.b / 60.0;
        const double kx = s.kpy * xm;
        // m is the slope of the segment from (ym, pm) to (yu, pu); n gives the parabola p = cc
        // y^(1/n) that same slope at ym, and cc makes the parabola pass through (ym, pm).
        const double m = (c.pu - pm) / (yu - ym);
        const double n = pm / (m * ym);
        const double cc = pm / std::pow(ym, 1.0 / n);
        // yk is where the initial line kx y meets the parabola; at zero depth kx is zero, so yk is
        // set to 2b instead.
        double yk = xm > 0.0 ? std::pow(cc / kx, n / (n - 1.0)) : 2.0 * s.b;
        // When the initial line meets the parabola beyond yu, yu moves to where kx y reaches pu,
        // ym shrinks in the same proportion, and yk becomes ym / 10.
        if (yu < yk) {
            ym = (ym / yu) * (c.pu / kx);
            yu = c.pu / kx;
            yk = ym / 10.0;
        }
        // If yk lies beyond ym / 5, the first deflections are spaced from ym / 10 instead.
        const double ya = yk <= ym / 5.0 ? yk : ym / 10.0;
        const std::array<double, 17> ys = fourPartDeflections(ya, ym, yu);
        for (size_t k = 0; k < ys.size(); ++k) {
            const double y = ys[k];
            double p = kx * y;
            if (y > yk || y >= ym) p = y < ym ? cc * std::pow(y, 1.0 / n) : y < yu ? m * (y - ym) + pm : c.pu;
            // Taking the minimum keeps every point at or below the initial line.
            c.raw[k] = {y, std::min(p, kx * y)};
        }
        return c;
    }

    static void writeHeading(const CurveSite& s, Side side, const SandCurve& c, BranchReport r) {
        writeSideLine(r.out, side);
        r.out.write("(8X,\"DEPTH BELOW GS\",7X,\"DIAM\",8X,\"PHI\",\"GAMMA AVG\",6X,\"A\",6X,\"B\",6X,\"PCT\",6X,\"PCD\")");
        r.out.write("(16X,A3,8X,A3,4X,\"DEG\",1X,A,12X,A,1X,A)",
                    {r.units.length, r.units.length, r.units.unitWeight, r.units.forcePerLength,
                     r.units.forcePerLength});
        r.out.write("(10X,F10.2,2(4X,F7.2),E9.2,2(2X,F5.2),2E9.2)",
                    {s.branchDepth(side), s.b, s.phi * 180.0 / kPi, s.gamma, c.factors.a, c.factors.b, c.pst, c.psd});
        writeDeflectionResistanceHeading(r);
    }
};

}  // namespace

std::unique_ptr<SoilModel> makeSand() { return std::make_unique<Sand>(); }

}  // namespace korvex::py
