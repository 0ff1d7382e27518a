// What one problem of a run came to: its name in the run, the report's
// iterations and warnings, the governing values and the tieback forces.
#pragma once

#include "graphics/tieback_report.h"
#include "report/result_peaks.h"
#include "report/run_facts.h"

#include <QString>
#include <vector>

namespace korvex::app {

struct TProblemOutcome {
    QString Name;  // "Stage 2", "Long-Term"; empty for the problem of a single run
    TProblemFacts Facts;
    TPeaks Peaks{};
    std::vector<TReportTieback> Tiebacks;
};

// The name of problem `problem` (from 0) of a run of `problems` problems:
// the stages of a staged project, or the short-term and long-term problems.
QString ProblemName(int problem, int problems, bool longTerm);

// What a run of the project analyses: "One problem", "Short-term and
// long-term problems" or "3 construction stages".
QString AnalysisName(int stageCount, bool longTerm);

}  // namespace korvex::app
