/*
 * Builds the TRunFiles of a project: the data file, the report and the plot-data file, each
 * reached through names so that Qt can open it, plus the project name decoded as given. names must
 * outlive the result, since any links are kept in its private folder.
 */
#include "results_beside.h"

#include "run/result_files.h"

#include <QFile>

namespace korvex::cli {

app::TRunFiles resultsBeside(QtFileNames& names, const std::string& project) {
    const auto reach = [&](run::ResultKind kind) { return names.reach(run::resultFile(project, kind).string()); };
    return {names.reach(project), reach(run::ResultKind::Report), reach(run::ResultKind::PlotData),
            QFile::decodeName(QByteArray::fromStdString(project))};
}

}  // namespace korvex::cli
