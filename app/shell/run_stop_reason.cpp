/*
 * Reads the report written beside the data file and returns the data error it records, if it
 * records one.
 */
#include "shell/run_stop_reason.h"

#include "project/result_file_name.h"
#include "report/run_facts.h"

#include <QFile>

namespace korvex::app {

std::optional<QString> EngineStopReason(const QString& dataFile) {
    QFile report(ResultFileName(dataFile, run::ResultKind::Report));
    // A missing or unreadable report gives no reason rather than an error.
    if (!report.open(QIODevice::ReadOnly)) return std::nullopt;
    const TRunFacts facts = ReadRunFacts(ReportLines(report.readAll()));
    if (facts.DataError.isEmpty()) return std::nullopt;
    return facts.DataError;
}

}  // namespace korvex::app
