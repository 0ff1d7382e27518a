// Nonlinear flexural rigidity: moment-stiffness curves (moment against EI)
// over ranges of stations. Each update gives a station the secant rigidity at
// which M = curvature x EI on its curve.
#pragma once

#include "core/analysis_model.h"
#include "core/station_array.h"

#include <vector>

namespace korvex {

// Checks the curves before the solution: at least one point, stations from
// -2 to NI + 2 (the curvature reaches one station further). Throws DataError.
void checkMomentStiffnessCurves(const std::vector<MeiCurve>& curves, int ni);

// The rigidity of one curve at curvature phi (>= 0).
double secantRigidity(const std::vector<MomentStiffnessPoint>& points, double phi);

// Replaces EI at every station of every curve from the deflections y. At an
// end of the wall the table keeps half the updated EI, as a section ending
// there leaves half of its own, and endHalves receives the other half, from
// which the moment reported there takes the full rigidity.
void updateMomentStiffness(const std::vector<MeiCurve>& curves, const StationArray& y, double dx, StationArray& ei,
                           StationArray& endHalves);

}  // namespace korvex
