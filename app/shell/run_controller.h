// One call of the analysis engine for a saved, checked data file: the engine
// library loaded from the program folder (or the installed library folder
// beside it) and its entry point bound, the run itself made by the run
// library (a private run folder, the results put beside the project only when
// all were written), the library unloaded, and the outcome told to the user. Nothing is written in the program folder.
#pragma once

#include <QString>

namespace korvex::run {
class EngineLibrary;
}

namespace korvex::app {

class TUserPrompts;

enum class TRunOutcome {
    NotRun,     // the library could not be used or the project cannot be run; the user was told
    Refused,    // the engine does not accept this program's interface code
    Failed,     // the results could not be written; the previous ones are left as they were
    Stopped,    // the engine stopped on a data error; its report and run notes were written
    Completed,  // the engine ran; its findings are in the report
};

class TRunController {
public:
    TRunController(QString programFolder, TUserPrompts& prompts);

    // Runs the engine on the data file and shows the outcome's message.
    TRunOutcome Run(const QString& dataFile);

private:
    TRunOutcome CallEngine(const QString& dataFile, const run::EngineLibrary& engine);

    QString programFolder_;
    TUserPrompts& prompts_;
};

}  // namespace korvex::app
