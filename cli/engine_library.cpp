/*
 * Finds the engine library from the executable's folder through run::findEngineLibrary, opens it
 * with dlopen and binds its _IKORVEX entry point. Each failure is kept as a message in error_
 * rather than thrown, so callers check loaded() before call().
 */
#include "engine_library.h"

#include "run/installation_layout.h"

#include <dlfcn.h>
#include <unistd.h>

namespace korvex::cli {

std::filesystem::path executableFolder() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When /proc/self/exe cannot be read, the current directory stands in for the executable's
    // folder.
    return ec ? std::filesystem::current_path() : self.parent_path();
}

EngineLibrary::EngineLibrary() {
    const auto path = run::findEngineLibrary(executableFolder());
    if (path.empty()) {
        error_ = std::string("cannot find the engine library ") + run::kEngineLibraryFileName;
        const char* separator = " in ";
        for (const auto& place : run::engineLibraryPlaces(executableFolder())) {
            error_ += separator + place.parent_path().string();
            separator = " or ";
        }
        return;
    }
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        error_ = "cannot load the engine library " + path.string() + ": " + dlerror();
        return;
    }
    entry_ = reinterpret_cast<std::int32_t (*)(std::int32_t)>(dlsym(handle_, "_IKORVEX"));
    if (!entry_) error_ = "the engine library " + path.string() + " has no entry point _IKORVEX";
}

EngineLibrary::~EngineLibrary() {
    if (handle_) dlclose(handle_);
}

}  // namespace korvex::cli
