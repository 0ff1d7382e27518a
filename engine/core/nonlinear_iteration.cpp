/*
 * Each pass of solveNonlinear rebuilds loads and spring stiffnesses from the tables plus the soil
 * curves at the current y, solves the beam, refuses non-finite results and writes a monitor line.
 * With moment-stiffness curves a closed solution is not final: rigidity is updated and solving
 * repeats until y stays within the closure tolerance of the previous closed solution.
 */
#include "core/nonlinear_iteration.h"

#include "core/beam_solver.h"
#include "core/data_error.h"
#include "core/data_messages.h"
#include "core/moment_stiffness.h"

#include <algorithm>
#include <cmath>

namespace korvex {
namespace {

void writeMonitorLine(fortran::FormattedWriter& notes, int iteration, bool offCurve, int notClosed,
                      const StationArray& y) {
    // "YES" plus 6X and "NO" plus 7X both take nine columns, so later fields line up under either.
    const char* format = offCurve ? "(3X,I4,7X,\"YES\",6X,I4,2X,5E10.3)" : "(3X,I4,7X,\"NO\",7X,I4,2X,5E10.3)";
    notes.write(format, {iteration, notClosed, y.valueOr0(1), y.valueOr0(2), y.valueOr0(3), y.valueOr0(4),
                         y.valueOr0(5)});
}

// A solution that overflowed is no solution: the run ends with the station
// named rather than reporting it (the closure test never fails on such values).
void refuseNonFiniteDeflections(const StationArray& y, int iteration) {
    auto refuseIfNotFinite = [&](int station) {
        if (!std::isfinite(y[station])) throw DataError(messages::deflectionNotFinite(station, iteration));
    };
    // The stations of the wall first, then the two just beyond its ends.
    for (int i = 0; i <= y.ni(); ++i) refuseIfNotFinite(i);
    refuseIfNotFinite(-1);
    refuseIfNotFinite(y.ni() + 1);
}

bool movedFromReference(const StationArray& y, const StationArray& reference, double closureTolerance) {
    for (int i = 0; i <= y.ni(); ++i) {
        // A difference exactly equal to the tolerance counts as unmoved.
        if (std::fabs(y[i] - reference[i]) > closureTolerance) return true;
    }
    return false;
}

}  // namespace

IterationOutcome solveNonlinear(const WallModel& m, StationArray& y, fortran::FormattedWriter& notes) {
    const Wall& wall = m.wall;
    StationTables& t = m.tables;
    std::fill(y.values().begin(), y.values().end(), 0.0);
    StationArray reference(wall.ni);
    StationArray qw(wall.ni), sw(wall.ni);
    BeamSolver solver(wall.ni);
    SoilCurveSpreading curves(m.curves);
    notes.write("(/,/,/,\"     ITERATION MONITOR DATA\",/,\"     ----------------------\")");

    IterationOutcome out;
    for (out.iteration = 1;; ++out.iteration) {
        // Starting from the base tables each pass keeps what curves.add put in earlier passes from
        // piling up.
        qw.values() = t.transverseLoad.values();
        sw.values() = t.springStiffness.values();
        out.offCurve = curves.add(y, qw, sw, m.curveOptions);
        const BeamSystem system{wall.dx, t.ei, qw, sw, t.couple, t.rotationalStiffness, t.axialLoad};
        const SolveCounts counts = solver.solve(system, m.boundary, y, wall.maxDeflection, wall.closureTolerance);
        // Checked before the counts are kept, so a non-finite solution throws instead of being
        // reported.
        refuseNonFiniteDeflections(y, out.iteration);
        out.exceeding = counts.exceeding;
        out.notClosed = counts.notClosed;
        out.unmetZeroPivot = counts.unmetZeroPivot;
        // Written before any stop, so the final iteration has its line too.
        writeMonitorLine(notes, out.iteration, out.offCurve, out.notClosed, y);
        if (out.exceeding > 0) break;
        if (out.notClosed == 0) {
            if (m.meiCurves.empty() || !movedFromReference(y, reference, wall.closureTolerance)) break;
            for (int i = 0; i <= wall.ni; ++i) reference[i] = y[i];
            updateMomentStiffness(m.meiCurves, y, wall.dx, t.ei, t.eiEndHalves);
        }
        // The cap can end the run with stations still unclosed; notClosed then reports them.
        if (out.iteration == kMaxIterations) break;
    }
    return out;
}

}  // namespace korvex
