// The tieback results of a run as its report lists them: for every problem
// in the order analysed, each tieback's number, depth, the depth where it
// acts and force per tieback, in the units of the report (in and lbs, m and kN, or the run's
// own units).
#pragma once

#include <QString>
#include <vector>

namespace korvex::app {

struct TReportTieback {
    int Number = 0;
    long double Depth = 0;        // as the data gave it
    long double ActingDepth = 0;  // of the station where it acts, the nearest to Depth
    long double Force = 0;        // negative in tension
};

// One entry per problem of the report; a missing or unreadable report
// gives none, as tieback forces only annotate the graphs.
std::vector<std::vector<TReportTieback>> ReadTiebackResults(const QString& reportFileName);

}  // namespace korvex::app
