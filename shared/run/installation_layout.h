// Where the programs find their files, from the folder of the running
// executable alone (no environment variable). An installation puts the
// programs in bin/, the engine library in lib/korvex/engine/ (the Python
// package beside it in lib/korvex/python/) and the user's guide and examples
// in share/korvex/ under one prefix; the build tree keeps the engine library
// beside the programs in bin/ and mirrors share/korvex/.
#pragma once

#include <filesystem>
#include <vector>

namespace korvex::run {

// The folder of the running executable, the current directory when the
// system does not tell it.
std::filesystem::path executableFolder();

inline constexpr const char* kEngineLibraryFileName = "libKorvex2015_DLL.so";

// The places looked at for the engine library, in order: beside the
// program, then the installed library folder.
std::vector<std::filesystem::path> engineLibraryPlaces(const std::filesystem::path& programFolder);

// The first of those places that holds the library, or an empty path.
std::filesystem::path findEngineLibrary(const std::filesystem::path& programFolder);

// share/korvex beside the program's folder.
std::filesystem::path installedFilesFolder(const std::filesystem::path& programFolder);

}  // namespace korvex::run
