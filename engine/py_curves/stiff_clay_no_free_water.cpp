// Stiff clay above the water table: static quarter-power curve
// p = 0.5 pu (y / y50)^0.25 reaching pu at 16 y50.
#include "py_curves/clay_report.h"
#include "py_curves/py_constants.h"
#include "py_curves/soil_models.h"

#include <algorithm>
#include <cmath>

namespace korvex::py {
namespace {

// These are fractions of 16 y50 for points 2 to 15. The last of them lands at 16 y50, where the
// curve reaches pu.
constexpr std::array<double, 14> kFractions{
    nearestFloat(0.00001f), nearestFloat(0.00005f), nearestFloat(0.0001f), nearestFloat(0.0005f), nearestFloat(0.001f),
    nearestFloat(0.005f), nearestFloat(0.01f), nearestFloat(0.025f), nearestFloat(0.05f), nearestFloat(0.075f),
    nearestFloat(0.1f), nearestFloat(0.25f), 0.5, 1.0};

class StiffClayWithoutFreeWater final : public SoilModel {
public:
    BranchPoints branch(const CurveSite& s, Side side, double offset, BranchReport report) override {
        if (s.e50 <= 0.0) undefinedCurve(s, "E50", s.e50);
        const double xm = s.branchDepth(side);
        const double ca = s.averageCohesion;
        // Below kContinuousWallRatio, pu is gamma b x plus 2 c b. Otherwise it is the lesser of
        // the wedge expression and 9 c b.
        const double pu = s.ratio < kContinuousWallRatio
                              ? xm * s.gamma * s.b + 2.0 * s.c * s.b
                              : std::min(3.0 * ca * s.b + s.gamma * s.b * xm + 0.5 * ca * xm, 9.0 * s.c * s.b);
        // Example: E50 0.01 and b 24 give y50 = 0.6. The points then run up to 16 y50 = 9.6,
        // followed by 10.8 and 12.
        const double y50 = 2.5 * s.e50 * s.b;
        writeStiffClayHeading(report, s, side, ca, "(F10.2,F10.3,3D10.2,D12.4)");
        writeDeflectionResistanceHeading(report);
        BranchPoints raw{};
        for (size_t k = 1; k < 15; ++k) raw[k].y = 16.0 * y50 * kFractions[k - 1];
        raw[15].y = 18.0 * y50;
        raw[16].y = 20.0 * y50;
        // At 16 y50 the curve gives 0.5 × 16^0.25 = 0.5 × 2 = 1 times pu, so it joins the pu
        // plateau without a jump.
        for (CurvePoint& pt : raw) pt.p = pt.y <= 16.0 * y50 ? 0.5 * pu * std::pow(pt.y / y50, 0.25) : pu;
        // Only the excavation side adds to the cumulative resistance, which adds it once per
        // curve.
        if (side == Side::Excavation) resistance_.addTrapezoid(s.x, pu);
        return applyModifiers(raw, s.multipliers, offset, side);
    }
};

}  // namespace

std::unique_ptr<SoilModel> makeStiffClayWithoutFreeWater() { return std::make_unique<StiffClayWithoutFreeWater>(); }

}  // namespace korvex::py
