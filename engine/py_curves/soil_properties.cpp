/*
 * Looks up soil properties along the profile below the excavation. Strength columns are
 * interpolated linearly between the top and bottom points of each layer. The effective unit weight
 * is averaged over depth by trapezoid integration. A layer's average cohesion is measured from its
 * top. A depth beyond the last table point ends the run with an error.
 */
#include "py_curves/soil_properties.h"

#include "core/data_error.h"
#include "core/fortran_format.h"
#include "py_curves/py_constants.h"

#include <iostream>
#include <string>

namespace korvex::py {
namespace {

constexpr double kNegligibleValue = nearestFloat(1.0E-20f);
constexpr double kLayerTopBand = nearestFloat(1.0E-5f);

// Prints the warning to standard error twice, then throws it.
[[noreturn]] void beyondStrengthTable(Strength column, double x) {
    const char* curve = column == Strength::Phi ? "THE INPUT PHI CURVE" : "THE INPUT STRENGTH CURVE";
    const std::string where = "THE VALUE OF X =" + fortran::formatE(x, 9, 1, 0, 'D') + "IS BEYOND THE EXTENT OF";
    for (int i = 0; i < 2; ++i) std::cerr << "**** WARNING ****\n" << where << '\n' << curve << '\n';
    throw PlainDataError("**** WARNING **** " + where + " " + curve);
}

// A depth shared by two points is the bottom of one layer and the top of the next. A negligible
// value on either side yields the other value, otherwise the mean is used: 0 and 40 give 40, and
// 20 and 40 give 30.
double sharedPointValue(double upper, double lower) {
    if (upper < kNegligibleValue) return lower;
    if (lower < kNegligibleValue) return upper;
    return (upper + lower) / 2.0;
}

double interpolate(double x0, double v0, double x1, double v1, double x) {
    // When the two abscissas coincide, v0 is returned instead of dividing by zero.
    if (x1 == x0) return v0;
    return v0 + (v1 - v0) * (x - x0) / (x1 - x0);
}

}  // namespace

double SoilProperties::at(Strength column, double x) const {
    const std::vector<StrengthPoint>& pts = profile_.strength;
    if (pts.empty() || x > pts.back().x) beyondStrengthTable(column, x);
    // Shared depths are checked before interpolation, because the interpolation loop would
    // otherwise take only the first bracket that holds x.
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        if (pts[i].x == x && pts[i + 1].x == x) return sharedPointValue(pts[i][column], pts[i + 1][column]);
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        if (x >= pts[i].x && x <= pts[i + 1].x)
            return interpolate(pts[i].x, pts[i][column], pts[i + 1].x, pts[i + 1][column], x);
    // An x above the first point takes the first row's value.
    return pts.front()[column];
}

double SoilProperties::averageUnitWeight(double x) const {
    const std::vector<UnitWeightPoint>& pts = profile_.unitWeight;
    // At the surface the average cannot be divided by x, so the first positive unit weight is used
    // instead.
    if (x < kTinyDepth) {
        for (const UnitWeightPoint& p : pts)
            if (p.gamma > 0.0) return p.gamma;
        return 0.0;
    }
    if (pts.empty() || x > pts.back().x)
        throw DataError("ERROR -- THE DEPTH X =" + fortran::formatE(x, 10, 3) +
                        " LIES BEYOND THE EXTENT OF THE EFFECTIVE UNIT WEIGHT DISTRIBUTION");
    double integral = 0.0;
    for (size_t i = 0; i + 1 < pts.size() && pts[i].x < x; ++i) {
        const UnitWeightPoint& a = pts[i];
        const UnitWeightPoint& b = pts[i + 1];
        // Zero-width steps, such as the jump from dry to submerged at the water table, add nothing
        // to the integral.
        if (b.x - a.x < kTinyDepth) continue;
        const double end = b.x < x ? b.x : x;
        // Example: points (0, 60) and (10, 40) with x = 5 give gammaEnd 50. The step adds 55 × 5 =
        // 275, and 275 / 5 gives an average of 55.
        const double gammaEnd = b.x < x ? b.gamma : interpolate(a.x, a.gamma, b.x, b.gamma, x);
        integral += (a.gamma + gammaEnd) / 2.0 * (end - a.x);
    }
    return integral / x;
}

double SoilProperties::averageCohesion(size_t layer, double x) const {
    // Relies on the profile's two strength points per layer, with the top of layer n at index 2n.
    const StrengthPoint& top = profile_.strength[2 * layer];
    const StrengthPoint& bottom = profile_.strength[2 * layer + 1];
    const double cTop = top[Strength::Cohesion];
    const double cx = interpolate(top.x, cTop, bottom.x, bottom[Strength::Cohesion], x);
    // Just below the layer top the result is c(x) itself. Deeper down it is the mean of the top
    // value and c(x), which equals the depth average when c varies linearly.
    if (x - top.x < kLayerTopBand) return cx;
    return (cTop + cx) / 2.0;
}

}  // namespace korvex::py
