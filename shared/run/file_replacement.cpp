#include "run/file_replacement.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace korvex::run {
namespace {

// The file that a name leads to when it is a symbolic link, else the name.
fs::path realTarget(const fs::path& target) {
    std::error_code ec;
    if (!fs::is_symlink(target, ec)) return target;
    const fs::path real = fs::weakly_canonical(target, ec);
    return ec ? target : real;
}

// A new, empty file with a name of its own in the folder; -1 with errno set
// when none can be created. The name stays short whatever the target's
// length, so that it fits wherever the target's name fits.
int createTemporaryFile(const fs::path& folder, fs::path& created) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[40];
        std::snprintf(name, sizeof name, ".korvex-%016llx.tmp", static_cast<unsigned long long>(random()));
        created = folder / name;
        // Created with the usual permissions, less the user's file mask.
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

}  // namespace

FileReplacement::FileReplacement(fs::path target) : target_(realTarget(target)) {}

FileReplacement::~FileReplacement() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool FileReplacement::fail(const std::string& what, int errorNumber) {
    error_ = what + ": " + std::strerror(errorNumber);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    return false;
}

bool FileReplacement::write(std::string_view bytes) {
    const fs::path folder = folderOf(target_);
    const int fd = createTemporaryFile(folder, temporary_);
    if (fd < 0) {
        temporary_.clear();
        return fail("cannot create a file in the folder " + folder.string(), errno);
    }
    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 && written) return fail("cannot write " + target_.string(), errno);
    if (!written) return fail("cannot write " + target_.string(), writeError);
    return true;
}

bool FileReplacement::commit() {
    if (temporary_.empty()) return false;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) return fail("cannot replace " + target_.string(), errno);
    temporary_.clear();
    syncFolder(folderOf(target_));
    return true;
}

std::optional<std::string> replaceFile(const fs::path& target, std::string_view bytes) {
    FileReplacement replacement(target);
    if (replacement.write(bytes) && replacement.commit()) return std::nullopt;
    return replacement.error();
}

}  // namespace korvex::run
