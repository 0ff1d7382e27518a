#include "run/analysis_run.h"

#include "korvex_shared.h"
#include "run/data_file_checks.h"
#include "run/file_set_replacement.h"
#include "run/private_folder.h"
#include "run/result_files.h"
#include "run/run_folder_files.h"
#include "run/standard_error_capture.h"
#include "run/working_directory.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace korvex::run {
namespace {

constexpr const char* kPreviousResultsKept = "; the results of the previous run were left as they were";

RunOutcome outcome(RunStatus status, std::string reason, std::string engineMessages = {}) {
    return {status, std::move(reason), std::move(engineMessages)};
}

bool readFile(const fs::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return false;
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
    return !in.bad();
}

// The engine's own words on why it failed, on one line, with the files
// named within the run folder.
std::string failureOf(const std::string& engineMessages, const fs::path& folder) {
    const std::string prefix = folder.string() + "/";
    std::string words;
    std::istringstream lines(engineMessages);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("CANNOT") == std::string::npos) continue;
        for (size_t at = line.find(prefix); at != std::string::npos; at = line.find(prefix))
            line.erase(at, prefix.size());
        words += (words.empty() ? "" : "; ") + line.substr(line.find_first_not_of(' '));
    }
    return "the analysis could not write its results in the run folder " + folder.string() + " (" +
           (words.empty() ? "the engine reported a failure" : words) + ")";
}

// Calls the engine in the run folder; returns its result.
std::int32_t callEngine(const fs::path& folder, const EntryPoint& entry, std::string& engineMessages) {
    StandardErrorCapture capture;
    WorkingDirectory here(folder);
    if (!here.entered()) {
        engineMessages = capture.finish() + " CANNOT WORK IN THE RUN FOLDER: " + here.error() + "\n";
        return shared::kResultFileFailed;
    }
    const std::int32_t result = entry(shared::kInterfaceCode);
    engineMessages = capture.finish();
    return result;
}

// Why the results could not be put in place, and what was left there.
std::string setFaultText(const SetFault& fault) {
    if (fault.replaced.empty()) return fault.reason + kPreviousResultsKept;
    std::string names;
    for (const fs::path& file : fault.replaced) names += (names.empty() ? "" : ", ") + file.filename().string();
    return fault.reason + "; only " + names + " now hold this run's results, the other result files the previous run's";
}

// Puts the three result files beside the data file as one set: all of this
// run, or all of the previous one. A symbolic link in a result file's place
// is replaced itself, never the file it leads to.
std::optional<std::string> putResultsInPlace(const fs::path& folder, const fs::path& dataFile) {
    std::vector<NewFile> results;
    for (ResultKind kind : kResultKinds) {
        NewFile& result = results.emplace_back(NewFile{resultFile(dataFile, kind), {}});
        if (!readFile(resultFileInFolder(folder, dataFile, kind), result.bytes))
            return "the engine wrote no " + std::string(descriptionOf(kind)) + kPreviousResultsKept;
    }
    if (auto fault = replaceFileSet(results, LinkInPlace::ReplaceTheLink)) return setFaultText(*fault);
    return std::nullopt;
}

}  // namespace

RunOutcome runAnalysis(const fs::path& dataFile, const EntryPoint& entry) {
    std::error_code ec;
    const fs::path data = fs::absolute(dataFile, ec);
    if (ec) return outcome(RunStatus::NotStarted, "cannot find the data file: " + ec.message());
    if (auto refusal = refusalOf(data)) return outcome(RunStatus::NotStarted, *refusal);

    const PrivateFolder folder;
    if (folder.path().empty()) return outcome(RunStatus::Failed, folder.error());
    if (auto fault = writeRunFolderFiles(folder.path(), data)) return outcome(RunStatus::Failed, *fault);

    std::string engineMessages;
    const std::int32_t result = callEngine(folder.path(), entry, engineMessages);
    if (result == shared::kInterfaceRefused)
        return outcome(RunStatus::InterfaceMismatch, "the engine library does not accept this program's interface code",
                       engineMessages);
    if (result != shared::kRunTookPlace)
        return outcome(RunStatus::Failed, failureOf(engineMessages, folder.path()) + kPreviousResultsKept,
                       engineMessages);
    if (auto fault = putResultsInPlace(folder.path(), data))
        return outcome(RunStatus::Failed, *fault, engineMessages);
    return outcome(RunStatus::Completed, {}, engineMessages);
}

}  // namespace korvex::run
