/*
 * Decides which file the shell really opens. A folder that run::whyFolderTakesNoResults accepts is
 * used as it is; otherwise a working copy is made through run::makeWorkingCopy. Either way the
 * user is told where the project will be saved and analysed.
 */
#include "shell/working_copy_prompt.h"

#include "run/working_copy.h"
#include "shell/user_prompts.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace korvex::app {
namespace {

// Qt's file-name encoding is used in both directions, so Qt and std::filesystem name the same
// file.
std::filesystem::path PathOf(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString NameOf(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

QString FileToOpen(const QString& fileName, const QString& programFolder, TUserPrompts& prompts) {
    const QString folder = QFileInfo(fileName).absolutePath();
    const std::optional<std::string> why = run::whyFolderTakesNoResults(PathOf(folder), PathOf(programFolder));
    // No reason means the folder takes results, and the file is opened in place.
    if (!why) return fileName;
    const QString state = QStringLiteral("The folder %1 %2").arg(folder, QString::fromStdString(*why));
    const run::WorkingCopy copy = run::makeWorkingCopy(PathOf(fileName), PathOf(programFolder));
    // An empty copy path means the copy failed, and copy.error says why.
    if (copy.file.empty()) {
        prompts.Information(state + QStringLiteral(", and no copy of the project could be made to work on: %1.\n"
                                                   "The project can be read but not saved or analysed there.")
                                        .arg(QString::fromStdString(copy.error)));
        return fileName;
    }
    prompts.Information(state + QStringLiteral(": KORVEX 2015 works on a copy of the project at %1, "
                                               "where it is saved and analysed.")
                                    .arg(NameOf(copy.file)));
    // The caller opens the copy, so later saves and analyses go to it.
    return NameOf(copy.file);
}

}  // namespace korvex::app
