// Laying the report's blocks out on pages: headings kept with what follows
// them, tables split between pages with their caption and header repeated,
// rows of figures filling the rest of a page, the listing of the engine's
// report line by line, and page breaks where asked for. The title block of
// every page is placed once the number of pages is known.
#pragma once

#include "report/page_frame.h"
#include "report/report_blocks.h"
#include "report/report_page.h"

#include <vector>

namespace korvex::app {

class TTextMetrics;

struct TFlowedReport {
    std::vector<TReportPage> Pages;
    std::vector<int> SectionPages;  // page (from 1) of every heading of level 1, in order
};

TFlowedReport FlowPages(const std::vector<TReportBlock>& blocks, const TPageFrame& frame, const TTextMetrics& metrics);

struct TTitleBlock {
    QString Title;
    QString File;
    QString RunDate;
};

// The project title and "Page n of N" on the first line, the file and the
// date of the run on the second, a rule under both. A text too wide for its
// room is set smaller and, as a last resort, shortened in its middle.
void PlaceTitleBlocks(std::vector<TReportPage>& pages, const TTitleBlock& block, const TPageFrame& frame,
                      const TTextMetrics& metrics);

}  // namespace korvex::app
