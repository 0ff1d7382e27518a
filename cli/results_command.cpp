/*
 * Implements the results command. resultsBeside reaches the project and its plot-data file, and
 * ResultsFault is checked before anything is read. The project is read so that PlotProjectOf can
 * hand it to LoadPlotData, which fills the TGraphSet. emitGraphs then prints each graph that has
 * points as CSV, or writes one file per graph. A load that stopped early still shows what was read
 * and exits 2.
 */
#include "results_command.h"

#include "graphics/graph_csv.h"
#include "graphics/graph_set.h"
#include "project/data_file_format.h"
#include "project/data_file_reader.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "results_beside.h"
#include "run/file_replacement.h"
#include "run/result_files.h"
#include "terminal_text.h"

#include <filesystem>
#include <iostream>
#include <optional>

namespace fs = std::filesystem;

namespace korvex::cli {
namespace {

struct ResultsArguments {
    std::string project;
    std::optional<fs::path> csvFolder;
};

std::optional<ResultsArguments> parseArguments(const std::vector<std::string>& args) {
    ResultsArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // --csv is taken once, and only with a value after it. Any other argument starting with
        // "--" is a usage error, while a single-dash argument counts as the project.
        if (args[i] == "--csv" && i + 1 < args.size() && !parsed.csvFolder) {
            parsed.csvFolder = args[++i];
        } else if (parsed.project.empty() && !args[i].starts_with("--")) {
            parsed.project = args[i];
        } else {
            return std::nullopt;
        }
    }
    if (parsed.project.empty()) return std::nullopt;
    return parsed;
}

// Prints every exportable graph that holds points, or writes one file per
// graph into the folder; returns false when a file cannot be written.
bool emitGraphs(app::TGraphSet& graphs, const std::optional<fs::path>& folder) {
    std::error_code ec;
    // create_directories returns false both when the folder already exists and when it fails; only
    // a set ec is treated as an error.
    if (folder && !fs::create_directories(*folder, ec) && ec) {
        std::cerr << "korvex results: cannot create the folder " << folder->string() << ": " << ec.message() << "\n";
        return false;
    }
    for (app::TGraphPlot* graph : graphs.ExportGraphs()) {
        // Graphs without points in their main curves are skipped in both kinds of output.
        if (graph->PointCount(app::kMainCurves) == 0) continue;
        const std::string csv = app::GraphCsv(*graph).toStdString();
        if (!folder) {
            std::cout << graph->Caption.toStdString() << "\n" << csv << "\n";
            continue;
        }
        const fs::path name = *folder / app::GraphFileName(*graph).toStdString();
        // The first file that cannot be written stops the export; the files already written stay.
        if (const auto fault = run::replaceFile(name, csv)) {
            std::cerr << "korvex results: " << *fault << "\n";
            return false;
        }
        std::cout << name.string() << "\n";
    }
    return true;
}

}  // namespace

int resultsCommand(const std::vector<std::string>& args) {
    const auto parsed = parseArguments(args);
    if (!parsed) {
        std::cerr << "usage: korvex results PROJECT [--csv DIR]\n";
        return 1;
    }
    const std::string& project = parsed->project;
    // The path as the user named it, used only in the message after an incomplete load.
    const fs::path plotData = run::resultFile(project, run::ResultKind::PlotData);
    QtFileNames names;
    const app::TRunFiles files = resultsBeside(names, project);
    const QString& projectName = files.Project;
    if (const auto fault = app::ResultsFault(files)) {
        std::cerr << project << ": " << terminalText(*fault) << "\n";
        return 1;
    }
    app::TProjectTables tables;
    const app::TReadResult read = app::ReadProject(projectName, app::FormatFromFileName(projectName), tables);
    if (!read.error.isEmpty()) {
        std::cerr << project << ": " << terminalText(read.error) << "\n";
        return 1;
    }
    app::TGraphSet graphs;
    const bool complete = graphs.LoadPlotData(files.PlotData, app::PlotProjectOf(*read.project), false);
    // A write failure takes precedence over an incomplete load, so the status is 1 even if the
    // load also stopped early.
    if (!emitGraphs(graphs, parsed->csvFolder)) return 1;
    if (complete) return 0;
    std::cerr << plotData.string() << ": " << terminalText(graphs.LastReadError())
              << "\nThe graphs hold what was read before it.\n";
    return 2;
}

}  // namespace korvex::cli
