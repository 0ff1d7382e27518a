// The files of an analysed project the calculation report is made from: the
// data file and the report and plot-data file of its last run, each under a
// name Qt can open, and the name the user knows the project by.
#pragma once

#include "run/result_files.h"

#include <QString>
#include <optional>

namespace korvex::app {

struct TRunFiles {
    QString Project;
    QString Report;
    QString PlotData;
    QString ShownProject;  // the project's name in messages and the title block

    // The name of a result beside the shown project.
    QString ShownResult(run::ResultKind kind) const;
};

// The project's results beside it, shown under its own name.
TRunFiles RunFilesBeside(const QString& project);

// Why the results cannot go into a calculation report: missing, or older
// than the project file (the project changed after its last run); none when
// they can.
std::optional<QString> ResultsFault(const TRunFiles& files);

}  // namespace korvex::app
