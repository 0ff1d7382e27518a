#include "design/passive_mobilisation.h"

#include "core/curve_spreading.h"

#include <algorithm>
#include <cmath>

namespace korvex::design {
namespace {

// The soil's force on each station at deflections y, the curves spread over
// the stations as in the solution.
StationArray soilForces(const std::vector<SoilCurve>& curves, const StationArray& y) {
    StationArray q(y.ni()), s(y.ni());
    SoilCurveSpreading(curves).add(y, q, s, CurveSpreadOptions{});
    StationArray p(y.ni());
    for (int i = y.first(); i <= y.last(); ++i) p[i] = q[i] - s[i] * y[i];
    return p;
}

// Each curve held at its end values on either side of zero deflection, so
// that far beyond its points it gives its ultimate resistance in that direction.
std::vector<SoilCurve> ultimateCurves(const std::vector<SoilCurve>& curves) {
    std::vector<SoilCurve> flat = curves;
    for (SoilCurve& c : flat) {
        if (c.points.empty()) continue;
        const double below = c.points.front().p, above = c.points.back().p;
        for (CurvePoint& pt : c.points) {
            if (pt.y < 0) pt.p = below;
            if (pt.y > 0) pt.p = above;
        }
    }
    return flat;
}

double farthestDeflection(const std::vector<SoilCurve>& curves) {
    double far = 0;
    for (const SoilCurve& c : curves)
        for (const CurvePoint& pt : c.points) far = std::max(far, std::abs(pt.y));
    return 2 * far + 1;
}

}  // namespace

PassiveMobilisation passiveMobilisation(const std::vector<SoilCurve>& curves, const StationArray& y, double dx,
                                        double freeHeight) {
    PassiveMobilisation m;
    const int ni = y.ni();
    for (int i = 0; i <= ni; ++i)
        if (std::abs(y[i]) > std::abs(m.largestDeflection)) m.largestDeflection = y[i];
    m.toeDeflection = y[ni];

    StationArray beyond(ni);
    const double far = farthestDeflection(curves);
    for (int i = beyond.first(); i <= beyond.last(); ++i) beyond[i] = y[i] < 0 ? -far : far;
    const StationArray actual = soilForces(curves, y);
    const StationArray atRest = soilForces(curves, StationArray(ni));
    const StationArray ultimate = soilForces(ultimateCurves(curves), beyond);

    for (int i = 0; i <= ni; ++i) {
        const double depth = i * dx;
        const double range = atRest[i] - ultimate[i];
        if (depth <= freeHeight + 1e-6 * dx || range == 0) continue;
        ++m.stationsBelow;
        m.reaction += actual[i];
        m.resistance += std::abs(atRest[i] - actual[i]);
        m.ultimate += std::abs(range);
        if ((atRest[i] - actual[i]) / range < kAtUltimate) continue;
        ++m.stationsAtUltimate;
        if (!m.ultimateTop) m.ultimateTop = depth;
        m.ultimateBottom = depth;
    }
    return m;
}

}  // namespace korvex::design
