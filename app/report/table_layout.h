// How a table stands on the page: the width of every column from its
// widest text, set smaller as a whole when the table is wider than the
// page (a number is never cut), numbers flush right, the header lines
// aligned at their foot, a shaded header between rules, and light rules
// between the rows.
#pragma once

#include "report/report_page.h"
#include "report/report_table.h"

#include <vector>

namespace korvex::app {

class TTextMetrics;

struct TTableGeometry {
    double Scale = 1;  // share of the table fonts' size
    std::vector<double> Widths;
    std::vector<bool> Numeric;  // columns of numbers only
    double CaptionHeight = 0;
    double HeaderHeight = 0;
    double RowHeight = 0;

    double Width() const;
    // The height of the caption, the header and `rows` rows.
    double Height(int rows) const { return CaptionHeight + HeaderHeight + rows * RowHeight; }
};

TTableGeometry MeasureTable(const TReportTable& table, const TTextMetrics& metrics, double availableWidth);

// Places the caption, the header and the rows first .. last - 1 with their
// top at `top`; a table continued from the page before says so in its
// caption. Returns the foot of what was placed.
double PlaceTable(TReportPage& page, const TReportTable& table, const TTableGeometry& geometry, QPointF topLeft,
                  int first, int last);

}  // namespace korvex::app
