#include "run/file_replacement.h"

#include "run/abandoned_files.h"
#include "run/interrupt_cleanup.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <stdio.h>
#include <sys/file.h>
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

constexpr const char* kTemporaryPrefix = ".korvex-";
// Files of this kind that no run holds locked are left over from a killed
// run; the suffix sets them apart from the temporary files of other programs
// and of earlier versions, which hold no lock.
constexpr const char* kTemporarySuffix = ".locked";

// A new, empty file with a name of its own in the folder, locked (as long as
// the descriptor is open) so that no other run takes it for abandoned; -1
// with errno set when none can be created. It is made under a name no run
// looks at and gets its own name only once locked. The name stays short
// whatever the target's length, so that it fits wherever the target's fits.
int createTemporaryFile(const fs::path& folder, fs::path& created) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[40];
        std::snprintf(name, sizeof name, "%s%016llx", kTemporaryPrefix, static_cast<unsigned long long>(random()));
        const fs::path unlocked = folder / (std::string(name) + ".new");
        created = folder / (std::string(name) + kTemporarySuffix);
        // Created with the usual permissions, less the user's file mask.
        const int fd = ::open(unlocked.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return fd;
        if (::flock(fd, LOCK_EX) == 0 && renameUnlessTaken(unlocked, created)) return fd;
        const int error = errno;
        ::unlink(unlocked.c_str());
        ::close(fd);
        errno = error;
        if (error != EEXIST) return -1;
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

FileReplacement::FileReplacement(fs::path target, LinkInPlace link)
    : target_(link == LinkInPlace::ReplaceTheLink ? std::move(target) : realTarget(target)) {}

FileReplacement::~FileReplacement() { dropTemporary(); }

void FileReplacement::holdTemporary(fs::path file, int lock) {
    temporary_ = std::move(file);
    lock_ = lock;
    mark_ = std::make_unique<RemovedOnInterrupt>(temporary_);
}

void FileReplacement::dropTemporary() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    releaseTemporary();
}

void FileReplacement::releaseTemporary() {
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
    temporary_.clear();
    mark_.reset();
}

bool FileReplacement::fail(const std::string& what, int errorNumber) {
    error_ = what + ": " + std::strerror(errorNumber);
    // The temporary file may hold the previous content, to be put back.
    if (placed_ != Placed::SwappedWithOld) dropTemporary();
    return false;
}

bool FileReplacement::write(std::string_view bytes) {
    const fs::path folder = folderOf(target_);
    removeAbandoned(folder, kTemporaryPrefix, kTemporarySuffix);
    fs::path created;
    int fd = -1, createError = 0;
    {
        // A signal meanwhile waits until the new file is marked for removal:
        // one that came between its creation and its mark would leave it behind.
        const InterruptDeferred deferred;
        fd = createTemporaryFile(folder, created);
        createError = errno;
        if (fd >= 0) holdTemporary(created, fd);
    }
    if (fd < 0) return fail("cannot create a file in the folder " + folder.string(), createError);
    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int writeError = errno;
        return fail("cannot write " + target_.string(), writeError);
    }
    return true;
}

bool FileReplacement::commit() {
    if (temporary_.empty()) return false;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) return fail("cannot replace " + target_.string(), errno);
    releaseTemporary();
    syncFolder(folderOf(target_));
    return true;
}

bool FileReplacement::commitUndoably() {
    if (temporary_.empty()) return false;
    struct stat old {};
    const bool oldExists = ::lstat(target_.c_str(), &old) == 0;
    const unsigned how = oldExists ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), how) != 0) {
        if (errno != EINVAL && errno != ENOSYS) return fail("cannot replace " + target_.string(), errno);
        // A file system that cannot swap names.
        if (!commit()) return false;
        placed_ = oldExists ? Placed::OverOld : Placed::OverNothing;
        return true;
    }
    placed_ = oldExists ? Placed::SwappedWithOld : Placed::OverNothing;
    if (placed_ == Placed::OverNothing) {
        releaseTemporary();
    } else {
        // The temporary name now holds the previous file: locked in its turn.
        const fs::path previous = temporary_;
        const int lock = lockedDescriptor(previous);
        releaseTemporary();
        holdTemporary(previous, lock);
    }
    syncFolder(folderOf(target_));
    return true;
}

bool FileReplacement::undo() {
    if (placed_ == Placed::OverOld) {
        error_ = "the previous " + target_.string() + " was replaced at once: its file system cannot swap two files";
        return false;
    }
    const bool undone =
        placed_ == Placed::OverNothing
            ? ::unlink(target_.c_str()) == 0
            : ::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0;
    if (!undone) return fail("cannot put the previous " + target_.string() + " back", errno);
    placed_ = Placed::No;
    syncFolder(folderOf(target_));
    return true;
}

std::optional<std::string> replaceFile(const fs::path& target, std::string_view bytes) {
    FileReplacement replacement(target);
    if (replacement.write(bytes) && replacement.commit()) return std::nullopt;
    return replacement.error();
}

}  // namespace korvex::run
