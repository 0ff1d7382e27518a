#include "core/results_report.h"

#include "core/report_heading.h"

#include <cmath>

namespace korvex {
namespace {

// A tieback whose depth lies this close to a station (in increments) acts where the data put it.
constexpr double kSameDepth = 1.0E-3;

void writeHeadingAndWarnings(fortran::FormattedWriter& out, const IterationOutcome& o) {
    out.write("(/,/,\"     RESULTS -- ITERATION\",I3,/,\"     --------------------\")", {o.iteration});
    if (o.offCurve) out.write("(/,\"     ***** DEFLECTION OFF Q - W CURVES *****\")");
    if (o.exceeding > 0) {
        out.write("(/,\"     ***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***\",I4,\"  *** STATIONS *****\")",
                  {o.exceeding});
    }
    if (o.notClosed > 0) out.write("(/,\"     ***** SOLUTION NOT CLOSED WITHIN SPECIFIED'TOLERANCE *****\")");
    // No rigidity holds the station to the rest of the wall, the wall as a
    // whole is not held against its loads (no spring, soil or restraint), or
    // stiffnesses of far different size cancel in the arithmetic.
    if (o.unmetZeroPivot) {
        out.write("(/,\"     ***** ZERO PIVOT AT STATION\",I4,\": NOTHING HOLDS THE WALL AGAINST ITS LOADS THERE *****\")",
                  {*o.unmetZeroPivot});
    }
}

void writeTable(fortran::FormattedWriter& out, const UnitWords& u, const std::vector<StationResult>& rows, int ni) {
    out.write("(/,\"   STA I      X         DEFL.       SLOPE\",\"      MOMENT      SHEAR    NET REACT/STA    EI \")");
    out.write("(12X,A,9X,A,19X,A,\"-\",A,7X,A,8X,A,7X,A,\"-\",A,\"**\",\"2\",/,"
              "\"   ------    ----        ----       -----\",\"      ------      ------    ---------    ----------\")",
              {u.length3, u.length3, u.force3, u.length2, u.force4, u.force4, u.force3, u.length2});
    for (const StationResult& r : rows) {
        if (r.station < 0 || r.station > ni) continue;
        out.write("(2X,I4,2X,E10.3,6E12.3)",
                  {r.station, r.x, r.deflection, r.slope, r.moment, r.shear, r.reaction, r.ei});
    }
}

void writeTiebacks(fortran::FormattedWriter& out, const UnitWords& u, const std::vector<Tieback>& tiebacks,
                   const StationArray& y, double wa) {
    out.write("(/,/,\"     TIE BACK RESULTS\",/,\"     ----------------\",/,/,\"     N     STA         X       \","
              "\" HOR.FORCE/STA.     FORCE/STA.     FORCE/TIE BACK\",/,21X,A,12X,A,15X,A,15X,A,/,"
              "\"   -----  -----    --------    \",\" --------------   --------------   --------------\")",
              {u.length3, u.force3, u.force3, u.force3});
    int number = 0;
    for (const Tieback& tb : tiebacks) {
        const TiebackForces f = tiebackForces(tb, y.valueOr0(tb.station), wa);
        out.write("(1X,I5,2X,I5,2X,E12.3,3(2X,E15.4))",
                  {++number, tb.station, tb.record.depth, f.horizontalPerStation, f.perStation, f.perTieback});
    }
}

// The forces keep the sign of a lateral load on the wall; X is the depth the
// data gave, and a tieback acts at the station nearest to it, named where the
// two differ.
void writeTiebackNotes(fortran::FormattedWriter& out, const UnitWords& u, const std::vector<Tieback>& tiebacks,
                       double dx) {
    out.write("(/,\"     NEGATIVE FORCES ARE TENSION: THE TIEBACK PULLS THE WALL TOWARD THE BACKFILL.\")");
    int number = 0;
    for (const Tieback& tb : tiebacks) {
        ++number;
        const double acting = tb.station * dx;
        if (std::fabs(acting - tb.record.depth) <= kSameDepth * dx) continue;
        out.write("(5X,\"TIEBACK\",I3,\" ACTS AT STATION\",I5,\", X =\",E10.3,A,\" (DEPTH GIVEN\",E10.3,A,\")\")",
                  {number, tb.station, acting, u.length3, tb.record.depth, u.length3});
    }
}

// Stages do not carry results over: each is a problem of its own.
void writeStageNote(fortran::FormattedWriter& out) {
    out.write("(/,\"     EACH STAGE IS ANALYSED FROM AN UNLOADED WALL: ITS RESULTS DO NOT INCLUDE\",/,"
              "\"     THE MOVEMENTS AND FORCES OF EARLIER STAGES.\")");
}

}  // namespace

void writeResultsReport(RunContext& ctx, const ProblemInput& input, const IterationOutcome& outcome,
                        const std::vector<StationResult>& rows, const std::vector<Tieback>& tiebacks,
                        const StationArray& y) {
    writeTitleLine(ctx, input.control, input.title);
    writeHeadingAndWarnings(ctx.report, outcome);
    writeTable(ctx.report, ctx.unitWords, rows, input.wall.ni);
    if (!tiebacks.empty()) {
        writeTiebacks(ctx.report, ctx.unitWords, tiebacks, y, input.wall.wa);
        writeTiebackNotes(ctx.report, ctx.unitWords, tiebacks, input.wall.dx);
    }
    if (input.control.stageCount >= 2) writeStageNote(ctx.report);
}

}  // namespace korvex
