// A project whose folder cannot take its results is worked on as a copy in a
// folder of the user's own, so that analysing an example of the installation
// (or a project on a read-only share) never fails for want of a place to
// write. A folder cannot take results when the user cannot write it, or when
// it lies among the installed files of the program (share/korvex beside its
// bin folder): even the administrator's runs leave those as installed, so that
// removing the program leaves nothing behind.
//
// The copy goes to the working directory when that can take results, else to
// the home folder: the folder a user at a terminal is working in, and the one
// a program started from the desktop menu starts in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace korvex::run {

// Why results cannot be written in the folder ("is read-only", "is part of
// the installation"), or nothing when they can. `programFolder` is the folder
// of the running executable.
std::optional<std::string> whyFolderTakesNoResults(const std::filesystem::path& folder,
                                                   const std::filesystem::path& programFolder);

struct WorkingCopy {
    std::filesystem::path file;  // the copy; empty when none could be made
    std::string error;           // why not
};

// Copies the data file into the working directory or the home folder under
// its own name. A file of that name with the same content is taken as the
// copy again, so that analysing an example twice does not pile up copies; a
// different file keeps its name and the copy is numbered (name-2.rw5d ...).
WorkingCopy makeWorkingCopy(const std::filesystem::path& dataFile, const std::filesystem::path& programFolder);

}  // namespace korvex::run
