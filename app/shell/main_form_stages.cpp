// Moving between the construction stages of a staged project, copying a
// stage and changing the number of stages: the editor moves the data between
// the tables and the side files; the window closes the data windows first
// and shows the stage on display.
#include "project/program_data.h"
#include "project/stage_files.h"
#include "shell/main_form.h"

#include <QAction>

namespace korvex::app {

// Data windows and table editors show the stage on display; they close,
// writing their values into it, before another stage takes the tables.
void TMainForm::SelectStage(int stage) {
    if (stage != Project().CurrentStage && CommitEdits()) {
        CloseDataWindows();
        if (editor_.SelectStage(stage)) ShowStageInDrawings();
    }
    UpdateStageDisplay();
}

void TMainForm::UpdateCurrentStage() {
    if (CommitEdits()) editor_.WriteCurrentStage();
}

void TMainForm::CopyPreviousStage() {
    const TProgramData& p = Project();
    const int stage = p.CurrentStage;
    if (p.StageCount < 2 || stage < 2 || !CommitEdits()) return;
    const QString question = QStringLiteral("Do you want to copy all information from Stage %1 to Stage %2")
                                 .arg(stage - 1)
                                 .arg(stage);
    if (prompts_->Confirm(question, false) != TAnswer::Yes) return;
    CloseDataWindows();
    editor_.CopyPreviousStage();
}

void TMainForm::StagedDialog(bool modal) {
    if (!factories_.stagedDialog || !CommitEdits()) return;
    factories_.stagedDialog(Project(), this, modal, [this](int count) { ApplyStageCount(count); });
}

// A dialog left open may answer after the long-term option was set.
void TMainForm::ApplyStageCount(int count) {
    if (!editor_.AcceptsStageCount(count)) return;
    CloseDataWindows();
    if (!editor_.ApplyStageCount(count)) return;
    UpdateStageDisplay();
    UpdateDataMenu();
}

// The stage buttons: visible for a staged project, one enabled per stage,
// the current stage's pressed.
void TMainForm::UpdateStageButtons() {
    const TProgramData& p = Project();
    const bool staged = p.StageCount > 1;
    for (int stage = 1; stage <= kMostStages; ++stage) {
        QAction* button = actions_.value(QStringLiteral("ToolStage%1").arg(stage));
        button->setVisible(staged);
        button->setEnabled(staged && stage <= p.StageCount);
        button->setChecked(stage == p.CurrentStage);
    }
}

}  // namespace korvex::app
