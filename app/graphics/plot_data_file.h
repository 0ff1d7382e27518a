// The plot-data file of a run as it holds its problems: for every problem in
// order, the earth-pressure rows, the units code of the run, the p-y curves
// and the results block. Values are as written (in and lbs, m and kN).
#pragma once

#include "framework/unit_tokens.h"
#include "graphics/float_point.h"
#include "graphics/problem_results.h"

#include <optional>
#include <vector>

namespace korvex::app {

class TWordReader;

// A p-y curve: its header holds the depth of a generated curve as a
// fixed-point number, or the station of a user's curve as a whole number.
struct TPyCurveOfFile {
    long double Number = 0;
    bool Station = false;
    std::vector<TFloatPoint> Points;  // (y, p)
};

// One problem, as far as it was read: each part, and within a part each
// row or curve, is there only once it was read in full.
struct TPlotDataProblem {
    std::vector<TEarthPressureRow> EarthPressure;
    // The units code after the earth-pressure rows, as the file holds it.
    std::optional<UnitSystem> Units;
    std::vector<TPyCurveOfFile> PyCurves;
    bool PyCurvesComplete = false;
    // The problem count of the run that the results block gives.
    std::optional<int> ProblemCount;
    // Stations 0 to NI; the row of the station beyond the tip is read but
    // not kept.
    std::vector<TResultRow> Rows;
    bool RowsComplete = false;
};

// Reads the problems of the file, as many as its first results block
// counts. A reading that fails raises EInOutError, `problems` holding what
// was read up to there.
void ReadPlotDataProblems(TWordReader& words, std::vector<TPlotDataProblem>& problems);

}  // namespace korvex::app
