// The "DESIGN CHECKS" section of the report, after the results of each
// problem: one line per quantity, and a verdict word on every line that is
// checked (OK, BELOW TARGET, NOT STABLE, FLAGGED, EXCEEDED), so that the
// outcome never rests on layout or colour alone. The section ends with the
// problem's verdict line, "DESIGN VERDICT: ...".
#pragma once

#include "core/fortran_format.h"
#include "core/run_context.h"
#include "design/design_checks.h"

namespace korvex::design {

// The word of the verdict line: "CHECKS MET", "FLAGGED", "CAPACITY EXCEEDED",
// "NOT STABLE", "NOTHING TO CHECK" or "NOT CHECKED".
const char* verdictText(Verdict verdict);

void writeDesignChecks(fortran::FormattedWriter& out, const UnitWords& units, const DesignChecks& checks);

}  // namespace korvex::design
