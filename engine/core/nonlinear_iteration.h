// The nonlinear solution of a problem: the linear solution is repeated with the
// soil curves linearised at the current deflections (and the rigidity updated
// from moment-stiffness curves) until the deflections close, a deflection
// exceeds the allowable maximum, or 100 iterations are done. Each iteration
// writes its monitor line to the run notes.
#pragma once

#include "core/boundary_marks.h"
#include "core/curve_spreading.h"
#include "core/fortran_format.h"
#include "core/station_tables.h"

#include <optional>
#include <vector>

namespace korvex {

inline constexpr int kMaxIterations = 100;

struct WallModel {
    const Wall& wall;
    StationTables& tables;  // ei and eiEndHalves are updated by moment-stiffness curves
    const BoundaryConditions& boundary;
    const std::vector<SoilCurve>& curves;
    CurveSpreadOptions curveOptions;
    const std::vector<MeiCurve>& meiCurves;
};

struct IterationOutcome {
    int iteration = 0;  // last iteration done
    bool offCurve = false;
    int exceeding = 0;  // stations beyond the allowable deflection in the last iteration
    int notClosed = 0;  // stations not closed in the last iteration
    // The first station of the last iteration whose equation had a zero pivot
    // and went unmet: the results there rest on a deflection set to zero.
    std::optional<int> unmetZeroPivot;
};

// Solves from zero deflections; y receives the deflections of the last iteration.
// Throws DataError when an iteration gives a deflection that is not a finite
// number.
IterationOutcome solveNonlinear(const WallModel& model, StationArray& y, fortran::FormattedWriter& notes);

}  // namespace korvex
