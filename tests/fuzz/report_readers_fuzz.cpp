// The readers of a run's report: the run's facts (problems, iterations,
// data error, run date) and the tieback results. Any report gives what it
// holds, never a crash.
#include "fuzz_input_file.h"
#include "graphics/tieback_report.h"
#include "report/run_facts.h"

#include <QByteArray>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvex::app;
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ReadRunFacts(ReportLines(text));
    ReadTiebackResults(QString::fromStdString(korvex::fuzz::writeInput("run.rw5o", data, size).string()));
    return 0;
}
