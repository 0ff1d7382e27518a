// The file commands of the main window: New, Open, Save, Save As, the
// recent files, and the question before unsaved changes are dropped.
#include "project/program_data.h"
#include "project/result_file_name.h"
#include "shell/display_name.h"
#include "shell/main_form.h"
#include "shell/shell_settings.h"
#include "shell/working_copy_prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace korvex::app {
namespace {

const QString kNewFileName = QStringLiteral("NewWall.rw5d");
// The filter pairs a label with a pattern, separated by "|", and the order of the entries is the
// index that FormatOfFilter maps to a format.
const QString kOpenFilter = QStringLiteral(
    "Korvex 2015 (*.rw5d)|*.rw5d|Korvex 2013 (*.rw4d)|*.rw4d|Korvex 3.0 (*.rwd)|*.rwd|Korvex 2.0 (*.rwd)|*.rwd|"
    "All Files (*.*)|*.*");
const QString kSaveFilter = QStringLiteral("Korvex 2015 (*.rw5d)|*.rw5d|All Files (*.*)|*.*");

// The format of the open dialog's filter; "All Files" goes by the extension.
TDataFileFormat FormatOfFilter(int filterIndex, const QString& fileName) {
    // Both *.rwd entries exist because the extension cannot tell the two older formats apart;
    // index 2 gives Format3 and index 3 gives Format2. Index 4, the "All Files" entry, falls to
    // the file name.
    switch (filterIndex) {
    case 0: return TDataFileFormat::Format5;
    case 1: return TDataFileFormat::Format4;
    case 2: return TDataFileFormat::Format3;
    case 3: return TDataFileFormat::Format2;
    default: return FormatFromFileName(fileName);
    }
}

bool IsCurrentFormatName(const QString& fileName) {
    // The test ignores case, so "Wall.RW5D" counts; any other name is saved through Save As.
    return fileName.endsWith(QLatin1String(".rw5d"), Qt::CaseInsensitive);
}

// Why the file cannot be opened for reading, or nothing when it can.
std::optional<QString> WhyUnopenable(const QString& fileName) {
    // A folder gets its own message before any open is tried.
    if (QFileInfo(fileName).isDir()) return QStringLiteral("It is a folder.");
    QFile file(fileName);
    // The file is opened only to test it; nothing is read, and QFile closes it when it goes out of
    // scope.
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    return std::nullopt;
}

}  // namespace

bool TMainForm::AskToSaveChanges() {
    // Returns true when the caller may drop the project; an unmodified project never prompts.
    if (!Project().IsModified()) return true;
    switch (prompts_->Confirm(QStringLiteral("Do you want to save any changes?"), true)) {
    case TAnswer::Cancel: return false;
    case TAnswer::No: return true;
    // Going on only after a successful save keeps unsaved data from being lost.
    case TAnswer::Yes: return FileSaveClick() && Project().FileName != kNewFileName;
    }
    // Reached only for an answer outside the three cases, which is treated like Cancel.
    return false;
}

void TMainForm::FileNewClick() {
    // Both steps must succeed; if the commit fails, no question is asked and the project stays.
    if (CommitEdits() && AskToSaveChanges()) NewProject();
}

void TMainForm::NewProject() {
    // Child windows close before the editor replaces the project they show.
    CloseChildWindows();
    editor_.NewProject();
    ForgetResults();
    UpdateCaption();
    AfterProjectChange();
}

void TMainForm::ForgetResults() {
    resultsAvailable_ = false;
    graphs_.ResetDecorations();
}

void TMainForm::AfterProjectChange() {
    UpdateStageDisplay();
    UpdateDataMenu();
    UpdateResultCommands();
}

void TMainForm::FileOpenClick() {
    if (!CommitEdits() || !AskToSaveChanges()) return;
    const std::optional<TOpenChoice> choice = prompts_->OpenFileName(kOpenFilter);
    if (choice) OpenNamedFile(choice->fileName, FormatOfFilter(choice->filterIndex, choice->fileName));
}

