/*
 * Manages the buffer's storage: growth copies the text into a larger block.
 */
#include "core/text_buffer.h"

#include <algorithm>

namespace korvex {

void TextBuffer::reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    std::unique_ptr<char[]> larger(new char[capacity]);
    if (size_ != 0) std::memcpy(larger.get(), data_.get(), size_);
    data_ = std::move(larger);
    capacity_ = capacity;
}

// At least doubles, plus 256, so repeated small appends rarely copy: an empty buffer gets 256.
void TextBuffer::grow(std::size_t count) { reserve(std::max(size_ + count, 2 * capacity_ + 256)); }

void TextBuffer::release() {
    data_.reset();
    size_ = 0;
    capacity_ = 0;
}

}  // namespace korvex
