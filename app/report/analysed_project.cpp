/*
 * Keeps track of which problem's data the shared project tables currently hold. For a staged
 * project, it reads a stage in from its side file only when a different stage is asked for.
 */
#include "report/analysed_project.h"

#include "project/data_file_reader.h"
#include "project/program_data.h"
#include "report/problem_outcome.h"

namespace korvex::app {

TAnalysedProject::TAnalysedProject(TProgramData& project, std::function<QString(int)> stageFile)
    : project_(project),
      stageFile_(std::move(stageFile)),
      stageOnDisplay_(project.CurrentStage),
      stageShown_(project.CurrentStage) {}

int TAnalysedProject::ProblemCount() const {
    // A staged project counts its stages, whether or not a long-term analysis is set.
    if (project_.StageCount > 1) return project_.StageCount;
    return project_.LongTerm ? 2 : 1;
}

QString TAnalysedProject::ProblemName(int problem) const {
    return app::ProblemName(problem, ProblemCount(), project_.LongTerm);
}

QString TAnalysedProject::Show(int problem) {
    // Problem 0 is stage 1.
    const int stage = problem + 1;
    if (project_.StageCount < 2 || stage == stageShown_) return {};
    const int stages = project_.StageCount;
    const QString error = ReadStageBlock(stageFile_(stage), project_);
    // Reading the stage block may overwrite the stage count, so the count held before the read is
    // put back.
    project_.StageCount = stages;
    project_.CurrentStage = stageShown_ = stage;
    return error;
}

}  // namespace korvex::app
