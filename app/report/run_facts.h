// What the engine's report of a run says beyond the numbers of the
// plot-data file: the date of the run, per problem the last iteration and
// the warnings, the data error that ended the run, and the report's own
// text of every problem for the appendix of the calculation report.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace korvex::app {

struct TProblemFacts {
    int Iterations = -1;  // -1 when the problem has no results
    // The warnings in the report's words, without their rows of asterisks.
    QStringList Warnings;
    QStringList Text;  // the report's lines of the problem

    bool Closed() const;
};

struct TRunFacts {
    QString RunDate;  // "November 14, 2023, 22:13:20" as the report's heading gives it
    QString DataError;
    std::vector<TProblemFacts> Problems;
};

// The lines of a report as read from its file (Latin-1, CR LF or LF).
TRunFacts ReadRunFacts(const QStringList& reportLines);
QStringList ReportLines(const QByteArray& reportText);
// A line of the report that tells the data error which ended the run.
bool IsDataError(const QString& reportLine);

}  // namespace korvex::app
