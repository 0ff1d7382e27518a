// A folder of its own for one run, made under the system's temporary folder
// (TMPDIR) and removed with everything in it when the object goes, so that
// runs never share their scratch files.
#pragma once

#include <filesystem>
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
};

}  // namespace korvex::run
