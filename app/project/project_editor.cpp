/*
 * Holds the tables and the current project over them, and carries out the main window's edits. In
 * a staged project the tables hold one stage at a time. A stage's data go to its side file before
 * another stage is loaded, and Save joins the side files back into the project file. The stage
 * methods move CurrentStage temporarily and put it back. Several of them record the modified flag
 * and set it again, so writing a side file never counts as saving.
 */
#include "project/project_editor.h"

#include "framework/errors.h"
#include "project/data_file_reader.h"
#include "project/data_file_writer.h"
#include "project/stage_files.h"

#include <QFile>
#include <QFileInfo>

namespace korvex::app {

namespace {

using korvex::shared::EarthPressureMode;

// Removal results are ignored, so stages that have no side file are passed over.
void RemoveStageFiles(const QString& projectFileName, int fromStage) {
    for (int stage = fromStage; stage <= kMostStages; ++stage) QFile::remove(StageFileName(projectFileName, stage));
}

// The project title: the first line of stage 1's side file (later stages
// carry the stage marker there).
QString ProjectTitle(const QString& projectFileName, const QString& fallback) {
    QFile file(StageFileName(projectFileName, 1));
    // Without stage 1's side file, the title the project already has is kept.
    if (!file.open(QIODevice::ReadOnly)) return fallback;
    // Only the first line is taken, read as Latin-1, with trailing CR and LF removed.
    QString line = QString::fromLatin1(file.readLine());
    while (line.endsWith(u'\n') || line.endsWith(u'\r')) line.chop(1);
    return line;
}

}  // namespace

// tables_ is declared before project_ and so is built first; the new TProgramData then resets it.
TProjectEditor::TProjectEditor(TInform inform, TAsk ask)
    : inform_(std::move(inform)), ask_(std::move(ask)), project_(std::make_unique<TProgramData>(tables_)) {}

// The new project exists before the old one goes.
void TProjectEditor::NewProject() { project_ = std::make_unique<TProgramData>(tables_); }

QString TProjectEditor::Open(const QString& fileName, TDataFileFormat format) {
    TReadResult read = ReadProject(fileName, format, tables_);
    if (!read.error.isEmpty()) {
        // The new project's constructor resets the tables, dropping whatever the failed read had
        // put into them.
        NewProject();
        return read.error;
    }
    project_ = std::move(read.project);
    return {};
}

// The pointer to member lets one method serve every bool switch, for example
// SwitchOption(&TProgramData::UseLoads).
bool TProjectEditor::SwitchOption(bool TProgramData::*option) {
    bool& on = (*project_).*option;
    on = !on;
    project_->MarkModified();
    return on;
}

void TProjectEditor::SwitchGeneratePY() {
    TProgramData& p = *project_;
    // Any nonzero value counts as on and becomes 0; 0 becomes 1.
    p.GeneratePY = p.GeneratePY ? 0 : 1;
    p.MarkModified();
    if (!p.GeneratePY) {
        ChooseEarthPressure(EarthPressureMode::UserSpecified);
        p.UseTiebacks = false;
        p.UseExtPY = true;
    }
    // Run in both directions: when p-y generation is off it forces the user's earth pressure, and
    // when it is on it replaces None.
    SettleEarthPressure();
}

void TProjectEditor::ChooseEarthPressure(EarthPressureMode mode) {
    TProgramData& p = *project_;
    p.EarthPressure = mode;
    if (p.UserEarthPressure()) p.UseSurcharge = false;
    p.MarkModified();
}

EarthPressureMode TProjectEditor::SettleEarthPressure() {
    TProgramData& p = *project_;
    if (!p.GeneratePY) {
        p.EarthPressure = EarthPressureMode::UserSpecified;
        p.UseSurcharge = false;
    }
    if (p.EarthPressure == EarthPressureMode::None) p.EarthPressure = EarthPressureMode::UserSpecified;
    return p.EarthPressure;
}

bool TProjectEditor::SetUnits(UnitSystem system) {
    // The same system returns early, so the project is not marked modified.
    if (system == project_->Units) return false;
    project_->SetUnits(system);
    project_->MarkModified();
    return true;
}

void TProjectEditor::SwitchLongTerm() {
    project_->LongTerm = !project_->LongTerm;
    project_->MarkModified();
}

QString TProjectEditor::LongTermNotice() const {
    if (!project_->OwnLongTerm) return {};
    return QStringLiteral("The long-term section of %1 differs from the short-term one in: %2. KORVEX 2015 holds "
                          "these data once for both analyses and uses the short-term values; saving the project "
                          "writes them into the long-term section too.")
        .arg(QFileInfo(project_->FileName).fileName(), project_->OwnLongTerm->differing.join(QStringLiteral(", ")));
}

bool TProjectEditor::Save() {
    TProgramData& p = *project_;
    // With no ask callback, a project with its own long-term section is never saved. After a Yes,
    // the section is dropped so the writer uses the short-term values.
    if (p.OwnLongTerm) {
        const QString question = QStringLiteral("Saving writes the short-term values of %1 into the long-term "
                                                "section of %2, whose own values are lost. Save?")
                                     .arg(p.OwnLongTerm->differing.join(QStringLiteral(", ")),
                                          QFileInfo(p.FileName).fileName());
        if (!ask_ || !ask_(question)) return false;
        p.OwnLongTerm.reset();
    }
    try {
        if (p.StageCount <= 1) {
            WriteProject(p);
            return true;
        }
        // After Save As, the side files still bear the source's name. The stage on display is
        // written there, then each side file is moved to the new name. The target is removed first
        // because QFile::rename does not overwrite an existing file.
        const QString source = p.SaveAsSource.isEmpty() ? p.FileName : p.SaveAsSource;
        p.StageFileName = StageFileName(source, p.CurrentStage);
        WriteStageBlock(p);
        for (int stage = 1; source != p.FileName && stage <= p.StageCount; ++stage) {
            QFile::remove(StageFileName(p.FileName, stage));
            QFile::rename(StageFileName(source, stage), StageFileName(p.FileName, stage));
        }
        p.SaveAsSource.clear();
        // The project file is joined only after every side file carries the project's own name.
        JoinStageFiles(p.FileName, p.StageCount);
        p.ClearModified();
        return true;
    } catch (const EKorvexError& error) {
        inform_(error.Message());
        return false;
    }
}

void TProjectEditor::OpenStages(const std::function<void(int stage)>& progress) {
    TProgramData& p = *project_;
    try {
        SplitStagedFile(p.FileName, p.StageCount);
        // Only files that lack the MEI or tieback counts are converted: each stage is read and
        // written back in the current format.
        const bool convert = !(p.HasMEICount && p.HasTiebackCount);
        for (int stage = 1; convert && stage <= p.StageCount; ++stage) {
            p.CurrentStage = stage;
            p.StageFileName = StageFileName(p.FileName, stage);
            ReadStageBlock(p.StageFileName, p);
            progress(stage);
            WriteStageBlock(p);
        }
        p.HasMEICount = p.HasTiebackCount = true;
        p.CurrentStage = 1;
        p.StageFileName = StageFileName(p.FileName, 1);
        // Stage 1 ends up on display whether or not conversion ran.
        ReadStageBlock(p.StageFileName, p);
    } catch (const EKorvexError& error) {
        inform_(error.Message());
    }
}

// Writing a side file does not save the project file, so the project stays
// as modified as it was: closing still asks to save the stage's edits.
bool TProjectEditor::WriteCurrentStage() {
    TProgramData& p = *project_;
    // The flag is read before the write and set again afterwards, so a modified project stays
    // modified whatever the write does to it.
    const bool modified = p.IsModified();
    try {
        p.StageFileName = StageFileName(p.FileName, p.CurrentStage);
        WriteStageBlock(p);
    } catch (const EKorvexError& error) {
        inform_(error.Message());
        return false;
    }
    if (modified) p.MarkModified();
    return true;
}

// A missing side file leaves the tables as they are.
void TProjectEditor::LoadCurrentStage() {
    TProgramData& p = *project_;
    p.StageFileName = StageFileName(p.FileName, p.CurrentStage);
    if (!QFileInfo::exists(p.StageFileName)) return;
    if (const QString error = ReadStageBlock(p.StageFileName, p); !error.isEmpty()) inform_(error);
}

bool TProjectEditor::SelectStage(int stage) {
    TProgramData& p = *project_;
    // If writing the stage on display fails, CurrentStage is unchanged and the stage stays on
    // display.
    const bool modified = p.IsModified();
    if (!WriteCurrentStage()) return false;
    p.CurrentStage = stage;
    LoadCurrentStage();
    if (modified) p.MarkModified();
    return true;
}

void TProjectEditor::CopyPreviousStage() {
    TProgramData& p = *project_;
    const int stage = p.CurrentStage;
    // The previous stage's side file is loaded while CurrentStage points at it, then written under
    // the current stage, which makes the copy.
    p.CurrentStage = stage - 1;
    LoadCurrentStage();
    p.CurrentStage = stage;
    if (WriteCurrentStage()) p.MarkModified();
}

// For example, a long-term project asking for 3 stages is refused; a count of 1 is always
// accepted.
bool TProjectEditor::AcceptsStageCount(int count) const { return !(project_->LongTerm && count > 1); }

// The stage on display is written first so that its edits survive the
// change; a project that turns single-stage keeps the data on display
// under the project's own title.
bool TProjectEditor::ApplyStageCount(int count) {
    TProgramData& p = *project_;
    const int old = p.StageCount;
    // A single-stage project has no side file to write first.
    if (old > 1 && !WriteCurrentStage()) return false;
    if (count == 1 && old > 1) p.Title = ProjectTitle(p.FileName, p.Title);
    p.StageCount = count;
    // Going from 5 stages to 3 returns to stage 1, while going from 3 to 5 keeps the stage on
    // display.
    if (count == 1 || old == 1 || count < old) p.CurrentStage = 1;
    if (count > 1 && count != old) WriteEveryStage(old);
    // A single-stage project loses every side file; otherwise only the stages above the new count
    // go, for example 4 and up when the count is 3.
    RemoveStageFiles(p.FileName, count == 1 ? 1 : count + 1);
    if (count != old) p.MarkModified();
    return true;
}

// A stage the project had keeps its own data, a new stage starts as a copy
// of the one before (of the single-stage project, when the project has just
// become staged).
void TProjectEditor::WriteEveryStage(int oldCount) {
    TProgramData& p = *project_;
    const int remembered = p.CurrentStage;
    const int count = p.StageCount;
    for (int stage = 1; stage <= count; ++stage) {
        p.CurrentStage = stage;
        // Coming from a single-stage project nothing is loaded, so every stage is written from the
        // tables as they stand. A new stage beyond the old count keeps the previous stage's
        // tables.
        if (stage <= oldCount && oldCount > 1) LoadCurrentStage();
        // The count is set again on each pass, so every block is written with the new count
        // whatever a load left in it.
        p.StageCount = count;
        // A failed write has already been reported; the remaining stages are left unwritten.
        if (!WriteCurrentStage()) break;
    }
    p.StageCount = count;
    p.CurrentStage = remembered;
    // The stage that was on display comes back into the tables.
    LoadCurrentStage();
}

}  // namespace korvex::app
