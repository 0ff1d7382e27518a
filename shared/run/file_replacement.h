// Replacing a file's content so that it is never left half-written: the new
// bytes go to a temporary file in the same folder, every write is checked,
// the file is flushed to disk, and only then does it take the place of the
// old one. On any failure the old file stays exactly as it was and the
// temporary file is removed. A file reached through symbolic links is
// replaced where it really lies, and the links stay.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvex::run {

class FileReplacement {
public:
    explicit FileReplacement(std::filesystem::path target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Writes the bytes to the temporary file and flushes it to disk.
    bool write(std::string_view bytes);
    // Puts the written file in the place of the target.
    bool commit();
    // Why the last step failed.
    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& what, int errorNumber);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::string error_;
};

// Writes and commits at once; returns why the file could not be replaced.
std::optional<std::string> replaceFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace korvex::run