void TMainForm::OpenNamedFile(const QString& fileName, std::optional<TDataFileFormat> format) {
    // The absolute path keeps its meaning after the current folder changes below, and it is what
    // the messages and recent list show.
    const QString given = QFileInfo(fileName).absoluteFilePath();
    // A file that cannot be opened at all (a recent file since removed)
    // leaves the current project as it was.
    if (const std::optional<QString> reason = WhyUnopenable(given)) {
        ShowUnreadFile(given, *reason);
        return;
    }
    // From here on, everything uses the name FileToOpen returns, which may differ from the one
    // given.
    const QString name = FileToOpen(given, programFolder_, *prompts_);
    // The current folder becomes the file's folder; UpdateFileMenu shortens recent names against
    // it.
    QDir::setCurrent(QFileInfo(name).absolutePath());
    CloseChildWindows();
    // An explicit format wins; a recent-file open passes none, so the extension decides. An empty
    // error string means the read succeeded.
    const QString error = editor_.Open(name, format.value_or(FormatFromFileName(name)));
    ForgetResults();
    UpdateCaption();
    if (!error.isEmpty()) {
        // Menus are refreshed even on failure, but a file that failed is never added to the recent
        // list.
        AfterProjectChange();
        ShowUnreadFile(name, error);
        return;
    }
    // Earlier results are loaded only when their plot-data file exists beside the data file.
    if (QFileInfo::exists(ResultFileName(name, run::ResultKind::PlotData))) LoadResults(false);
    AddRecentFile(name);
    prompts_->Information(QStringLiteral("Data file: ") + DisplayName(name) +
                          QStringLiteral(", has been read by KORVEX 2015"));
    if (const QString notice = editor_.LongTermNotice(); !notice.isEmpty()) prompts_->Warning(notice);
    if (Project().StageCount > 1)
        editor_.OpenStages([this](int stage) { ShowStageNumber(stage); });
    AfterProjectChange();
}

void TMainForm::ShowUnreadFile(const QString& fileName, const QString& reason) {
    // The "\r" puts the reason on the line after the file name.
    prompts_->Information(QStringLiteral("Data file: ") + fileName +
                          QStringLiteral(", could not be read by KORVEX 2015.\r") + reason);
}

bool TMainForm::FileSaveClick() {
    if (!CommitEdits()) return false;
    Project().SaveTarget = Project().FileName;
    // For example "Wall.rw4d" goes to Save As, which proposes "Wall.rw5d" in the same folder.
    if (Project().FileName == kNewFileName || !IsCurrentFormatName(Project().FileName)) return FileSaveAsClick();
    return editor_.Save();
}

bool TMainForm::FileSaveAsClick() {
    if (!CommitEdits()) return false;
    const QString oldName = Project().FileName;
    const QFileInfo old(oldName);
    // completeBaseName drops only the last suffix: "/w/A.b.rw4d" becomes "/w/A.b.rw5d".
    const QString proposal = old.dir().filePath(old.completeBaseName() + QLatin1String(".rw5d"));
    const std::optional<QString> chosen = prompts_->SaveFileName(
        QStringLiteral("Save ") + DisplayName(oldName) + QStringLiteral(" As"), proposal, kSaveFilter);
    if (!chosen) return false;
    Project().SaveAsSource = oldName;
    // The project takes the new name before writing and keeps it even if the write fails.
    Project().FileName = QFileInfo(*chosen).absoluteFilePath();
    UpdateCaption();
    const bool written = editor_.Save();
    if (written) AddRecentFile(Project().FileName);
    // Child windows close whether or not the write succeeded.
    CloseChildWindows();
    UpdateResultCommands();
    return written;
}

void TMainForm::AddRecentFile(const QString& fileName) {
    // Settings are written only when Add reports that the list changed.
    if (recent_.Add(fileName)) WriteSettings();
}

void TMainForm::ReadSettings() {
    const TShellSettings settings = ReadShellSettings();
    // An empty stored word-processor path keeps the current EditorPath.
    if (!settings.WordProcessor.isEmpty()) EditorPath = settings.WordProcessor;
    recent_.SetNames(settings.RecentFiles);
}

void TMainForm::WriteSettings() { WriteShellSettings({EditorPath, recent_.Names()}); }

}  // namespace korvex::app
