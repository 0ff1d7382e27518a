#include "report/problem_outcome.h"

namespace korvex::app {

// A single problem has no name. With long-term problems, index 0 is Short-Term and any other index
// Long-Term. Otherwise stages count from 1.
QString ProblemName(int problem, int problems, bool longTerm) {
    if (problems < 2) return {};
    if (longTerm) return problem == 0 ? QStringLiteral("Short-Term") : QStringLiteral("Long-Term");
    return QStringLiteral("Stage %1").arg(problem + 1);
}

QString AnalysisName(int stageCount, bool longTerm) {
    if (stageCount > 1) return QStringLiteral("%1 construction stages").arg(stageCount);
    return longTerm ? QStringLiteral("Short-term and long-term problems") : QStringLiteral("One problem");
}

}  // namespace korvex::app
