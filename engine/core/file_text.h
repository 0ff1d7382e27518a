// Reading a whole file into memory in one piece.
#pragma once

#include <filesystem>
#include <string>

namespace korvex {

// Reads the whole file into `text`; false when it cannot be opened or read.
bool readFileText(const std::filesystem::path& path, std::string& text);

}  // namespace korvex
