// The readers under fuzzing read files by name: each input is written to a
// file of its own private folder, made once per process and removed at its
// end, under the name given (whose extension tells a reader the format).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace korvex::fuzz {

// The folder of this process's input files.
const std::filesystem::path& inputFolder();

// Writes the input to the named file of the folder; returns its path.
std::filesystem::path writeInput(const std::string& name, const std::uint8_t* data, std::size_t size);

}  // namespace korvex::fuzz
