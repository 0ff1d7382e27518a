// The calculation report of an analysed project as a PDF document, the same
// for the desktop application and `korvex report`: the project's input as
// tables, the results summary, the diagrams of the graph and profile
// windows, and the engine's report as an appendix, on numbered pages under
// a title block. Text and lines stay vector graphics with the fonts
// embedded, so that the text can be selected and searched.
#pragma once

#include "report/page_frame.h"
#include "report/run_files.h"

#include <QByteArray>
#include <QString>

namespace korvex::app {

class TAnalysedProject;

struct TCalculationReport {
    QByteArray Pdf;   // the document; empty when it could not be made
    QString Error;    // why not, for the user
    int Pages = 0;
};

// Refuses results that are missing, older than the project file, from a run
// that ended on a data error, or of another number of problems than the
// project has. With SOURCE_DATE_EPOCH set, the document's own date is that
// instant, so that a report made again is the same byte for byte.
TCalculationReport MakeCalculationReport(TAnalysedProject& project, const TRunFiles& files, TPaper paper);

}  // namespace korvex::app
