#include "report/problem_outcome.h"

namespace korvex::app {

QString ProblemName(int problem, int problems, bool longTerm) {
    if (problems < 2) return {};
    if (longTerm) return problem == 0 ? QStringLiteral("Short-Term") : QStringLiteral("Long-Term");
    return QStringLiteral("Stage %1").arg(problem + 1);
}

}  // namespace korvex::app
