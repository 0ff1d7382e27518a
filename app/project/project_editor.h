// TProjectEditor: the project tables, the current project over them, and
// the edits the main window's commands make to it: a new or an opened
// project in its place, the option switches, the earth-pressure choice, the
// unit system, saving, and the construction stages, whose data pass through
// the tables one stage at a time and live in side files meanwhile. It knows
// no window: the window closes its data windows before an edit that changes
// what the tables hold, and shows the messages the editor hands it.
#pragma once

#include "project/data_file_format.h"
#include "project/program_data.h"

#include <QString>
#include <functional>
#include <memory>

namespace korvex::app {

class TProjectEditor {
public:
    // `inform` shows a message to the user: why a stage or the project file
    // could not be read or written.
    using TInform = std::function<void(const QString& message)>;
    // `ask` puts a yes-or-no question to the user.
    using TAsk = std::function<bool(const QString& question)>;

    // Starts with a new project.
    explicit TProjectEditor(TInform inform, TAsk ask = {});

    TProjectTables& Tables() { return tables_; }
    TProgramData& Project() const { return *project_; }
    void NewProject();
    // Reads a project file into the tables in place of the current project.
    // A file that cannot be read as a whole project is not taken for the
    // project's file, or a Save would overwrite it: a new project takes the
    // place of the old one, and the reader's message is handed back.
    QString Open(const QString& fileName, TDataFileFormat format);

    // Options. Each edit marks the project modified.
    // Turns the option over and returns it.
    bool SwitchOption(bool TProgramData::*option);
    // Turning p-y generation off leaves the earth pressure to the user, takes
    // the tiebacks off and the user's p-y curves on.
    void SwitchGeneratePY();
    // The user's earth pressure takes the additional surcharges off.
    void ChooseEarthPressure(korvex::shared::EarthPressureMode mode);
    // The choice the earth-pressure menu shows: without p-y generation the
    // user's (no surcharges then), and the user's in place of none.
    korvex::shared::EarthPressureMode SettleEarthPressure();
    // Returns whether the project changed to the other system.
    bool SetUnits(UnitSystem system);
    void SwitchLongTerm();

    // What the user is told on opening a long-term project whose long-term
    // section has values of its own in tables held once for both problems;
    // empty for any other project.
    QString LongTermNotice() const;

    // Writes the project file; a staged project is joined from its side
    // files, which follow the project to a new name. Tells why it failed.
    // Writing the short-term values into a long-term section that had its
    // own is asked first; a No leaves the file unwritten.
    bool Save();

    // Stages. The side file of the stage on display takes the tables' data
    // before another stage comes into them.
    // Brings the side files of an opened staged project up to date (split,
    // converted from an older format) and loads stage 1; `progress` hears of
    // each stage converted.
    void OpenStages(const std::function<void(int stage)>& progress);
    // Writes the stage on display; the project stays as modified as it was.
    bool WriteCurrentStage();
    // Returns whether the stage came on display.
    bool SelectStage(int stage);
    // The stage before the current one, copied into it.
    void CopyPreviousStage();
    // A long-term project cannot be staged.
    bool AcceptsStageCount(int count) const;
    // Every stage up to the new count gets its side file; those beyond it
    // go. Returns false when the stage on display could not be written.
    bool ApplyStageCount(int count);

private:
    void LoadCurrentStage();
    void WriteEveryStage(int oldCount);

    TProjectTables tables_;
    TInform inform_;
    TAsk ask_;
    std::unique_ptr<TProgramData> project_;
};

}  // namespace korvex::app
