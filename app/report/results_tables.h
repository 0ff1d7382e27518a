// The results summary of the calculation report as tables: per problem the
// solution (iterations, closure, warnings), the largest and smallest
// deflection, moment and shear with their depths and the tieback forces;
// for a run of several problems their envelope. Values and units are those
// of the engine's report and of `korvex run`.
#pragma once

#include "framework/unit_tokens.h"
#include "report/problem_outcome.h"
#include "report/report_table.h"

#include <vector>

namespace korvex::app {

// Iterations, whether the deflections closed, and the warnings.
TReportTable SolutionTable(const TProblemOutcome& outcome);

// The largest and smallest values with their depths and the tieback forces
// of one problem; the captions start with `title` when it is not empty.
std::vector<TReportTable> ValueTables(const TProblemOutcome& outcome, UnitSystem units, const QString& title);

// The largest and smallest values over the problems with the problem where
// each occurs, and each tieback's force of the largest magnitude.
std::vector<TReportTable> EnvelopeTables(const std::vector<TProblemOutcome>& outcomes, UnitSystem units,
                                         const QString& title);

}  // namespace korvex::app
