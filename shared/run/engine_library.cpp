#include "run/engine_library.h"

#include "run/installation_layout.h"

#include <dlfcn.h>

namespace fs = std::filesystem;

namespace korvex::run {
namespace {

std::string notFoundMessage(const fs::path& programFolder) {
    std::string message = std::string("cannot find the engine library ") + kEngineLibraryFileName;
    const char* separator = " in ";
    for (const fs::path& place : engineLibraryPlaces(programFolder)) {
        message += separator + place.parent_path().string();
        separator = " or ";
    }
    return message;
}

}  // namespace

EngineLibrary::EngineLibrary(const fs::path& programFolder) {
    const fs::path path = findEngineLibrary(programFolder);
    if (path.empty()) {
        error_ = notFoundMessage(programFolder);
        return;
    }
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        error_ = "cannot load the engine library " + path.string() + ": " + dlerror();
        return;
    }
    entry_ = reinterpret_cast<EngineEntryPoint>(dlsym(handle_, kEngineEntryPointName));
    if (!entry_)
        error_ = "the engine library " + path.string() + " has no entry point " + kEngineEntryPointName;
}

EngineLibrary::~EngineLibrary() {
    if (handle_) dlclose(handle_);
}

}  // namespace korvex::run
