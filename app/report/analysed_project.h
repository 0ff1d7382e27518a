// The project of a finished run, problem by problem. The tables of a staged
// project hold one stage at a time, so each stage is brought into them from
// its side file before it is summarised or drawn; the other projects hold
// all their problems at once.
#pragma once

#include <QString>
#include <functional>

namespace korvex::app {

class TProgramData;

class TAnalysedProject {
public:
    // `stageFile` names the side file of a stage (from 1).
    TAnalysedProject(TProgramData& project, std::function<QString(int stage)> stageFile);

    TProgramData& Project() const { return project_; }
    // The stages of a staged project, two with a long-term analysis, else one.
    int ProblemCount() const;
    // "Stage 2", "Short-Term", "Long-Term"; empty for the one problem of a run.
    QString ProblemName(int problem) const;
    // Brings the data of a problem (from 0) into the tables; the reader's
    // message when a stage's side file cannot be read, else an empty text.
    // With the first stage shown the project's title is its own again (the
    // later stages carry their stage marker in its place).
    QString Show(int problem);
    // Brings back the stage that was on display when the object was made.
    QString Restore() { return Show(stageOnDisplay_ - 1); }

private:
    TProgramData& project_;
    std::function<QString(int)> stageFile_;
    int stageOnDisplay_;
    int stageShown_;
};

}  // namespace korvex::app
