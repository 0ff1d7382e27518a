// Text built in memory, appended at its end. Room is made ahead of a write so
// that fields are written in place, without temporaries; the buffer grows only
// when a write does not fit.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace korvex {

class TextBuffer {
public:
    // Runs of blanks up to this length are written in one fixed-size copy.
    static constexpr std::size_t kBlankBlock = 32;
    static constexpr char kBlanks[kBlankBlock + 1] = "                                ";

    TextBuffer() = default;
    explicit TextBuffer(std::size_t capacity) { reserve(capacity); }

    // Makes room for count more characters and returns where they go.
    char* extend(std::size_t count) {
        if (capacity_ - size_ < count) grow(count);
        char* const at = data_.get() + size_;
        size_ += count;
        return at;
    }
    // Gives back the last count characters of an extend() that were not used.
    void shrinkBy(std::size_t count) { size_ -= count; }

    void append(std::string_view text) {
        if (!text.empty()) std::memcpy(extend(text.size()), text.data(), text.size());
    }
    void append(std::size_t count, char c) {
        if (count != 0) std::memset(extend(count), c, count);
    }
    void appendBlanks(std::size_t count) {
        if (count > kBlankBlock) return append(count, ' ');
        std::memcpy(extend(kBlankBlock), kBlanks, kBlankBlock);
        shrinkBy(kBlankBlock - count);
    }
    TextBuffer& operator+=(char c) {
        *extend(1) = c;
        return *this;
    }
    TextBuffer& operator+=(std::string_view text) {
        append(text);
        return *this;
    }

    void reserve(std::size_t capacity);
    void clear() { size_ = 0; }
    // Gives the memory back.
    void release();

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char* data() const { return data_.get(); }
    std::string_view view() const { return {data_.get(), size_}; }
    std::string str() const { return std::string(view()); }

private:
    void grow(std::size_t count);

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace korvex
