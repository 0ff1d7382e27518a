// The calculation report in reading order: a first page with the project,
// its governing values and the contents; the input of every problem; the
// results of every problem and their envelope; the diagrams; and the
// engine's report of the run as an appendix, each problem on new pages.
#pragma once

#include "framework/unit_tokens.h"
#include "report/problem_outcome.h"
#include "report/report_blocks.h"

#include <vector>

namespace korvex::app {

struct TReportContent {
    QString Title;
    QString File;
    QString RunDate;
    UnitSystem Units = UnitSystem::English;
    int StageCount = 1;  // 1 for a project without stages
    bool LongTerm = false;
    // One entry per stage of a staged project, else one for the project.
    std::vector<std::vector<TReportTable>> Inputs;
    std::vector<TProblemOutcome> Outcomes;  // one per problem of the run
    bool HasEarthPressure = true;  // whether the run has an earth-pressure diagram
};

// `sectionPages` holds the page of every section for the contents; while
// it is empty the contents show placeholders of the same width.
std::vector<TReportBlock> ReportBlocks(const TReportContent& content, const std::vector<int>& sectionPages);

}  // namespace korvex::app
