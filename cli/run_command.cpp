#include "run_command.h"

#include "engine_library.h"
#include "run/analysis_run.h"
#ifdef KORVEX_WITH_PROJECT_MODEL
#include "run_summary.h"
#else
#include "run/result_files.h"
#endif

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
#ifdef KORVEX_WITH_PROJECT_MODEL
    const RunSummary summary = summariseRun(project);
    printSummary(std::cout, project, summary);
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
