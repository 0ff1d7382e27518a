// The files a run writes beside its data file: the report, the plot-data
// file and the run notes, named like the data file with their own extension.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace korvex::run {

enum class ResultKind { Report, PlotData, RunNotes };

// In the order the run file list names them.
inline constexpr std::array kResultKinds{ResultKind::Report, ResultKind::PlotData, ResultKind::RunNotes};

// ".rw5o", ".rw5p", ".rw5r".
std::string_view extensionOf(ResultKind kind);
// "report", "plot-data file", "run notes", for messages.
std::string_view descriptionOf(ResultKind kind);

// The file with the part of its name from the last dot on replaced by the
// extension; a name without a dot gets the extension appended.
std::filesystem::path withExtension(const std::filesystem::path& file, std::string_view extension);

std::filesystem::path resultFile(const std::filesystem::path& dataFile, ResultKind kind);

}  // namespace korvex::run
