#include "run/data_file_checks.h"

#include "run/result_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace fs = std::filesystem;

namespace korvex::run {
namespace {

// Line breaks would split the name in the report (and in any list of names);
// other control characters garble it likewise.
bool holdsControlCharacter(const std::string& name) {
    return std::any_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

std::optional<std::string> lengthRefusal(const fs::path& file, std::string_view what) {
    if (file.native().size() > kLongestPath)
        return "the path of the " + std::string(what) + " is " + std::to_string(file.native().size()) +
               " characters long, more than the " + std::to_string(kLongestPath) +
               " the system can open; move the project to a shorter path";
    if (file.filename().native().size() > kLongestName)
        return "the name of the " + std::string(what) + " " + file.filename().string() + " would be longer than " +
               std::to_string(kLongestName) + " characters";
    return std::nullopt;
}

// A result file is replaced as a whole, which only a plain file allows (or a
// symbolic link, which is replaced itself), and never over the data file:
// not under the same name (a data file named like its report), nor when the
// data file is but a link to the result file's place.
std::optional<std::string> resultFileRefusal(const fs::path& file, ResultKind kind, const fs::path& dataFile) {
    if (auto tooLong = lengthRefusal(file, descriptionOf(kind))) return tooLong;
    std::error_code ec;
    if (file == dataFile || fs::equivalent(file, dataFile, ec))
        return "the " + std::string(descriptionOf(kind)) + " " + file.filename().string() +
               " would be written over the data file itself; rename the data file (a project is named *.rw5d) to "
               "analyse it";
    const fs::file_status status = fs::symlink_status(file, ec);
    if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_symlink(status))
        return file.string() + " is in the place of the " + std::string(descriptionOf(kind)) +
               " and is not a file; move it away to analyse the project";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> refusalOf(const fs::path& dataFile) {
    if (holdsControlCharacter(dataFile.native()))
        return std::string("the name holds a line break or another control character; rename the file to analyse it");
    if (auto tooLong = lengthRefusal(dataFile, "data file")) return tooLong;
    std::error_code ec;
    if (!fs::is_regular_file(dataFile, ec)) return std::string("no such data file");
    if (::access(dataFile.c_str(), R_OK) != 0) return std::string("cannot read the data file: ") + std::strerror(errno);
    for (ResultKind kind : kResultKinds)
        if (auto refusal = resultFileRefusal(resultFile(dataFile, kind), kind, dataFile)) return refusal;
    const fs::path folder = dataFile.parent_path();
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot write the results in the folder " + folder.string() + ": " + std::strerror(errno);
    return std::nullopt;
}

}  // namespace korvex::run
