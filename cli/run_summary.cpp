#include "run_summary.h"

#include "graphics/graph_set.h"
#include "graphics/stage_analysis_note.h"
#include "graphics/tieback_report.h"
#include "project/data_file_format.h"
#include "project/data_file_reader.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "qt_file_names.h"
#include "report/report_numbers.h"
#include "report/result_peaks.h"
#include "report/run_facts.h"
#include "run/result_files.h"

#include <QFile>
#include <cmath>
#include <cstdio>
#include <optional>

namespace korvex::cli {
namespace {

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Blanks, tabs and carriage returns off both ends; other bytes of a title
// (those of its Latin-1 or UTF-8 letters) stay as they are.
std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Runs of blanks as one blank.
std::string collapsed(const std::string& s) {
    std::string out;
    for (char c : trim(s))
        if (c != ' ' || out.back() != ' ') out += c;
    return out;
}

// A line of the design checks that ends with a verdict word (a checked
// quantity or tieback row), or the message on design data not used.
bool isDesignCheck(const std::string& line) {
    static const char* const words[] = {" OK", " BELOW TARGET", " NOT STABLE", " FLAGGED", " EXCEEDED"};
    if (startsWith(line, "     DESIGN DATA NOT USED")) return true;
    const std::string t = trim(line);
    for (const char* w : words) {
        const std::string word = w;
        if (t.size() > word.size() && t.compare(t.size() - word.size(), word.size(), word) == 0) return true;
    }
    return false;
}

// The title is the first line with text after the date of the problem's
// heading; the warnings are the report's lines of asterisks and words; the
// design checks those of the section after the results.
void readProblemText(const QStringList& text, ProblemSummary& p) {
    bool inDesignChecks = false;
    bool awaitingTitle = false;
    for (const QString& reportLine : text) {
        if (app::IsDataError(reportLine)) continue;
        const std::string line = reportLine.toLatin1().toStdString();
        if (line.find("Date:  ") != std::string::npos && p.title.empty()) {
            awaitingTitle = true;
        } else if (awaitingTitle && !trim(line).empty()) {
            p.title = trim(line);
            awaitingTitle = false;
        } else if (startsWith(line, "     *****")) {
            p.warnings.push_back(trim(line));
        } else if (startsWith(line, "     DESIGN CHECKS")) {
            inDesignChecks = true;
        } else if (inDesignChecks && startsWith(line, "     DESIGN VERDICT: ")) {
            p.designVerdict = trim(line.substr(21));
            inDesignChecks = false;
        } else if (inDesignChecks && isDesignCheck(line)) {
            p.designChecks.push_back(collapsed(line));
        }
    }
}

// The value of the largest magnitude of a quantity, with its depth: of the
// largest and the smallest value the one further from zero, or the one met
// first down the wall (at the smaller depth) when both are as far.
Extreme largestMagnitude(const app::TPeakPair& peaks) {
    const app::TPeak& largest = peaks.Largest;
    const app::TPeak& smallest = peaks.Smallest;
    const long double up = std::fabs(largest.Value), down = std::fabs(smallest.Value);
    if (up == 0 && down == 0) return {};
    const bool largestWins = up > down || (up == down && largest.Depth <= smallest.Depth);
    const app::TPeak& peak = largestWins ? largest : smallest;
    return {static_cast<double>(peak.Value), static_cast<double>(peak.Depth)};
}

void takePeaks(const app::TPeaks& peaks, ProblemSummary& p) {
    p.deflection = largestMagnitude(app::PeaksOf(peaks, app::TResultQuantity::Deflection));
    p.moment = largestMagnitude(app::PeaksOf(peaks, app::TResultQuantity::Moment));
    p.shear = largestMagnitude(app::PeaksOf(peaks, app::TResultQuantity::Shear));
}

// The project as the application reads it, for the plot-data reader; none
// for a data file the application cannot read.
std::optional<app::TPlotProject> plotProject(const QString& projectName) {
    app::TProjectTables tables;
    const app::TReadResult read = app::ReadProject(projectName, app::FormatFromFileName(projectName), tables);
    if (!read.error.isEmpty()) return std::nullopt;
    return app::PlotProjectOf(*read.project);
}

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

// Where a tieback acts, when that is another station's depth than the one given.
std::string actingDepth(const TiebackSummary& t, const std::string& length) {
    const std::string acting = number(t.actingDepth), given = number(t.depth);
    if (acting == given) return {};
    return " acting at depth " + acting + " " + length + " (given " + given + " " + length + ")";
}

}  // namespace

RunSummary summariseRun(const std::string& project) {
    RunSummary run;
    QtFileNames names;
    const QString reportName = names.reach(run::resultFile(project, run::ResultKind::Report).string());
    const QString plotDataName = names.reach(run::resultFile(project, run::ResultKind::PlotData).string());
    QFile report(reportName);
    if (!report.open(QIODevice::ReadOnly) || !QFile(plotDataName).open(QIODevice::ReadOnly)) {
        run.fault = "the engine wrote no report or plot-data file";
        run.dataError = run.fault;
        return run;
    }
    const app::TRunFacts facts = app::ReadRunFacts(app::ReportLines(report.readAll()));
    run.dataError = facts.DataError.toLatin1().toStdString();

    // The run's unit system: the project's; for a data file the application
    // cannot read, the one the graphs were drawn in.
    const std::optional<app::TPlotProject> known = plotProject(names.reach(project));
    app::TGraphSet graphs;
    const bool plotDataRead = graphs.LoadPlotData(plotDataName, known.value_or(app::TPlotProject{}), false);
    // A run that ended on a data error may have stopped inside its results;
    // any other run is summarised only from results read in full.
    if (!plotDataRead && run.dataError.empty()) {
        run.fault = "the plot-data file " + plotDataName.toStdString() +
                    " could not be read in full; the results are not summarised (" +
                    graphs.LastReadError().simplified().toStdString() + ")";
        return run;
    }
    const auto units = known ? known->Units : graphs.DepthGraphs().front()->Units();
    const app::TResultUnits unitNames = app::ResultUnits(units);
    run.staged = known && !known->LongTerm && facts.Problems.size() > 1;
    run.length = unitNames.Length.toStdString();
    run.force = unitNames.Force.toStdString();

    const auto tiebacks = app::ReadTiebackResults(reportName);
    for (std::size_t k = 0; k < facts.Problems.size(); ++k) {
        ProblemSummary& p = run.problems.emplace_back();
        p.iterations = facts.Problems[k].Iterations;
        readProblemText(facts.Problems[k].Text, p);
        if (k < graphs.Results().size())
            takePeaks(app::ProblemPeaks(graphs.Results()[k], units, static_cast<int>(k)), p);
        if (k < tiebacks.size())
            for (const app::TReportTieback& t : tiebacks[k]) {
                if (!t.Readable()) {
                    run.fault = "the report gives no number for the force of tieback " + std::to_string(t.Number) +
                                " of problem " + std::to_string(k + 1) + "; the results are not summarised";
                    return run;
                }
                p.tiebacks.push_back({static_cast<double>(t.Force), static_cast<double>(t.Depth),
                                      static_cast<double>(t.ActingDepth)});
            }
    }
    return run;
}

void printSummary(std::ostream& out, const std::string& project, const RunSummary& run) {
    if (!run.fault.empty()) {
        out << project << ": " << run.fault << "\n";
        return;
    }
    out << project << ": " << (run.dataError.empty() ? "completed" : "ended on a data error") << ", "
        << run.problems.size() << (run.problems.size() == 1 ? " problem" : " problems") << "\n";
    for (size_t i = 0; i < run.problems.size(); ++i) {
        const ProblemSummary& p = run.problems[i];
        const std::string& length = run.length;
        const std::string& force = run.force;
        out << "  problem " << i + 1 << ": " << p.title << "\n";
        if (p.iterations < 0) continue;
        out << "    iterations " << p.iterations << (p.warnings.empty() ? ", closed" : "") << "\n";
        for (const std::string& w : p.warnings) out << "    warning: " << w << "\n";
        out << "    max deflection " << number(p.deflection.value) << " " << length << " at depth "
            << number(p.deflection.depth) << " " << length << "\n";
        out << "    max moment     " << number(p.moment.value) << " " << force << "-" << length << " at depth "
            << number(p.moment.depth) << " " << length << "\n";
        out << "    max shear      " << number(p.shear.value) << " " << force << " at depth "
            << number(p.shear.depth) << " " << length << "\n";
        if (!p.tiebacks.empty()) out << "    tieback forces, negative in tension:\n";
        for (size_t t = 0; t < p.tiebacks.size(); ++t)
            out << "    tieback " << t + 1 << " force " << number(p.tiebacks[t].force) << " " << force
                << actingDepth(p.tiebacks[t], length) << "\n";
        for (const std::string& check : p.designChecks) out << "    check: " << check << "\n";
        if (!p.designVerdict.empty()) out << "    design verdict: " << p.designVerdict << "\n";
    }
    if (run.staged) out << "  " << app::kStageAnalysisNote << "\n";
    if (!run.dataError.empty()) out << "  data error: " << run.dataError << "\n";
}

}  // namespace korvex::cli
