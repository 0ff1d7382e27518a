// One analysis of a data file, as the desktop application and the command-line
// tool both run it. Nothing is written before the data file and the places of
// its results have been checked. The engine then works in a private folder of
// its own (its scratch files included) on the run file list written there,
// and the report, plot-data file and run notes it wrote there are put beside
// the data file only when all three were written: a run that fails leaves the
// results of the previous run exactly as they were. Nothing is written beside
// the program, and runs at the same time never meet.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace korvex::run {

// The engine's entry point, called with the interface code in the run folder.
using EntryPoint = std::function<std::int32_t(std::int32_t)>;

enum class RunStatus {
    NotStarted,         // refused before anything was written; `reason` tells why
    InterfaceMismatch,  // the engine does not accept this program's interface code
    Failed,             // the results could not be written; the previous ones are untouched
    Completed,          // this run's results lie beside the data file (data errors are in the report)
};

struct RunOutcome {
    RunStatus status = RunStatus::NotStarted;
    std::string reason;          // for every status but Completed
    std::string engineMessages;  // what the engine wrote on the standard error stream
};

// Analyses the data file, whose name is taken exactly as given (relative to
// the working directory unless absolute).
RunOutcome runAnalysis(const std::filesystem::path& dataFile, const EntryPoint& entry);

}  // namespace korvex::run
