#include "core/output_file.h"

#include <algorithm>

namespace korvex {

bool OutputFile::open(const std::filesystem::path& path, std::size_t capacity) {
    close();
    failed_ = false;
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) return false;
    // The buffer here is the only one: each write goes straight to the system.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    capacity_ = std::max(capacity, 2 * kRecordRoom);
    text_.clear();
    text_.reserve(capacity);
    return true;
}

void OutputFile::writeOut() {
    if (file_ == nullptr) return;
    if (!text_.empty() && std::fwrite(text_.data(), 1, text_.size(), file_) != text_.size()) failed_ = true;
    text_.clear();
}

bool OutputFile::flush() {
    writeOut();
    return static_cast<bool>(*this);
}

bool OutputFile::close() {
    if (file_ == nullptr) return false;
    writeOut();
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    text_.release();  // the buffer's memory goes with the file
    return !failed_;
}

}  // namespace korvex
