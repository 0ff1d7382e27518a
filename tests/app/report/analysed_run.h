// A shipped example with the results of its golden run, copied into a
// private folder in the order a run leaves them (the data file first, its
// results after it), and the project read from the copy.
#pragma once

#include "project/data_file_reader.h"
#include "project/private_stage_files.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "report/analysed_project.h"
#include "report/run_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace korvex::app::test {

class TAnalysedRun {
public:
    explicit TAnalysedRun(const QString& example) {
        const QString golden = QStringLiteral(KORVEX_GOLDEN_DIR "/") + example + QStringLiteral("/wall");
        for (const char* extension : {".rw5d", ".rw5o", ".rw5p"})
            EXPECT_TRUE(QFile::copy(golden + QLatin1String(extension), Path(extension)));
        TReadResult read = ReadProject(Path(".rw5d"), TDataFileFormat::Format5, tables_);
        EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        project_ = std::move(read.project);
        if (project_->StageCount > 1)
            stages_ = std::make_unique<TPrivateStageFiles>(Path(".rw5d"), project_->StageCount);
        analysed_ = std::make_unique<TAnalysedProject>(*project_, [this](int stage) { return stages_->StageFile(stage); });
    }

    QString Path(const char* extension) const { return folder_.filePath(QStringLiteral("wall") + QLatin1String(extension)); }
    TRunFiles Files() const { return RunFilesBeside(Path(".rw5d")); }
    TProgramData& Project() { return *project_; }
    TAnalysedProject& Analysed() { return *analysed_; }

private:
    QTemporaryDir folder_;
    TProjectTables tables_;
    std::unique_ptr<TProgramData> project_;
    std::unique_ptr<TPrivateStageFiles> stages_;
    std::unique_ptr<TAnalysedProject> analysed_;
};

}  // namespace korvex::app::test
