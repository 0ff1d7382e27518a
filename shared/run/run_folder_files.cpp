/*
 * Prepares a run folder for the engine: the data file is linked in under a fixed name, then the
 * run file list naming it and the result files is written.
 */
#include "run/run_folder_files.h"

#include "korvex_shared.h"
#include "run/file_replacement.h"

namespace fs = std::filesystem;

namespace korvex::run {

fs::path resultFileInFolder(const fs::path& folder, const fs::path& dataFile, ResultKind kind) {
    return folder / resultFile(dataFile, kind).filename();
}

std::optional<std::string> writeRunFolderFiles(const fs::path& folder, const fs::path& dataFile) {
    std::error_code ec;
    // create_symlink fails when the name already exists, so a folder takes the link only once.
    fs::create_symlink(dataFile, folder / kLinkedDataFileName, ec);
    if (ec) return "cannot link the data file into the run folder " + folder.string() + ": " + ec.message();
    // Version, two reserved lines, a reserved integer, then the four files.
    std::string list = std::string(shared::kVersionText) + "\r\n\r\n\r\n0\r\n" + kLinkedDataFileName + "\r\n";
    // Result names come from the data file's own name: wall.rw5d gives wall.rw5o, wall.rw5p and
    // wall.rw5r.
    for (ResultKind kind : kResultKinds) list += resultFile(dataFile, kind).filename().string() + "\r\n";
    // Through replaceFile, a failed write leaves no partial list behind.
    return replaceFile(folder / kRunFileListName, list);
}

}  // namespace korvex::run
