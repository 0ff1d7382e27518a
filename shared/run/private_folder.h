// A folder of its own for one run, made under the system's temporary folder
// (TMPDIR) and removed with everything in it when the object goes, or when a
// signal ends the program, so that runs never share their scratch files.
// The folder stays locked while it is in use; folders of this user's runs
// that were killed outright (no lock held) are removed when the next one is
// made.
#pragma once

#include "run/interrupt_cleanup.h"

#include <filesystem>
#include <memory>
#include <string>

namespace korvex::run {

class PrivateFolder {
public:
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // Empty when the folder could not be made; error() then tells why.
    const std::filesystem::path& path() const { return path_; }
    const std::string& error() const { return error_; }

private:
    std::filesystem::path path_;
    std::string error_;
    int lock_ = -1;
    std::unique_ptr<RemovedOnInterrupt> mark_;
};

}  // namespace korvex::run
