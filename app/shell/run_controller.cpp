#include "shell/run_controller.h"

#include "framework/decimal_separator.h"
#include "run/analysis_run.h"
#include "run/engine_library.h"
#include "shell/run_stop_reason.h"
#include "shell/user_prompts.h"

#include <QApplication>
#include <QFile>
#include <filesystem>

namespace korvex::app {
namespace {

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
    // The library is loaded for this run alone. One that is missing, cannot
    // be loaded or lacks the entry point is told alike.
    const run::EngineLibrary engine(std::filesystem::path(QFile::encodeName(programFolder_).toStdString()));
    if (!engine.loaded()) {
        prompts_.Information(QStringLiteral("Attempt to initialize DLL failed"));
        return TRunOutcome::NotRun;
    }
    return CallEngine(dataFile, engine);
}

TRunOutcome TRunController::CallEngine(const QString& dataFile, const run::EngineLibrary& engine) {
    run::RunOutcome outcome;
    {
        TWaitCursor wait;
        outcome = run::runAnalysis(QFile::encodeName(dataFile).toStdString(),
                                   [&engine](std::int32_t code) { return engine.call(code); });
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
