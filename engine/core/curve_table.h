// Soil-resistance (p-y) curves as the iteration uses them: at a station, p
// already multiplied by the increment length (force per station) and by the
// p-multiplier, y by the y-multiplier, ascending in y.
#pragma once

#include "core/analysis_model.h"
#include "core/capacities.h"

#include <cstddef>
#include <vector>

namespace korvex {

struct SoilCurve {
    int station = 0;
    bool interpolate = false;  // acts toward the next curve (else at its own station only)
    std::vector<CurvePoint> points;
};


// A user curve for the solution. Throws DataError for a curve of fewer than two
// points or with two equal consecutive deflections.
SoilCurve userSoilCurve(const UserPyCurve& curve, double dx, bool interpolate);

// Whether a user curve given without generated curves interpolates toward the
// next one: its depth is at or below the free height H. The comparison allows
// for the rounding of station x dx (7 x 0.3 lies just below 2.1).
bool userCurveInterpolates(int station, double dx, double freeHeight);

// The straight line through the curve segment that holds deflection y: the
// station receives ks as spring stiffness and p0 as load (p = p0 - ks y).
struct CurveLine {
    double p0 = 0;
    double ks = 0;
    bool offCurve = false;  // y lies outside the curve (the end segment is extended)
};

CurveLine linearise(const SoilCurve& curve, double y);

// linearise() for one curve at many deflections. A curve whose deflections
// ascend (generated curves, and user curves as they should be given) holds
// the lines of its segments, worked out once, and finds the segment by
// bisection; any other curve is searched point by point, so that every curve
// gets the very line linearise() gives.
class CurveLineFinder {
public:
    explicit CurveLineFinder(const SoilCurve& curve);
    CurveLine at(double y) const;
    // The same with a guess of the segment, kept by the caller between
    // calls: a station's deflection mostly stays on the segment it was on in
    // the iteration before. The guess is checked, and corrected when wrong.
    CurveLine at(double y, std::size_t& guess) const;
    const SoilCurve& curve() const { return *curve_; }

private:
    std::size_t firstPointAtOrAbove(double y) const;
    CurveLine lineForFirstPointAtOrAbove(std::size_t k, double y) const;

    const SoilCurve* curve_;
    bool ascending_;
    std::vector<CurveLine> segments_;  // of an ascending curve: segment j through points j and j + 1
};

}  // namespace korvex
