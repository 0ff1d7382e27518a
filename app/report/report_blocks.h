// The content of the calculation report in reading order, before it is
// laid out on pages: headings, tables, rows of figures, the listing of the
// engine's report and forced page breaks.
#pragma once

#include "report/report_table.h"

#include <QStringList>
#include <variant>
#include <vector>

namespace korvex::app {

// What a figure shows: a result graph of the run, or the soil-wall
// profile of one problem.
enum class TFigureKind { Deflection, Moment, Shear, EarthPressure, Profile };

struct TFigure {
    TFigureKind Kind = TFigureKind::Deflection;
    int Problem = 0;  // the problem whose profile is drawn
    QString Caption;  // "Figure 3: Shear vs Depth"
};

struct THeading {
    int Level = 1;  // 1 for a section, 2 for a part of it
    QString Text;
};

// Figures side by side, each with its caption under it, taking a share of
// the page's content height, or with no share the height that remains.
struct TFigureRow {
    std::vector<TFigure> Figures;
    double HeightShare = 0;
};

// Lines of monospaced text, never broken: a line too wide for the page sets
// the whole listing smaller. It starts on a page of its own.
struct TListing {
    QStringList Lines;
};

struct TPageBreak {};

using TReportBlock = std::variant<THeading, TReportTable, TFigureRow, TListing, TPageBreak>;

}  // namespace korvex::app
