// Files and folders that runs hold locked while they use them: one whose
// lock anybody can take belongs to a run that is over, and when it is still
// there, the run was killed before it could remove it.
#pragma once

#include <filesystem>
#include <string_view>

namespace korvex::run {

// Opens the path (a file or a folder, never through a link) and takes its
// lock; the descriptor, or -1.
int lockedDescriptor(const std::filesystem::path& path);

// Gives a file or folder a new name unless that name is taken (EEXIST).
bool renameUnlessTaken(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes what this user's ended runs left in the folder: entries whose
// names begin and end as given, whose lock can be taken.
void removeAbandoned(const std::filesystem::path& folder, std::string_view prefix, std::string_view suffix);

}  // namespace korvex::run
