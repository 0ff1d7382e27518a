#include "run_command.h"

#include "engine_library.h"
#include "run/analysis_run.h"
#include "run/result_files.h"
#include "run_summary.h"

#include <iostream>

namespace korvex::cli {
namespace {

// Analyses one data file; returns its exit status.
int runOne(const EngineLibrary& engine, const std::string& project) {
    const run::RunOutcome outcome =
        run::runAnalysis(project, [&engine](std::int32_t code) { return engine.call(code); });
    // A failure's reason carries the engine's words on it.
    if (outcome.status != run::RunStatus::Completed) {
        std::cerr << project << ": " << outcome.reason << "\n";
        return 1;
    }
    std::cerr << outcome.engineMessages;
    const RunSummary summary = summariseRun(run::resultFile(project, run::ResultKind::Report),
                                            run::resultFile(project, run::ResultKind::PlotData));
    printSummary(std::cout, project, summary);
    return summary.dataError.empty() ? 0 : 2;
}

}  // namespace

int runCommand(const std::vector<std::string>& projects) {
    if (projects.empty()) {
        std::cerr << "usage: korvex run PROJECT...\n";
        return 1;
    }
    EngineLibrary engine;
    if (!engine.loaded()) {
        std::cerr << engine.error() << "\n";
        return 1;
    }
    int status = 0;
    for (const std::string& p : projects) status = std::max(status, runOne(engine, p));
    return status;
}

}  // namespace korvex::cli
