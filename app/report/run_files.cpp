/*
 * Locates a project's data, report and plot-data files and decides whether they can go into a
 * calculation report. The report cannot be made when any of them is missing, or when a result file
 * is older than the project file.
 */
#include "report/run_files.h"

#include "project/result_file_name.h"

#include <QFileInfo>

namespace korvex::app {

QString TRunFiles::ShownResult(run::ResultKind kind) const { return ResultFileName(ShownProject, kind); }

TRunFiles RunFilesBeside(const QString& project) {
    // Members in declaration order: Project, Report, PlotData, ShownProject. Here the shown name
    // is the project's own name.
    return {project, ResultFileName(project, run::ResultKind::Report), ResultFileName(project, run::ResultKind::PlotData),
            project};
}

std::optional<QString> ResultsFault(const TRunFiles& files) {
    const QFileInfo project(files.Project);
    // Messages name files by their shown names, not by the names used to open them.
    if (!project.isFile()) return QStringLiteral("The project file %1 cannot be found.").arg(files.ShownProject);
    const std::pair<QString, run::ResultKind> results[] = {{files.Report, run::ResultKind::Report},
                                                          {files.PlotData, run::ResultKind::PlotData}};
    // The report is checked before the plot data, and the first fault found is returned. Equal
    // modification times pass, because the test is strictly older.
    for (const auto& [name, kind] : results) {
        const QFileInfo result(name);
        if (!result.isFile())
            return QStringLiteral("The project has no results: %1 is missing. Analyse the project first.")
                .arg(files.ShownResult(kind));
        if (result.lastModified() < project.lastModified())
            return QStringLiteral("The results are older than the project: %1 was written before the project file was "
                                  "last changed. Analyse the project again.")
                .arg(files.ShownResult(kind));
    }
    return std::nullopt;
}

}  // namespace korvex::app
