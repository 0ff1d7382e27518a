/*
 * Computes the p and y multipliers for a depth, interpolates the earth-pressure load table, and
 * computes the active offset of a clay. MultiplierRule uses the user's factor rows when there are
 * any. Otherwise it applies the group reduction below the free height for spacing ratios within a
 * band.
 */
#include "py_curves/curve_modifiers.h"

#include "core/single_precision.h"
#include "py_curves/py_constants.h"

#include <algorithm>
#include <cmath>

namespace korvex::py {
namespace {

constexpr double kGroupLowRatio = nearestFloat(1.1f);
constexpr double kGroupHighRatio = nearestFloat(3.1f);
constexpr double kGroupCoefficient = nearestFloat(0.5292f);
constexpr double kGroupExponent = nearestFloat(0.5659f);
constexpr double kClayOffsetFloor = nearestFloat(1.0E-10f);

double between(double a, double b, double t) { return a + (b - a) * t; }

Multipliers rowValue(const PyModFactor& row) { return {row.pMult, row.yMult}; }

}  // namespace

double groupReductionFactor(double ratio) { return kGroupCoefficient * std::pow(ratio, kGroupExponent); }

Multipliers MultiplierRule::at(double z) const {
    if (!factors_.empty()) return fromFactors(z);
    // The band is half-open, [kGroupLowRatio, kGroupHighRatio). The y multiplier is 1 in both
    // branches.
    const bool grouped = widthRatio_ >= kGroupLowRatio && widthRatio_ < kGroupHighRatio && z >= freeHeight_;
    return {grouped ? groupReductionFactor(widthRatio_) : 1.0, 1.0};
}

Multipliers MultiplierRule::fromFactors(double z) const {
    const std::vector<PyModFactor>& rows = factors_;
    // Above the first row the multipliers are default-constructed.
    if (z < rows.front().depth) return {};
    for (size_t k = 1; k < rows.size(); ++k) {
        if (rows[k].depth < z) continue;
        // When two rows share the depth z, the later one is used, so a step in the table takes its
        // lower value at that depth.
        if (rows[k].depth == z) {
            const bool sharedWithNext = k + 1 < rows.size() && rows[k + 1].depth == z;
            return rowValue(rows[sharedWithNext ? k + 1 : k]);
        }
        const PyModFactor& a = rows[k - 1];
        const PyModFactor& b = rows[k];
        const double t = (z - a.depth) / (b.depth - a.depth);
        return {between(a.pMult, b.pMult, t), between(a.yMult, b.yMult, t)};
    }
    // This is reached only when every row from the second lies above z, so equality can hold only
    // for a one-row table. Deeper depths get default multipliers.
    if (z == rows.back().depth) return rowValue(rows.back());
    return {};
}

double earthLoadAt(const std::vector<EarthPressureLoad>& rows, double z) {
    if (rows.empty()) return 0.0;
    // Above the first row the first load is held, and below the last row the last load is held.
    if (z <= rows.front().depth) return rows.front().load;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const EarthPressureLoad& a = rows[i];
        const EarthPressureLoad& b = rows[i + 1];
        if (z > b.depth) continue;
        // Guards the interpolation against a zero-length interval.
        if (b.depth == a.depth) return a.load;
        return between(a.load, b.load, (z - a.depth) / (b.depth - a.depth));
    }
    return rows.back().load;
}

double clayActiveOffset(double b, double c, double excavationOverburden, double earthLoad, double ratio) {
    // The larger of the two active forms is taken. For example, b=0.5, c=10, overburden 100 gives
    // 40, while earth load 60 at ratio 1 gives 50, so pa is 50. Results at or below the floor,
    // including negative ones, become zero.
    const double pa = std::max(b * (excavationOverburden - 2.0 * c), earthLoad / ratio - 2.0 * c * b);
    return pa <= kClayOffsetFloor ? 0.0 : pa;
}

}  // namespace korvex::py
