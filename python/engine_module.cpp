// The compiled part of the Python package: one analysis of a data file, run
// by the same run library as the desktop application and `korvex run` (a
// private run folder, the run file list, the engine call, the results put
// beside the data file only when complete), with the engine linked in.
#include "core/engine_run.h"
#include "korvex_shared.h"
#include "run/analysis_run.h"

#include <pybind11/pybind11.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace py = pybind11;

namespace {

// The engine works in the current directory and the run library collects the
// standard error stream, and both belong to the whole process: runs from
// several threads of one process take turns.
std::mutex& processWideRunLock() {
    static std::mutex lock;
    return lock;
}

// The entry point as the engine library exports it: the run takes place in
// the current directory and never throws into the caller.
std::int32_t runInCurrentDirectory(std::int32_t interfaceCode) {
    try {
        return korvex::runEngine(interfaceCode, std::filesystem::current_path());
    } catch (...) {
        return korvex::shared::kRunTookPlace;
    }
}

// TMPDIR, where the run library makes the run's private folder, set to
// another folder for as long as the object lives (nothing when it is empty).
class TemporaryFolderSetting {
public:
    explicit TemporaryFolderSetting(const std::string& folder) {
        if (folder.empty()) return;
        if (const char* previous = std::getenv("TMPDIR")) previous_ = previous;
        changed_ = ::setenv("TMPDIR", folder.c_str(), 1) == 0;
    }
    ~TemporaryFolderSetting() {
        if (!changed_) return;
        if (previous_) ::setenv("TMPDIR", previous_->c_str(), 1);
        else ::unsetenv("TMPDIR");
    }
    TemporaryFolderSetting(const TemporaryFolderSetting&) = delete;
    TemporaryFolderSetting& operator=(const TemporaryFolderSetting&) = delete;

private:
    std::optional<std::string> previous_;
    bool changed_ = false;
};

const char* statusName(korvex::run::RunStatus status) {
    switch (status) {
        case korvex::run::RunStatus::NotStarted: return "not started";
        case korvex::run::RunStatus::InterfaceMismatch: return "interface mismatch";
        case korvex::run::RunStatus::Failed: return "failed";
        case korvex::run::RunStatus::Completed: return "completed";
    }
    return "failed";
}

// Analyses the data file (a file-system name as bytes, taken exactly as
// given), with the run's private folder in `temporaryFolder` when one is
// given, else under TMPDIR; returns the status, the reason for any status but
// "completed" and what the engine wrote on the standard error stream.
py::tuple analyse(const py::bytes& dataFile, const py::bytes& temporaryFolder) {
    const std::filesystem::path path(static_cast<std::string>(dataFile));
    const std::string folder(temporaryFolder);
    korvex::run::RunOutcome outcome;
    {
        py::gil_scoped_release otherThreadsGoOn;
        const std::lock_guard<std::mutex> oneRunAtATime(processWideRunLock());
        const TemporaryFolderSetting runFolderParent(folder);
        outcome = korvex::run::runAnalysis(path, runInCurrentDirectory);
    }
    return py::make_tuple(statusName(outcome.status), py::bytes(outcome.reason), py::bytes(outcome.engineMessages));
}

}  // namespace

PYBIND11_MODULE(_engine, module) {
    module.doc() = "The retaining-wall analysis engine, run as the command-line tool runs it.";
    module.def("analyse", &analyse, py::arg("data_file"), py::arg("temporary_folder") = py::bytes(),
               "Analyse a data file; its report, plot-data file and run notes land beside it.");
    module.attr("interface_code") = korvex::shared::kInterfaceCode;
}
