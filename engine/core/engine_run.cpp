#include "core/engine_run.h"

#include "core/data_error.h"
#include "core/file_text.h"
#include "core/list_reader.h"
#include "core/printable_text.h"
#include "core/problem_analysis.h"
#include "core/problem_reader.h"
#include "core/report_heading.h"
#include "core/run_context.h"
#include "core/run_file_list.h"
#include "korvex_shared.h"

#include <iostream>
#include <vector>

namespace korvex {
namespace {

// The report's layouts of the data errors that end a run: a message that
// carries its own heading, one in plain words under "ERROR -- ", and the
// storage message between empty lines.
void writeHeadedError(RunContext& ctx, const std::string& message) {
    ctx.report.write("(/,/,5X,A)", {printableText(message)});
}

void writePlainError(RunContext& ctx, const std::string& message) {
    ctx.report.write("(/,/,5X,\"ERROR -- \",A)", {printableText(message)});
}

void writeStorageExceeded(RunContext& ctx, const std::string& message) {
    ctx.report.write("(/,/,5X,A,/,/)", {message});
}

void writeResultsBlock(RunContext& ctx) {
    ctx.plot.list({ctx.resultsBlockCount, static_cast<long long>(ctx.results.size()), static_cast<int>(ctx.units)});
    for (const ResultRow& r : ctx.results)
        ctx.plot.write("(5(1X,E13.4))", {r.x, r.deflection, r.moment, r.shear, r.reaction});
}

// The problem loop; returns when the last problem is analysed or a data error ends the run.
void analyseProblems(RunContext& ctx, ListReader& data) {
    ProblemReader reader(data);
    try {
        for (;;) {
            ++ctx.problem;
            ProblemInput input;
            input.title = printableText(reader.readTitle());
            if (ctx.problem == 1) ctx.runTitle = input.title;
            input.control = reader.readControl();
            ctx.units = input.control.units;
            ctx.unitWords = UnitWords::forUnits(input.control.units);
            writeProblemHeading(ctx, input.control, input.title);
            reader.readBody(input);
            analyseProblem(ctx, input);
            const int code = reader.readContinuation();
            if (code == 0 || code == input.control.stageCount) return;
            ctx.resultsBlockCount = code == shared::kLongTermFollows ? 2 : input.control.stageCount;
            writeResultsBlock(ctx);
        }
    } catch (const AlreadyReported&) {
        // its message stands in the report
    } catch (const StorageExceeded& e) {
        writeStorageExceeded(ctx, e.what());
    } catch (const PlainDataError& e) {
        writePlainError(ctx, e.what());
    } catch (const DataError& e) {
        writeHeadedError(ctx, e.what());
    } catch (const std::exception& e) {
        writePlainError(ctx, std::string("THE ANALYSIS STOPPED: ") + e.what());
    }
}

void reportRunFileListFault(RunFileListStatus status) {
    if (status == RunFileListStatus::NamesUnreadable) {
        std::cerr << " PLEASE CREATE AN INPUT DATA FILE AND SAVE IT\n"
                  << " BEFORE COMPUTATION.  TRY IT AGAIN!\n";
    } else {
        std::cerr << " THE RUN FILE LIST NAMES.dat IS MISSING OR INCOMPLETE\n";
    }
}

// The data file as the report shows it: a data file given as a symbolic link
// (a run prepared in a private folder links the project's data file there)
// is shown as the file the link leads to, in that file's folder.
std::filesystem::path shownDataFile(const std::filesystem::path& data) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(data, ec)) return data;
    const std::filesystem::path target = std::filesystem::read_symlink(data, ec);
    if (ec) return data;
    return target.is_absolute() ? target : data.parent_path() / target;
}

struct ResultFile {
    OutputFile& stream;
    const std::filesystem::path& path;
    const char* name;
};

std::vector<ResultFile> resultFiles(RunContext& ctx) {
    return {{ctx.reportFile, ctx.reportPath, "REPORT FILE"},
            {ctx.plotFile, ctx.plotPath, "PLOT-DATA FILE"},
            {ctx.notesFile, ctx.notesPath, "RUN-NOTES FILE"}};
}

// Creates the report, plot-data file and run notes. Each one that cannot be
// created is named on the standard error stream, and in the report when the
// report could be created; the run then ends there.
bool createResultFiles(RunContext& ctx) {
    bool created = true;
    for (ResultFile& file : resultFiles(ctx)) {
        if (file.stream.open(file.path)) continue;
        std::cerr << " CANNOT CREATE THE " << file.name << " " << file.path.string() << ": "
                  << file.stream.failure() << "\n";
        if (ctx.reportFile)
            writePlainError(ctx, std::string("CANNOT CREATE THE ") + file.name + " " + file.path.string());
        created = false;
    }
    return created;
}

// Closes the result files; names on the standard error stream each one that
// could not be written in full (a full disk, a limit on the file size).
bool closeResultFiles(RunContext& ctx) {
    bool written = true;
    for (ResultFile& file : resultFiles(ctx)) {
        if (!file.stream.isOpen()) continue;
        if (file.stream.close()) continue;
        std::cerr << " CANNOT WRITE THE " << file.name << " " << file.path.string() << ": "
                  << file.stream.failure() << "\n";
        written = false;
    }
    return written;
}

}  // namespace

UnitWords UnitWords::forUnits(shared::UnitSystem units) {
    switch (units) {
    case shared::UnitSystem::English:
        return {" IN", " LBS", "IN", "LBS"};
    case shared::UnitSystem::SI:
        return {"  M", "  KN", " M", " KN"};
    default:
        return {"  L", "   F", " L", "  F"};
    }
}

int runEngine(int interfaceCode, const std::filesystem::path& workDir) {
    if (interfaceCode != shared::kInterfaceCode) return shared::kInterfaceRefused;

    RunFileList names;
    const RunFileListStatus status = readRunFileList(workDir, names);
    if (status != RunFileListStatus::Read) {
        reportRunFileListFault(status);
        return shared::kRunTookPlace;
    }

    RunContext ctx;
    ctx.started = analysisTime();
    ctx.workDir = workDir;
    ctx.version = names.version;
    ctx.dataPath = shownDataFile(names.data);
    ctx.design = design::readDesignData(design::designFileFor(ctx.dataPath));
    ctx.reportPath = names.report;
    ctx.plotPath = names.plot;
    ctx.notesPath = names.notes;

    std::string text;
    const bool dataRead = readFileText(names.data, text);
    if (!createResultFiles(ctx)) {
        closeResultFiles(ctx);
        return shared::kResultFileFailed;
    }

    if (dataRead) {
        ListReader data(std::move(text));
        analyseProblems(ctx, data);
    } else {
        writePlainError(ctx, "CANNOT OPEN THE INPUT DATA FILE " + ctx.dataPath.string());
    }

    ctx.report.write("(/,/,/,\"     END OF ANALYSIS                             \")");
    writeResultsBlock(ctx);
    return closeResultFiles(ctx) ? shared::kRunTookPlace : shared::kResultFileFailed;
}

}  // namespace korvex
