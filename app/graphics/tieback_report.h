// The tieback results of a run as its report lists them: for every problem
// in the order analysed, each tieback's number, depth and force per
// tieback, in the units of the report (in and lbs, m and kN, or the run's
// own units).
#pragma once

#include <QString>
#include <vector>

namespace korvex::app {

struct TReportTieback {
    int Number = 0;
    long double Depth = 0;
    long double Force = 0;
    bool Readable() const { return Depth == Depth && Force == Force; }
};

// One entry per problem of the report; a missing or unreadable report
// gives none, as tieback forces only annotate the graphs. A row whose depth
// or force is no number has NaN there: a summary of the run must not pass
// over it.
std::vector<std::vector<TReportTieback>> ReadTiebackResults(const QString& reportFileName);

}  // namespace korvex::app
