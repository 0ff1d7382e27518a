// What is checked before a run writes anything: the data file's name can be
// carried to the engine and shown in the report, the file can be read, the
// result files beside it can be created under their full names, and their
// folder can be written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace korvex::run {

// The longest path the system opens by name, and the longest name in a folder.
inline constexpr std::size_t kLongestPath = 4095;
inline constexpr std::size_t kLongestName = 255;

// Why the data file (an absolute path) cannot be analysed, or nothing.
std::optional<std::string> refusalOf(const std::filesystem::path& dataFile);

}  // namespace korvex::run
