#include "run_command.h"

#include "run/analysis_run.h"
#include "run/engine_library.h"
#include "run/installation_layout.h"
#include "run/working_copy.h"
#ifdef KORVEX_WITH_PROJECT_MODEL
#include "run_summary.h"
#else
#include "run/result_files.h"
#endif

#include <iostream>
#include <optional>

namespace fs = std::filesystem;

namespace korvex::cli {
namespace {

// Where a data file whose folder takes no results is analysed.
struct CopyToAnalyse {
    std::string notice;  // what the user is told
    std::optional<std::string> file;
};

// The copy in the user's own folder that stands in for a data file whose folder
// cannot take its results (an installed example, a read-only share), or
// nothing when the file is analysed where it lies. A missing or unreadable
// file is left to the run, which names the fault.
std::optional<CopyToAnalyse> copyToAnalyse(const std::string& project) {
    std::error_code ec;
    const fs::path data = fs::absolute(project, ec);
    if (ec || !fs::is_regular_file(data, ec)) return std::nullopt;
    const std::optional<std::string> why = run::whyFolderTakesNoResults(data.parent_path(), run::executableFolder());
    if (!why) return std::nullopt;
    const std::string folder = project + ": the folder " + data.parent_path().string() + " " + *why;
    const run::WorkingCopy copy = run::makeWorkingCopy(data, run::executableFolder());
    if (copy.file.empty()) return CopyToAnalyse{folder + ", and no copy could be made to analyse: " + copy.error, {}};
    return CopyToAnalyse{folder + "; analysed a copy at " + copy.file.string(), copy.file.string()};
}

// Analyses one data file; returns its exit status.
int runOne(const run::EngineLibrary& engine, const std::string& given) {
    const std::optional<CopyToAnalyse> copy = copyToAnalyse(given);
    if (copy && !copy->file) {
        std::cerr << copy->notice << "\n";
        return 1;
    }
    const std::string project = copy ? *copy->file : given;
    const run::RunOutcome outcome =
        run::runAnalysis(project, [&engine](std::int32_t code) { return engine.call(code); });
    if (copy) std::cerr << copy->notice << "\n";
    // A failure's reason carries the engine's words on it.
    if (outcome.status != run::RunStatus::Completed) {
        std::cerr << project << ": " << outcome.reason << "\n";
        return 1;
    }
    std::cerr << outcome.engineMessages;
#ifdef KORVEX_WITH_PROJECT_MODEL
    const RunSummary summary = summariseRun(project);
    printSummary(std::cout, project, summary);
    if (!summary.fault.empty() && summary.dataError.empty()) return 1;
    return summary.dataError.empty() ? 0 : 2;
#else
    // The summary reads the results as the application does, through its
    // model layer, which an engine-only build goes without.
    std::cout << project << ": analysed, report " << run::resultFile(project, run::ResultKind::Report).string()
              << "\n";
    return 0;
#endif
}

}  // namespace

int runCommand(const std::vector<std::string>& projects) {
    if (projects.empty()) {
        std::cerr << "usage: korvex run PROJECT...\n";
        return 1;
    }
    const run::EngineLibrary engine(run::executableFolder());
    if (!engine.loaded()) {
        std::cerr << engine.error() << "\n";
        return 1;
    }
    int status = 0;
    for (const std::string& p : projects) status = std::max(status, runOne(engine, p));
    return status;
}

}  // namespace korvex::cli
