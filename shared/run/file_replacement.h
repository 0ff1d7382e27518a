// Replacing a file's content so that it is never left half-written: the new
// bytes go to a temporary file in the same folder, every write is checked,
// the file is flushed to disk, and only then does it take the place of the
// old one. On any failure the old file stays exactly as it was and the
// temporary file is removed. A file reached through symbolic links is
// replaced where it really lies, and the links stay, unless the link itself
// is to be replaced (result files: a link in their place may lead anywhere
// the user can write, and what it leads to is never touched). The temporary
// file is removed when a signal ends the program, and one that a killed
// program left behind is removed at the next replacement in its folder.
#pragma once

#include "run/interrupt_cleanup.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace korvex::run {

enum class LinkInPlace { ReplaceWhatItLeadsTo, ReplaceTheLink };

class FileReplacement {
public:
    explicit FileReplacement(std::filesystem::path target, LinkInPlace link = LinkInPlace::ReplaceWhatItLeadsTo);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Writes the bytes to the temporary file and flushes it to disk.
    bool write(std::string_view bytes);
    // Puts the written file in the place of the target.
    bool commit();
    // Puts the written file in the place of the target so that undo() can put
    // the old one back until the object goes (the old content is kept under
    // the temporary name meanwhile). Where the file system cannot swap two
    // files, the old one is gone at once and undo() fails.
    bool commitUndoably();
    bool undo();
    // Why the last step failed.
    const std::string& error() const { return error_; }
    const std::filesystem::path& target() const { return target_; }

private:
    bool fail(const std::string& what, int errorNumber);
    // The temporary file, its lock and its mark for removal on a signal.
    void holdTemporary(std::filesystem::path file, int lock);
    void releaseTemporary();  // forgets it (it took the target's place)
    void dropTemporary();     // removes it

    enum class Placed { No, OverNothing, SwappedWithOld, OverOld };

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::string error_;
    Placed placed_ = Placed::No;
    int lock_ = -1;
    std::unique_ptr<RemovedOnInterrupt> mark_;
};

// Writes and commits at once; returns why the file could not be replaced.
std::optional<std::string> replaceFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace korvex::run
