#include "run/private_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;

namespace korvex::run {

PrivateFolder::PrivateFolder() {
    std::error_code ec;
    const fs::path temporary = fs::temp_directory_path(ec);
    if (ec) {
        error_ = "no temporary folder to run in: " + ec.message();
        return;
    }
    std::string pattern = (temporary / "korvex-run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error_ = "cannot create a run folder in " + temporary.string() + ": " + std::strerror(errno);
        return;
    }
    path_ = pattern;
}

PrivateFolder::~PrivateFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

}  // namespace korvex::run
