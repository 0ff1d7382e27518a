#include "report/run_files.h"

#include "project/result_file_name.h"

#include <QFileInfo>

namespace korvex::app {

QString TRunFiles::ShownResult(const char* extension) const { return ResultFileName(ShownProject, extension); }

TRunFiles RunFilesBeside(const QString& project) {
    return {project, ResultFileName(project, ".rw5o"), ResultFileName(project, ".rw5p"), project};
}

std::optional<QString> ResultsFault(const TRunFiles& files) {
    const QFileInfo project(files.Project);
    if (!project.isFile()) return QStringLiteral("The project file %1 cannot be found.").arg(files.ShownProject);
    const std::pair<QString, const char*> results[] = {{files.Report, ".rw5o"}, {files.PlotData, ".rw5p"}};
    for (const auto& [name, extension] : results) {
        const QFileInfo result(name);
        if (!result.isFile())
            return QStringLiteral("The project has no results: %1 is missing. Analyse the project first.")
                .arg(files.ShownResult(extension));
        if (result.lastModified() < project.lastModified())
            return QStringLiteral("The results are older than the project: %1 was written before the project file was "
                                  "last changed. Analyse the project again.")
                .arg(files.ShownResult(extension));
    }
    return std::nullopt;
}

}  // namespace korvex::app
