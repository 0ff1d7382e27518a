/*
 * Writes a text file through one in-memory buffer: writeOut sends all of text_ to an unbuffered
 * stdio stream, and close writes the rest, closes, and cuts a written-over file to the length
 * written. The first failure's errno is kept for failure().
 */
#include "core/output_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace korvex {

bool OutputFile::open(const std::filesystem::path& path, std::size_t capacity, Replace replace) {
    close();
    failed_ = false;
    cause_ = 0;
    path_ = path;
    written_ = 0;
    lengthBefore_ = 0;
    // WriteOver reuses an existing file and notes its length; failing that, "wb" creates or
    // empties the file.
    if (replace == Replace::WriteOver) {
        file_ = std::fopen(path.c_str(), "r+b");
        std::error_code unknown;
        if (file_ != nullptr) lengthBefore_ = std::filesystem::file_size(path, unknown);
    }
    if (file_ == nullptr) file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        cause_ = errno;
        return false;
    }
    // The buffer here is the only one: each write goes straight to the system.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    capacity_ = std::max(capacity, 2 * kRecordRoom);
    text_.clear();
    text_.reserve(capacity_);
    return true;
}

void OutputFile::writeOut() {
    if (file_ == nullptr || text_.empty()) return;
    if (std::fwrite(text_.data(), 1, text_.size(), file_) != text_.size()) fail(errno);
    written_ += text_.size();
    text_.clear();
}

bool OutputFile::flush() {
    writeOut();
    return static_cast<bool>(*this);
}

bool OutputFile::close() {
    if (file_ == nullptr) return false;
    writeOut();
    if (std::fclose(file_) != 0) fail(errno);
    file_ = nullptr;
    // Without the cut, 1000 bytes written over a 1500-byte file would leave its last 500 old bytes
    // after the new text.
    if (lengthBefore_ > written_) {  // the end of the text written over
        std::error_code cut;
        std::filesystem::resize_file(path_, written_, cut);
        if (cut) fail(cut.value());
    }
    text_.release();  // the buffer's memory goes with the file
    return !failed_;
}

void OutputFile::fail(int cause) {
    // Later failures keep failed_ set but not their cause.
    if (!failed_) cause_ = cause;
    failed_ = true;
}

std::string OutputFile::failure() const { return cause_ == 0 ? "" : std::strerror(cause_); }

}  // namespace korvex
