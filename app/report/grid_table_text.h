// A data-entry table as the report shows it: the visible columns with the
// caption lines of the table window (the unit label of the project's
// system on the last line of a real column), a choice by its item text and
// numbers as the cells show them. Columns of sub-tables are left out; the
// report lists sub-tables on their own.
#pragma once

#include "report/report_table.h"

namespace korvex::app {

class TGridTable;

// With `rowLabels` a first column holds each row's label ("Top of Layer").
TReportTable TableText(const TGridTable& table, const QString& caption, bool rowLabels = false);

// The text of one cell as the report shows it.
QString CellText(const TGridTable& table, int column, int row);

}  // namespace korvex::app
