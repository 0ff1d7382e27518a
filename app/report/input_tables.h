// The input of the problems the project's tables hold, as tables of the
// calculation report in the project's units: the wall, the earth-pressure
// and p-y options, the soil layers with their properties, water tables,
// surcharges, tiebacks, loads and springs, and the curves given by the user.
// Tables of options that are switched off are left out. A staged project
// holds one stage at a time, so its tables are taken stage by stage.
#pragma once

#include "report/report_table.h"

#include <vector>

namespace korvex::app {

class TProgramData;

// The tables of the stage or the single problem on display; for a project
// with a long-term analysis also its long-term soil layers and loads.
std::vector<TReportTable> InputTables(const TProgramData& project);

}  // namespace korvex::app
