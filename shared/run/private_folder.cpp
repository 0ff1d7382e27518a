#include "run/private_folder.h"

#include "run/abandoned_files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace fs = std::filesystem;

namespace korvex::run {
namespace {

// Folders of this kind that no run holds locked are left over from a killed
// run; the suffix sets them apart from those of earlier versions, which hold
// no lock.
constexpr std::string_view kFolderPrefix = "korvex-run-";
constexpr std::string_view kFolderSuffix = ".locked";
constexpr std::string_view kUnlockedPrefix = "korvex-new-";

}  // namespace

PrivateFolder::PrivateFolder() {
    std::error_code ec;
    const fs::path temporary = fs::temp_directory_path(ec);
    if (ec) {
        error_ = "no temporary folder to run in: " + ec.message();
        return;
    }
    removeAbandoned(temporary, kFolderPrefix, kFolderSuffix);
    // Made under a name no run looks at, it takes its own once locked.
    std::string pattern = (temporary / (std::string(kUnlockedPrefix) + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        error_ = "cannot create a run folder in " + temporary.string() + ": " + std::strerror(errno);
        return;
    }
    const fs::path made = pattern;
    const fs::path named = temporary / (std::string(kFolderPrefix) +
                                        made.filename().string().substr(kUnlockedPrefix.size()) +
                                        std::string(kFolderSuffix));
    lock_ = lockedDescriptor(made);
    if (lock_ < 0 || !renameUnlessTaken(made, named)) {
        error_ = "cannot create a run folder in " + temporary.string() + ": " + std::strerror(errno);
        fs::remove(made, ec);
        return;
    }
    path_ = named;
    mark_ = std::make_unique<RemovedOnInterrupt>(path_);
}

PrivateFolder::~PrivateFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
    if (lock_ >= 0) ::close(lock_);
}

}  // namespace korvex::run
