// Silt (c-phi soil): the frictional resistance of sand with a cohesive part of
// the soft-clay form; initial line, parabola, segment and plateau in one of
// three layouts, chosen by where the initial line meets the curve.
#include "core/data_error.h"
#include "py_curves/py_constants.h"
#include "py_curves/sand_resistance.h"
#include "py_curves/soil_models.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace korvex::py {
namespace {

// Silt's friction-angle terms use pi computed as 4 atan 1.
const double kFullPi = 4.0 * std::atan(1.0);
constexpr double kJ = 0.5;
// Caps the bearing factor Np at 9.
constexpr double kMaxBearingFactor = 9.0;
constexpr double kWallFriction = nearestFloat(0.1745333f);  // 10 degrees, continuous wall
// The check compares sin² phi, taken as 1 - cos² phi, against this floor, so it trips when |sin
// phi| is below 1e-5.
constexpr double kFrictionFloor = nearestFloat(1.0E-10f);
constexpr double kOffsetFloor = nearestFloat(1.0E-5f);
constexpr double kDeepFactorA = nearestFloat(0.88f);
// Silt integrates the equivalent depth in 50 steps up to xr.
constexpr int kEquivalentDepthSteps = 50;

// A friction angle of practically zero leaves the frictional resistance undefined.
void checkFriction(const CurveSite& s) {
    const double c = std::cos(s.phi);
    if (1.0 - c * c >= kFrictionFloor) return;
    const char* lines[] = {"WARNING-------The Angle of the slope can not", "              be greater than the internal  ",
                           "              friction angle of the sand.   "};
    std::cerr << "\n\n";
    // A failing check prints the three-line warning to standard error and then throws.
    for (const char* l : lines) std::cerr << "       " << l << '\n';
    throw PlainDataError(std::string(lines[0]) + " be greater than the internal friction angle of the sand. (SOIL LAYER " +
                    std::to_string(s.layerNumber) + ", PHI =" + fortran::formatE(s.phi, 10, 3) + " RADIANS)");
}

// Holds the frictional resistance ps, the cohesive resistance pc, the ultimate pu, the factors and
// the raw points.
struct SiltCurve {
    double ps = 0, pc = 0, pu = 0;
    SandFactors factors;
    BranchPoints raw{};
};

// Characteristic values of one branch.
struct Shape {
    // pm is the resistance at ym; kx is the initial slope; m is the slope of the segment from ym
    // to yu; n and c define the parabola p = c y^(1/n); yk is where kx y meets that parabola.
    double pu, pm, ym, yu, kx, m, n, c, yk;
};

BranchPoints layoutParabola(Shape s) {
    // When yk lies beyond yu, yu moves to pu / kx, ym shrinks in proportion and yk becomes ym /
    // 10, as in the sand curve.
    if (s.yk > s.yu) {
        s.ym = (s.ym / s.yu) * (s.pu / s.kx);
        s.yu = s.pu / s.kx;
        s.yk = s.ym / 10.0;
    }
    const double ya = s.yk <= s.ym / 5.0 ? s.yk : s.ym / 10.0;
    const std::array<double, 17> ys = fourPartDeflections(ya, s.ym, s.yu);
    BranchPoints raw{};
    for (size_t k = 0; k < ys.size(); ++k) {
        const double y = ys[k];
        // The thresholds are inclusive: a point exactly at yk stays on the initial line.
        const double p = y <= s.yk   ? s.kx * y
                         : y <= s.ym ? s.c * std::pow(y, 1.0 / s.n)
                         : y <= s.yu ? s.m * (y - s.ym) + s.pm
                                     : s.pu;
        raw[k] = {y, std::min(p, s.kx * y)};
    }
    return raw;
}

BranchPoints layoutSegment(const Shape& s, double yi) {
    std::array<double, 17> ys{};
    // Nine points split 0 to yi into eighths, five split yi to yu into sixths, and the last three
    // are yu, 1.1 yu and 1.2 yu; for example, yi = 0.008 gives 0, 0.001, and so on up to 0.008.
    for (int k = 1; k <= 9; ++k) ys[static_cast<size_t>(k - 1)] = yi * (k - 1) / 8.0;
    for (int k = 10; k <= 14; ++k) ys[static_cast<size_t>(k - 1)] = yi + (s.yu - yi) * (k - 9) / 6.0;
    ys[14] = s.yu;
    ys[15] = nearestFloat(1.1f) * s.yu;
    ys[16] = nearestFloat(1.2f) * s.yu;
    BranchPoints raw{};
    for (size_t k = 0; k < ys.size(); ++k) {
        const double y = ys[k];
        // Below yi the curve follows the initial line, from yi to yu the segment starting at kx
        // yi, and beyond that the plateau.
        const double p = y <= yi ? s.kx * y : y <= s.yu ? s.kx * yi + s.m * (y - yi) : s.pu;
        raw[k] = {y, std::min(p, s.kx * y)};
    }
    return raw;
}

BranchPoints layoutBilinear(const Shape& s, double y2) {
    std::array<double, 17> ys{};
    // Thirteen points split 0 to y2 into twelfths, and four more lie at 1.05 to 1.2 times y2 on
    // the plateau.
    for (int k = 1; k <= 13; ++k) ys[static_cast<size_t>(k - 1)] = y2 * (k - 1) / 12.0;
    const double tail[] = {nearestFloat(1.05f), nearestFloat(1.1f), nearestFloat(1.15f), nearestFloat(1.2f)};
    for (size_t i = 0; i < 4; ++i) ys[13 + i] = tail[i] * y2;
    BranchPoints raw{};
    for (size_t k = 0; k < ys.size(); ++k) {
        const double y = ys[k];
        raw[k] = {y, std::min(y <= y2 ? s.kx * y : s.pu, s.kx * y)};
    }
    return raw;
}

BranchPoints curvePoints(const Shape& s) {
    // The parabola layout is used when the initial line meets the parabola before ym; a NaN yk
    // fails this test and falls through.
    if (s.yk >= 0.0 && s.yk < s.ym) return layoutParabola(s);
    // yi solves kx yi = pm + m (yi - ym), the point where the initial line crosses the segment.
    const double yi = (s.pm - s.m * s.ym) / (s.kx - s.m);
    // When that crossing lies in [ym, yu), the curve goes straight from the initial line onto the
    // segment.
    if (s.ym <= yi && yi < s.yu) return layoutSegment(s, yi);
    const double y2 = s.pu / s.kx;
    // When the initial line reaches pu only at or beyond yu, the curve is bilinear; otherwise the
    // parabola layout, with its adjustment, is used.
    if (y2 >= s.yu) return layoutBilinear(s, y2);
    return layoutParabola(s);
}

class Silt final : public SoilModel {
public:
    double equivalentDepth(const CurveSite& s, double resistance) const override {
        checkFriction(s);
        const FrictionAngles f(s.phi, kFullPi);
        const WedgeTerms t = wedgeTerms(f, s.b);
        const auto rate = [&](double x) {
            const double r = x / s.b;
            // The rate adds the soft-clay cohesive resistance Np c b, with J = 0.5 and no cap, to
            // the sand rate.
            return sandFactors(r).a * s.gamma * (s.b * s.b) * (r * r * t.c1 + r * t.d) + 3.0 * s.c * s.b +
                   s.gamma * s.b * x + 0.5 * s.c * x;
        };
        return steppedEquivalentDepth(kEquivalentDepthSteps, t.xr, resistance, rate,
                                      kDeepFactorA * s.gamma * s.b * t.e * s.x + 9.0 * s.c * s.b);
    }

