#include "shell/run_controller.h"

#include "framework/decimal_separator.h"
#include "run/analysis_run.h"
#include "run/installation_layout.h"
#include "shell/dynamic_library.h"
#include "shell/run_stop_reason.h"
#include "shell/user_prompts.h"

#include <QApplication>
#include <QFile>
#include <filesystem>

namespace korvex::app {
namespace {

using TEntryPoint = int (*)(int);

// The engine keeps process-wide storage, so at most one call may run at a time.
bool engineInUse = false;

class TEngineInUse {
public:
    TEngineInUse() { engineInUse = true; }
    ~TEngineInUse() { engineInUse = false; }
};

class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The engine library beside the program in a build folder, else in the
// installed library folder; where neither holds it, the name beside the
// program, which then fails to load as a missing library.
QString EngineLibraryFile(const QString& programFolder) {
    const std::filesystem::path folder(QFile::encodeName(programFolder).toStdString());
    const std::filesystem::path found = run::findEngineLibrary(folder);
    const std::filesystem::path file = found.empty() ? run::engineLibraryPlaces(folder).front() : found;
    return QFile::decodeName(file.c_str());
}

}  // namespace

TRunController::TRunController(QString programFolder, TUserPrompts& prompts)
    : programFolder_(std::move(programFolder)), prompts_(prompts) {}

TRunOutcome TRunController::Run(const QString& dataFile) {
    if (engineInUse) {
        prompts_.Information(QStringLiteral("Attempt to reinitialize DLL"));
        return TRunOutcome::NotRun;
    }
    TEngineInUse inUse;
    TPointSeparator point;
    TDynamicLibrary library;
    TEntryPoint entry = nullptr;
    try {
        library.SetFileName(EngineLibraryFile(programFolder_));
        library.Load();
        entry = reinterpret_cast<TEntryPoint>(library.GetEntryPoint("_IKORVEX"));
    } catch (const EDLLError&) {
    }
    // A library that lacks the entry point is treated as one that failed to load.
    if (!entry) {
        prompts_.Information(QStringLiteral("Attempt to initialize DLL failed"));
        return TRunOutcome::NotRun;
    }
    return CallEngine(dataFile, entry);
}

TRunOutcome TRunController::CallEngine(const QString& dataFile, TEntryPoint entry) {
    run::RunOutcome outcome;
    {
        TWaitCursor wait;
        outcome = run::runAnalysis(QFile::encodeName(dataFile).toStdString(), entry);
    }
    switch (outcome.status) {
    case run::RunStatus::NotStarted:
        prompts_.Information(QStringLiteral("Computations can not be performed for %1: %2.")
                                 .arg(dataFile, Text(outcome.reason)));
        return TRunOutcome::NotRun;
    case run::RunStatus::InterfaceMismatch:
        prompts_.Information(QStringLiteral("Computations can not be performed. Executable files are not consistent.\r"
                                            "You may need to reinstall the program."));
        return TRunOutcome::Refused;
    case run::RunStatus::Failed:
        prompts_.Information(QStringLiteral("Computations for %1 failed: %2.").arg(dataFile, Text(outcome.reason)));
        return TRunOutcome::Failed;
    case run::RunStatus::Completed:
        break;
    }
    // A run the engine stopped on bad data is a failed run: one message with
    // the engine's reason, and nothing that says completed.
    if (const std::optional<QString> reason = EngineStopReason(dataFile)) {
        prompts_.Information(QStringLiteral("Computations for %1 failed. The analysis stopped with:\n%2\n"
                                            "The output file tells more.")
                                 .arg(dataFile, *reason));
        return TRunOutcome::Stopped;
    }
    prompts_.Information(
        QStringLiteral("Computations are completed. Please, check output file for results or error messages."));
    return TRunOutcome::Completed;
}

}  // namespace korvex::app
