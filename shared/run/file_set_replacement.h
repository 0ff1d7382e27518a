// Replacing several files as one set, as the results of a run: each new file
// is first written in full beside its place; then they take their places one
// after the other, and when one cannot, those already placed are put back, so
// that the set is either all new or all as it was.
#pragma once

#include "run/file_replacement.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvex::run {

struct NewFile {
    std::filesystem::path target;
    std::string bytes;
};

struct SetFault {
    std::string reason;
    // The targets that hold their new content all the same (none, unless a
    // file could not be put back).
    std::vector<std::filesystem::path> replaced;
};

// Replaces the files; link tells what a symbolic link in a file's place means.
std::optional<SetFault> replaceFileSet(const std::vector<NewFile>& files, LinkInPlace link);

}  // namespace korvex::run