    double activeOffset(const CurveSite& s) const override {
        const double ka = FrictionAngles(s.phi, kFullPi).ka;
        // This is the Rankine active pressure with cohesion on the width; for example, ka 1/3,
        // overburden 30, c 5 and b 1 give 10 - 5.77 = 4.23, and a negative result becomes 0.
        const double pa = s.b * (ka * s.excavationOverburden - 2.0 * s.c * std::sqrt(ka));
        return pa < kOffsetFloor ? 0.0 : pa;
    }

    BranchPoints branch(const CurveSite& s, Side side, double offset, BranchReport report) override {
        checkFriction(s);
        // Only branch building requires a positive K; the equivalent depth does not use it.
        if (s.kpy <= 0.0) undefinedCurve(s, "K", s.kpy);
        const SiltCurve curve = build(s, side);
        writeHeading(s, side, curve, report);
        if (side == Side::Excavation) {
            resistance_.addTrapezoid(s.x, curve.pu);
            if (s.lastCurve()) resistance_.addTail(s.layerBottom);
        }
        return applyModifiers(curve.raw, s.multipliers, offset, side);
    }

    // The third value makes writeBranch print the p- and y-multipliers after each silt branch.
    BranchStyle style() const override { return {"(21X,2E20.3)", "(I5,2X,E10.3,2X,E10.3)", true}; }

private:
    static SiltCurve build(const CurveSite& s, Side side) {
        const double xb = s.branchDepth(side);
        const double xm = s.modelDepth(side);
        const bool continuous = s.ratio < kContinuousWallRatio;
        const FrictionAngles f(s.phi, kFullPi);
        SiltCurve c;
        c.ps = continuous ? s.b * coulombPassiveCoefficient(s.phi, kWallFriction) * s.gamma * xb
                          : std::min(wedgeResistance(f, s.gamma, s.b, xm), flowAroundResistance(f, s.gamma, s.b, xm));
        // With no cohesion, np takes the cap, yet pc off a continuous wall is still zero because
        // it is multiplied by c.
        const double np = s.c > 0.0 ? 3.0 + s.gamma * xm / s.c + kJ * xm / s.b : kMaxBearingFactor;
        // On a continuous wall, pc is the overburden on the width plus 2 c b, with no cap.
        c.pc = continuous ? xb * s.gamma * s.b + 2.0 * s.c * s.b
                          : (np < kMaxBearingFactor ? np : kMaxBearingFactor) * s.c * s.b;
        // Silt reads A and B at xm / b.
        const SandFactors single = sandFactors(xm / s.b);
        c.factors = continuous ? continuousWallFactors(single) : single;
        c.pu = c.factors.a * c.ps;
        Shape shape{};
        shape.pu = c.pu;
        // For example, a single-pile A of 2.0 capped to 1.0 halves pm; away from a continuous wall
        // the scale is 1.
        shape.pm = (1.5 * c.ps + c.pc) * (c.factors.a / single.a);  // scaled with pu on a continuous wall
        // A non-positive pm cannot shape a curve and is reported against the average unit weight.
        if (shape.pm <= 0.0) undefinedCurve(s, "GAMMA AVG", s.gamma);
        shape.ym = s.b / 60.0;
        shape.yu = 3.0 * s.b / 80.0;
        shape.kx = s.kpy * xm;
        shape.m = (shape.pu - shape.pm) / (shape.yu - shape.ym);
        // The absolute value keeps n positive when pu falls below pm; for example, pm 14, pu 10,
        // ym 0.02 and yu 0.025 give m = -800 and n = 0.875.
        shape.n = shape.pm / (std::fabs(shape.m) * shape.ym);
        shape.c = shape.pm / std::pow(shape.ym, 1.0 / shape.n);
        shape.yk = std::pow(shape.c / shape.kx, shape.n / (shape.n - 1.0));
        c.raw = curvePoints(shape);
        return c;
    }

    static void writeHeading(const CurveSite& s, Side side, const SiltCurve& c, BranchReport r) {
        writeSideLine(r.out, side);
        r.out.write("(5X,\"DEPTH\",6X,\"DIAM\",7X,\"PHI\",1X,\"GAMMA AVG\",9X,\"A\",9X,\"B\",7X,\"Puc\",6X,A)",
                    {"Pu\xED"});
        r.out.write("(7X,A3,7X,A3,7X,\"DEG\",A,18X,A,A)",
                    {r.units.length, r.units.length, r.units.unitWeight, r.units.forcePerLength,
                     r.units.forcePerLength});
        r.out.write("(2F10.2,F10.1,E10.3,2F10.2,2E10.3)",
                    {s.branchDepth(side), s.b, s.phi * 180.0 / kPi, s.gamma, c.factors.a, c.factors.b, c.pc, c.ps});
        writeDeflectionResistanceHeading(r);
    }
};

}  // namespace

std::unique_ptr<SoilModel> makeSilt() { return std::make_unique<Silt>(); }

}  // namespace korvex::py
