/*
 * Implements the report command. The arguments are parsed and the output must be named with .pdf,
 * then the project and the results beside it are read. A staged project gets private stage files,
 * and a headless QGuiApplication is raised only for painting the PDF. Each failure, whether
 * returned in the report or thrown as EKorvexError, ends in report.Error and status 1. The PDF
 * bytes are written with run::replaceFile only when no error came back.
 */
#include "report_command.h"

#include "framework/errors.h"
#include "project/data_file_format.h"
#include "project/data_file_reader.h"
#include "project/private_stage_files.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "results_beside.h"
#include "report/analysed_project.h"
#include "report/calculation_report.h"
#include "run/file_replacement.h"
#include "run/result_files.h"
#include "terminal_text.h"

#include <QGuiApplication>
#include <QHashFunctions>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace korvex::cli {
namespace {

struct ReportArguments {
    std::string project;
    std::optional<fs::path> output;
    std::optional<app::TPaper> paper;
};

bool isPdfName(const fs::path& file) {
    std::string extension = file.extension().string();
    // Lower-cased first, so a name such as REPORT.PDF is accepted.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".pdf";
}

std::optional<ReportArguments> parseArguments(const std::vector<std::string>& args) {
    ReportArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // -o and --paper take a value only when one follows. Otherwise, as for a repeated option,
        // they fall through to the later branches, where their leading "-" makes the parse fail.
        const bool valued = i + 1 < args.size();
        if (args[i] == "-o" && valued && !parsed.output) {
            parsed.output = args[++i];
        } else if (args[i] == "--paper" && valued && !parsed.paper) {
            parsed.paper = app::PaperNamed(QString::fromStdString(args[++i]));
            // An unknown paper name fails the whole parse.
            if (!parsed.paper) return std::nullopt;
        } else if (parsed.project.empty() && !args[i].starts_with("-")) {
            parsed.project = args[i];
        } else {
            return std::nullopt;
        }
    }
    if (parsed.project.empty()) return std::nullopt;
    return parsed;
}

// The handler Qt had before, which headlessApplication saves and to which withoutRuntimeNotice
// forwards every other message.
QtMessageHandler qtMessages = nullptr;

// Qt's notice that the desktop's runtime folder is not set concerns no file
// of the report; a terminal or a script shows every other message.
void withoutRuntimeNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    qtMessages(type, context, message);
}

// The report is painted without a display, with the fonts of the system.
std::unique_ptr<QGuiApplication> headlessApplication() {
    // Static because QGuiApplication keeps references to argc and argv for as long as it exists.
    static int argc = 1;
    static char name[] = "korvex";
    static char* argv[] = {name, nullptr};
    // Set before the application is constructed, which is when Qt chooses its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A reproducible report takes its date in UTC, written in one form
    // whatever the local zone, and lists its fonts in one order (the PDF
    // writer keeps them in a hash table).
    if (qEnvironmentVariableIsSet("SOURCE_DATE_EPOCH")) {
        qputenv("TZ", "UTC");
        QHashSeed::setDeterministicGlobalSeed();
    }
    qtMessages = qInstallMessageHandler(withoutRuntimeNotice);
    return std::make_unique<QGuiApplication>(argc, argv);
}

// Reads the project and makes its report; the message of what failed.
app::TCalculationReport makeReport(const ReportArguments& arguments) {
    QtFileNames names;
    const app::TRunFiles files = resultsBeside(names, arguments.project);
    // ResultsFault's message, if any, stops the report before the project is read.
    if (const auto fault = app::ResultsFault(files)) return {{}, *fault, 0};
    app::TProjectTables tables;
    app::TReadResult read = app::ReadProject(files.Project, app::FormatFromFileName(files.Project), tables);
    if (!read.error.isEmpty()) return {{}, read.error, 0};
    app::TProgramData& project = *read.project;
    std::unique_ptr<app::TPrivateStageFiles> stages;
    // stages stays null for a single-stage project, so the lambda below can only be called when
    // StageCount exceeds 1.
    if (project.StageCount > 1) stages = std::make_unique<app::TPrivateStageFiles>(files.Project, project.StageCount);
    app::TAnalysedProject analysed(project, [&stages](int stage) { return stages->StageFile(stage); });
    // Created only after the project is read, and alive until this function returns, covering the
    // whole painting of the report.
    const auto headless = headlessApplication();
    // Without --paper, the paper follows the project's units.
    return app::MakeCalculationReport(analysed, files, arguments.paper.value_or(app::DefaultPaper(project.Units)));
}

}  // namespace

int reportCommand(const std::vector<std::string>& args) {
    const auto parsed = parseArguments(args);
    if (!parsed) {
        std::cerr << "usage: korvex report PROJECT [-o FILE.pdf] [--paper a4|letter]\n";
        return 1;
    }
    // By default the output takes the project's name with the extension .pdf.
    const fs::path output = parsed->output.value_or(run::withExtension(parsed->project, ".pdf"));
    if (!isPdfName(output)) {
        std::cerr << parsed->project << ": the report is a PDF document; name a file ending in .pdf with -o\n";
        return 1;
    }
    app::TCalculationReport report;
    try {
        report = makeReport(*parsed);
    } catch (const app::EKorvexError& e) {
        // A thrown error takes the same path as a returned one.
        report.Error = e.Message();
    }
    if (!report.Error.isEmpty()) {
        std::cerr << parsed->project << ": " << terminalText(report.Error) << "\n";
        return 1;
    }
    if (const auto fault = run::replaceFile(output, std::string_view(report.Pdf.constData(), report.Pdf.size()))) {
        std::cerr << parsed->project << ": " << *fault << "\n";
        return 1;
    }
    std::cout << parsed->project << " -> " << output.string() << " (" << report.Pages << " pages)\n";
    return 0;
}

}  // namespace korvex::cli
