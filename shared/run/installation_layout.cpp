/*
 * Works out, from the running executable's folder alone, where the engine library and the
 * installed shared files lie; findEngineLibrary tries the places engineLibraryPlaces lists, in
 * that order.
 */
#include "run/installation_layout.h"

namespace fs = std::filesystem;

namespace korvex::run {

fs::path executableFolder() {
    std::error_code ec;
    // Without a readable /proc/self/exe link, the current directory is taken instead.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}

std::vector<fs::path> engineLibraryPlaces(const fs::path& programFolder) {
    // lexically_normal folds ".." without touching the disk: /opt/k/bin gives
    // /opt/k/lib/korvex/engine/ plus the library name.
    return {programFolder / kEngineLibraryFileName,
            (programFolder / ".." / "lib" / "korvex" / "engine" / kEngineLibraryFileName).lexically_normal()};
}

fs::path findEngineLibrary(const fs::path& programFolder) {
    for (const fs::path& place : engineLibraryPlaces(programFolder)) {
        std::error_code ec;
        if (fs::is_regular_file(place, ec)) return place;
    }
    return {};
}

fs::path installedFilesFolder(const fs::path& programFolder) {
    return (programFolder / ".." / "share" / "korvex").lexically_normal();
}

}  // namespace korvex::run
