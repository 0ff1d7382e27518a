// The files that tell the engine what to analyse, in a run's private folder.
// The data file is linked there under a short name, and the run file list
// "names.dat" names it and the three result files by names relative to the
// folder: the result files bear the names they will have beside the project
// (a name in a folder has at most 255 characters), so no line of the list
// outgrows the engine's 255-character fields, whatever the length of the
// project's path. The engine shows the linked file's folder and name in the
// report.
#pragma once

#include "run/result_files.h"

#include <filesystem>
#include <optional>
#include <string>

namespace korvex::run {

inline constexpr const char* kRunFileListName = "names.dat";
inline constexpr const char* kLinkedDataFileName = "data.rw5d";

// The result file of the data file inside the run folder.
std::filesystem::path resultFileInFolder(const std::filesystem::path& folder, const std::filesystem::path& dataFile,
                                         ResultKind kind);

// Links the data file (an absolute path) into the folder and writes the run
// file list; returns why that failed.
std::optional<std::string> writeRunFolderFiles(const std::filesystem::path& folder,
                                               const std::filesystem::path& dataFile);

}  // namespace korvex::run
