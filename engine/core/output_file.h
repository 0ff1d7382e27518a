// A text file written from memory. Its records gather in a buffer reserved
// once when the file is opened; the buffer goes to the disk in one large
// write when it is full and when the file is closed, never record by record.
#pragma once

#include "core/text_buffer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace korvex {

// How a file that exists already is replaced. Result files are emptied when
// opened, so that a run that stops half way leaves no stale text behind.
// Scratch files, replaced several times in a run, are written over and cut to
// their new length when closed: emptying a file costs the file system many
// times what writing over it does.
enum class Replace { EmptyFirst, WriteOver };

class OutputFile {
public:
    // A few large writes even for the largest report, and little memory to touch.
    static constexpr std::size_t kDefaultCapacity = std::size_t{256} << 10;
    // Room kept free for the next record, so that the buffer never grows.
    static constexpr std::size_t kRecordRoom = std::size_t{16} << 10;

    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() { close(); }

    // Creates or replaces the file and reserves its buffer (capacity above
    // kRecordRoom); false when the file cannot be created.
    bool open(const std::filesystem::path& path, std::size_t capacity = kDefaultCapacity,
              Replace replace = Replace::EmptyFirst);

    // Opened and not yet closed, whether or not its writes succeeded.
    bool isOpen() const { return file_ != nullptr; }

    // Open, and every write so far succeeded.
    explicit operator bool() const { return file_ != nullptr && !failed_; }

    // The text not yet written; records are appended here.
    TextBuffer& text() { return text_; }

    // Called at the end of each record: a buffer without room for another
    // record goes to the disk.
    void recordEnded() {
        if (text_.size() + kRecordRoom > capacity_) writeOut();
    }

    // Writes what is gathered now; false when the file is not open or any
    // of its writes failed.
    bool flush();

    // Writes what is gathered and closes the file; false when the file is not
    // open (never opened, or closed already) or any of its writes failed.
    bool close();

    // The system's words for the first failure to create or write the file,
    // empty when it has none.
    std::string failure() const;

private:
    void writeOut();
    void fail(int cause);

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::uintmax_t lengthBefore_ = 0;  // of a file written over
    std::uintmax_t written_ = 0;
    TextBuffer text_;
    std::size_t capacity_ = kDefaultCapacity;
    bool failed_ = false;
    int cause_ = 0;  // errno of the first failure
};

}  // namespace korvex
