#include "core/file_text.h"

#include <cstdio>
#include <system_error>

namespace korvex {

bool readFileText(const std::filesystem::path& path, std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    std::setvbuf(file, nullptr, _IONBF, 0);  // one read into the text, no copy through a stream buffer
    // The size the file has now, and one more byte to meet its end; a file
    // that grows meanwhile is read on in further pieces.
    std::error_code sizeUnknown;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeUnknown);
    std::size_t piece = sizeUnknown ? std::size_t{64} << 10 : static_cast<std::size_t>(size) + 1;
    text.clear();
    for (;;) {
        const std::size_t start = text.size();
        text.resize(start + piece);
        const std::size_t got = std::fread(text.data() + start, 1, piece, file);
        text.resize(start + got);
        if (got < piece) break;
        piece = std::size_t{64} << 10;
    }
    const bool read = std::ferror(file) == 0;
    std::fclose(file);
    return read;
}

}  // namespace korvex
