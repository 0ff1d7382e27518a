// Which results the report accepts: both the report and the plot-data file
// beside the project, neither older than the project file.
#include "report/run_files.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvex::app {
namespace {

void Write(const QString& name, const QDateTime& modified) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.flush();  // the time is set after the last write
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

TEST(RunFilesTest, ResultsMustBePresentAndNoOlderThanTheProject) {
    const QDateTime run = QDateTime::currentDateTime().addSecs(-60);
    const struct {
        const char* what;
        std::optional<int> reportAge;    // seconds before the run; none: missing
        std::optional<int> plotDataAge;
        const char* fault;  // a word of the message, or none
    } cases[] = {
        {"both written by the run", 0, 0, nullptr},
        {"no report", std::nullopt, 0, "wall.rw5o is missing"},
        {"no plot data", 0, std::nullopt, "wall.rw5p is missing"},
        {"plot data of an earlier run", 0, 3600, "older than the project"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const TRunFiles files = RunFilesBeside(folder.filePath(QStringLiteral("wall.rw5d")));
        Write(files.Project, run.addSecs(-1));
        if (c.reportAge) Write(files.Report, run.addSecs(-2 * *c.reportAge));
        if (c.plotDataAge) Write(files.PlotData, run.addSecs(-2 * *c.plotDataAge));
        const std::optional<QString> fault = ResultsFault(files);
        if (!c.fault) {
            EXPECT_FALSE(fault) << fault->toStdString();
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_TRUE(fault->contains(QLatin1String(c.fault))) << fault->toStdString();
    }
}

}  // namespace
}  // namespace korvex::app
