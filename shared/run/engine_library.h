// The engine library loaded from where the programs find it (beside the
// program in a build folder, else in the installed library folder) with its
// entry point bound, for as long as the object lives. The desktop application
// loads it for each run, the command-line tool once for all of its runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace korvex::run {

// The export the programs call: the interface code in, 0, 1 or 2 out.
inline constexpr const char* kEngineEntryPointName = "_IKORVEX";

using EngineEntryPoint = std::int32_t (*)(std::int32_t);

class EngineLibrary {
public:
    explicit EngineLibrary(const std::filesystem::path& programFolder);
    ~EngineLibrary();
    EngineLibrary(const EngineLibrary&) = delete;
    EngineLibrary& operator=(const EngineLibrary&) = delete;

    bool loaded() const { return entry_ != nullptr; }
    // Why the library cannot be used: not found (naming the places looked
    // at), not loadable, or without the entry point; empty once loaded.
    const std::string& error() const { return error_; }
    // Calls the entry point with the interface code in the current directory.
    std::int32_t call(std::int32_t interfaceCode) const { return entry_(interfaceCode); }

private:
    void* handle_ = nullptr;
    EngineEntryPoint entry_ = nullptr;
    std::string error_;
};

}  // namespace korvex::run
