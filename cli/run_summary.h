// What a finished run tells the user on the command line. The results come
// as the application reads them: the largest values from the problems'
// results that the graphs read from the plot-data file, the iterations,
// warnings, tieback forces and the data error from the engine's report.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvex::cli {

struct Extreme {
    double value = 0;  // largest magnitude, with its sign
    double depth = 0;
};

struct TiebackSummary {
    double force = 0;        // per tieback, negative in tension
    double depth = 0;        // as the data gave it
    double actingDepth = 0;  // of the station where it acts
};

struct ProblemSummary {
    std::string title;
    int iterations = -1;  // -1 when the problem has no results
    std::vector<std::string> warnings;
    Extreme deflection, moment, shear;
    std::vector<TiebackSummary> tiebacks;
    std::vector<std::string> designChecks;  // the checked lines of the design checks, blanks collapsed
    std::string designVerdict;
};

struct RunSummary {
    std::string fault;      // report or plot-data file missing, or not read in full
    std::string dataError;  // the data error that ended the run, if any
    std::string length, force;  // the unit names of the run, as the report gives them
    bool staged = false;        // a staged project: each stage analysed from an unloaded wall
    std::vector<ProblemSummary> problems;
};

// The summary of the last run of a data file, from the results beside it.
RunSummary summariseRun(const std::string& project);
void printSummary(std::ostream& out, const std::string& project, const RunSummary& summary);

}  // namespace korvex::cli
