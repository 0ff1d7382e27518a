// Painting a laid-out page of the calculation report: its texts in the
// report's fonts, its rules and shades, and its figures, on a device whose
// pixels are `pixelsPerPoint` to the point of the layout.
#pragma once

#include "report/report_page.h"

class QPainter;

namespace korvex::app {

class TFigurePainter;

// The message of a figure that could not be drawn, else an empty text.
QString PaintPage(QPainter& painter, const TReportPage& page, const TFigurePainter& figures, double pixelsPerPoint);

}  // namespace korvex::app
