/*
 * Decides whether a folder can take results and, where the project's cannot, copies the data file
 * to one of the user's own. makeWorkingCopy reads the data once, tries the working directory and
 * then the home folder through whyFolderTakesNoResults, and hands the first one accepted to
 * copyInto. copyInto walks the numbered names and writes through replaceFile at the first free
 * one, or reuses one that already holds the same content.
 */
#include "run/working_copy.h"

#include "run/file_replacement.h"
#include "run/installation_layout.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace korvex::run {
namespace {

// More copies of one project than anyone keeps by hand: past them the
// folder is taken as full.
constexpr int kMostNumberedCopies = 99;

bool liesWithin(const fs::path& folder, const fs::path& root) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    const fs::path realRoot = fs::canonical(root, ec);
    if (ec) return false;
    // mismatch compares whole path components, so /u/share/korvex/ex lies within /u/share/korvex
    // but /u/share/korvex2 does not; a root that does not exist fails canonical and gives false.
    return std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end()).first == realRoot.end();
}

std::optional<std::string> contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives nullopt, which makeWorkingCopy reports as unreadable.
    if (!in.is_open()) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // Only bad() counts: an empty file gives an empty string, not a failure.
    if (in.bad()) return std::nullopt;
    return text.str();
}

fs::path homeFolder() {
    // HOME is used when set and not empty, else the password database; an empty path is skipped by
    // makeWorkingCopy.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid())) return entry->pw_dir;
    return {};
}

// "wall.rw5d", "wall-2.rw5d", "wall-3.rw5d" ...
fs::path numberedName(const fs::path& name, int number) {
    // Number 1 keeps the name; otherwise the number goes before the last extension: "wall.rw5d"
    // with 3 gives "wall-3.rw5d".
    if (number == 1) return name;
    return name.stem().string() + "-" + std::to_string(number) + name.extension().string();
}

// Puts the content into the folder under the first name that is free or
// already holds the same content.
WorkingCopy copyInto(const fs::path& folder, const fs::path& name, const std::string& content) {
    for (int number = 1; number <= kMostNumberedCopies; ++number) {
        const fs::path copy = folder / numberedName(name, number);
        std::error_code ec;
        // symlink_status counts a dangling link as taken, so nothing is written through it;
        // is_regular_file then follows a link, so a link to an equal file is taken as the copy.
        if (fs::exists(fs::symlink_status(copy, ec))) {
            if (fs::is_regular_file(copy, ec) && contentOf(copy) == content) return {copy, {}};
            continue;
        }
        if (auto fault = replaceFile(copy, content)) return {{}, *fault};
        return {copy, {}};
    }
    // All 99 names are taken by other content.
    return {{}, "no free name for a copy of " + name.string() + " in " + folder.string()};
}

}  // namespace

std::optional<std::string> whyFolderTakesNoResults(const fs::path& folder, const fs::path& programFolder) {
    if (liesWithin(folder, installedFilesFolder(programFolder))) return "is part of the installation";
    // Both write and search permission are needed to make a file in the folder.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "is read-only";
    return std::nullopt;
}

WorkingCopy makeWorkingCopy(const fs::path& dataFile, const fs::path& programFolder) {
    const std::optional<std::string> content = contentOf(dataFile);
    if (!content) return {{}, "cannot read " + dataFile.string()};
    std::error_code ec;
    const struct {
        const char* description;
        fs::path folder;
    } places[] = {{"the working directory", fs::current_path(ec)}, {"the home folder", homeFolder()}};
    std::string refusals;
    for (const auto& place : places) {
        if (place.folder.empty()) continue;
        if (auto why = whyFolderTakesNoResults(place.folder, programFolder)) {
            // Refusals are joined, e.g. "the working directory /x is read-only and the home folder
            // /h is read-only".
            refusals += (refusals.empty() ? "" : " and ") + std::string(place.description) + " " +
                        place.folder.string() + " " + *why;
            continue;
        }
        // The first folder that can take results ends the search; should the copy fail there, the
        // home folder is not tried.
        return copyInto(place.folder, dataFile.filename(), *content);
    }
    return {{}, refusals.empty() ? "no folder of the user's own to put it in" : refusals};
}

}  // namespace korvex::run
