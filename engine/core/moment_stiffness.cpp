/*
 * Checks moment-stiffness curves, finds the secant rigidity on one curve at a curvature, and puts
 * that rigidity on each station a curve covers. updateMomentStiffness takes each station's
 * curvature from the deflections, calls secantRigidity, then halves covered end stations. The
 * check must pass first: secantRigidity needs at least one point.
 */
#include "core/moment_stiffness.h"

#include "core/data_error.h"
#include "core/data_messages.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace korvex {

void checkMomentStiffnessCurves(const std::vector<MeiCurve>& curves, int ni) {
    for (size_t m = 0; m < curves.size(); ++m) {
        const MeiCurve& c = curves[m];
        if (c.points.empty()) {
            throw DataError("ERROR -- MOMENT-STIFFNESS CURVE " + std::to_string(m + 1) + " HAS NO POINTS");
        }
        if (c.from > c.to) continue;  // an empty range changes nothing
        for (int station : {c.from, c.to}) {
            // With NI 20, stations -2 to 22 pass and 23 throws.
            if (station < -2 || station > ni + 2) throw DataError(messages::stationOutsideWall("MEICURVES", station));
        }
    }
}

double secantRigidity(const std::vector<MomentStiffnessPoint>& pts, double phi) {
    const size_t n = pts.size();
    if (n == 1) return pts[0].ei;  // one point: that rigidity at every curvature
    size_t k = 1;                  // 0-based; the last point when no earlier one qualifies
    while (k < n - 1 && !(phi * pts[k].ei < pts[k].moment)) ++k;
    const MomentStiffnessPoint& lo = pts[k - 1];
    const MomentStiffnessPoint& hi = pts[k];
    const double denominator = (hi.ei - lo.ei) * phi - (hi.moment - lo.moment);
    // Along a segment where M = phi x EI has no solution the first EI is kept.
    const double t = denominator == 0 ? 0.0 : (lo.moment - phi * lo.ei) / denominator;
    return lo.ei + t * (hi.ei - lo.ei);
}

void updateMomentStiffness(const std::vector<MeiCurve>& curves, const StationArray& y, double dx, StationArray& ei,
                           StationArray& endHalves) {
    const double dx2 = dx * dx;
    for (const MeiCurve& c : curves) {
        for (int i = c.from; i <= c.to; ++i) {
            // A later curve overwrites an earlier one at stations they share.
            const double phi = std::fabs(y[i - 1] - 2.0 * y[i] + y[i + 1]) / dx2;
            ei[i] = secantRigidity(c.points, phi);
        }
    }
    for (int end : {0, y.ni()}) {
        const bool updated =
            std::any_of(curves.begin(), curves.end(), [end](const MeiCurve& c) { return c.from <= end && end <= c.to; });
        // Halving follows the full update, so an end is halved once per call: an updated 80 leaves
        // 40 in both ei and endHalves.
        if (updated && wallEndsAt(ei, end)) ei[end] = endHalves[end] = 0.5 * ei[end];
    }
}

}  // namespace korvex
