/*
 * Turns p-y curves into straight lines at a given deflection. The segment is the one before the
 * first point, from the second on, whose deflection is at or above y; the end segments are
 * extended beyond the curve. CurveLineFinder precomputes the segment lines of ascending curves
 * with more than two points and finds the segment by bisection or by a caller's guess. Any other
 * curve falls back to linearise(), so both paths give the same line.
 */
#include "core/curve_table.h"

#include "core/data_error.h"

#include <cmath>
#include <string>

namespace korvex {

SoilCurve userSoilCurve(const UserPyCurve& curve, double dx, bool interpolate) {
    const auto& pts = curve.points;
    bool sound = pts.size() >= 2;
    for (size_t k = 1; sound && k < pts.size(); ++k) sound = pts[k].y != pts[k - 1].y;
    if (!sound) {
        throw DataError("ERROR -- THE P-Y CURVE AT STATION " + std::to_string(curve.station) +
                        " NEEDS AT LEAST TWO POINTS WITH DIFFERENT DEFLECTIONS");
    }
    SoilCurve c;
    c.station = curve.station;
    c.interpolate = interpolate;
    for (const CurvePoint& p : pts) c.points.push_back({p.y * curve.yMult, p.p * dx * curve.pMult});
    return c;
}

bool userCurveInterpolates(int station, double dx, double freeHeight) {
    return station * dx >= freeHeight - 1e-6 * dx;
}

namespace {

// The line through segment (j, j + 1); no line for a segment without length.
CurveLine lineThrough(const std::vector<CurvePoint>& pts, size_t j, bool offCurve) {
    CurveLine line;
    line.offCurve = offCurve;
    const double dy = pts[j + 1].y - pts[j].y;
    // A zero-length segment gives a zero line that keeps only the off-curve flag.
    if (dy == 0) return line;
    // p0 makes the line pass through point j, since p0 - ks y_j = p_j. Points (0, 0) and (2, -10)
    // give ks = 5 and p0 = 0.
    line.ks = -(pts[j + 1].p - pts[j].p) / dy;
    line.p0 = line.ks * pts[j].y + pts[j].p;
    return line;
}

// The segment that holds y, given the first point k >= 1 with y <= its deflection
// (n when there is none); the end segments are extended, off the curve.
inline CurveLine lineForFirstPointAtOrAbove(const std::vector<CurvePoint>& pts, size_t k, double y) {
    const size_t n = pts.size();
    if (k == n) return lineThrough(pts, n - 2, true);
    if (y >= pts[0].y) return lineThrough(pts, k - 1, false);
    return lineThrough(pts, 0, true);
}

bool deflectionsAscend(const std::vector<CurvePoint>& pts) {
    for (size_t k = 2; k < pts.size(); ++k)
        if (!(pts[k - 1].y <= pts[k].y)) return false;
    return true;
}

}  // namespace

CurveLine linearise(const SoilCurve& curve, double y) {
    const std::vector<CurvePoint>& pts = curve.points;
    const size_t n = pts.size();
    // A two-point curve has one segment, which is always marked off the curve.
    if (n <= 2) return lineThrough(pts, n - 2, true);
    size_t k = 1;
    while (k < n && !(y <= pts[k].y)) ++k;
    return lineForFirstPointAtOrAbove(pts, k, y);
}

CurveLineFinder::CurveLineFinder(const SoilCurve& curve)
    : curve_(&curve), ascending_(curve.points.size() > 2 && deflectionsAscend(curve.points)) {
    if (!ascending_) return;
    segments_.reserve(curve.points.size() - 1);
    for (size_t j = 0; j + 1 < curve.points.size(); ++j) segments_.push_back(lineThrough(curve.points, j, false));
}

CurveLine CurveLineFinder::lineForFirstPointAtOrAbove(std::size_t k, double y) const {
    const size_t n = curve_->points.size();
    CurveLine line;
    if (k == n) {
        line = segments_[n - 2];
        line.offCurve = true;
    } else if (y >= curve_->points[0].y) {
        line = segments_[k - 1];
    } else {
        line = segments_[0];
        line.offCurve = true;
    }
    return line;
}

// The first point from the second on with y <= its deflection (the count of
// points when there is none), by halving the range without branches.
std::size_t CurveLineFinder::firstPointAtOrAbove(double y) const {
    const std::vector<CurvePoint>& pts = curve_->points;
    const CurvePoint* first = pts.data() + 1;
    for (size_t count = pts.size() - 1; count > 1;) {
        const size_t half = count / 2;
        // For points at y = 0, 1, 2, 3 and y = 1.5, the range starts at point 1 with count 3. Both
        // halvings test point 2 and keep point 1, and the final test 1 < 1.5 gives point 2.
        first = first[half].y < y ? first + half : first;
        count -= half;
    }
    return static_cast<size_t>(first - pts.data()) + (first->y < y ? 1 : 0);
}

CurveLine CurveLineFinder::at(double y) const {
    if (!ascending_ || std::isnan(y)) return linearise(*curve_, y);
    return lineForFirstPointAtOrAbove(firstPointAtOrAbove(y), y);
}

CurveLine CurveLineFinder::at(double y, std::size_t& guess) const {
    if (!ascending_ || std::isnan(y)) return linearise(*curve_, y);
    const std::vector<CurvePoint>& pts = curve_->points;
    const size_t n = pts.size();
    const size_t k = guess;
    // The guess k is kept when pts[k-1].y < y <= pts[k].y, with k = 1 open below and k = n open
    // above. A zero guess, as a freshly resized table holds, fails and is replaced.
    const bool right = k >= 1 && k <= n && (k == 1 || pts[k - 1].y < y) && (k == n || y <= pts[k].y);
    if (!right) guess = firstPointAtOrAbove(y);
    return lineForFirstPointAtOrAbove(guess, y);
}

}  // namespace korvex
