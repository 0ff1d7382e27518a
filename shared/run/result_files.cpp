/*
 * Maps each result kind to its extension and its wording for messages, and names a result file by
 * putting the kind's extension in place of the data file's.
 */
#include "run/result_files.h"

#include <string>

namespace korvex::run {

std::string_view extensionOf(ResultKind kind) {
    switch (kind) {
    case ResultKind::Report: return ".rw5o";
    case ResultKind::PlotData: return ".rw5p";
    case ResultKind::RunNotes: return ".rw5r";
    }
    // Reached only by a value outside the three kinds, which gets an empty view.
    return {};
}

std::string_view descriptionOf(ResultKind kind) {
    switch (kind) {
    case ResultKind::Report: return "report";
    case ResultKind::PlotData: return "plot-data file";
    case ResultKind::RunNotes: return "run notes";
    }
    return {};
}

std::filesystem::path withExtension(const std::filesystem::path& file, std::string_view extension) {
    const std::string name = file.filename().string();
    // rfind finds the last dot, so "wall.v2.rw5d" keeps "wall.v2"; with no dot it returns npos and
    // substr keeps the whole name.
    std::string renamed = name.substr(0, name.rfind('.'));
    renamed += extension;
    return file.parent_path() / renamed;
}

std::filesystem::path resultFile(const std::filesystem::path& dataFile, ResultKind kind) {
    return withExtension(dataFile, extensionOf(kind));
}

}  // namespace korvex::run
