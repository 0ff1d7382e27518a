// korvex: the command-line tool of the retaining-wall analysis.
#include "run_command.h"
#include "study_command.h"
#ifdef KORVEX_WITH_PROJECT_MODEL
#include "project_commands.h"
#include "report_command.h"
#include "results_command.h"
#endif

#include "run/interrupt_cleanup.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The help is built from adjacent string literals, so a build without KORVEX_WITH_PROJECT_MODEL
// drops the results, check, upgrade and report entries, matching the commands that main dispatches
// in that build.
const char* const kHelp =
    "usage: korvex COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  run PROJECT...   Analyse each data file (.rw5d) with the engine library, as the\n"
    "                   desktop application does. Each run works in its own private\n"
    "                   temporary folder (under TMPDIR); the report (.rw5o), plot-data\n"
    "                   file (.rw5p) and run notes (.rw5r) are put next to the data file\n"
    "                   only when all three were written, so a failed run leaves the\n"
    "                   previous results as they were. A data file whose folder cannot\n"
    "                   take results (read-only, or the installed examples) is analysed\n"
    "                   as a copy in the current folder, else in the home folder, and\n"
    "                   the tool says where. Prints, per problem, the title,\n"
    "                   the iterations and warnings, the largest deflection, moment and\n"
    "                   shear with their depths and the tieback forces. Exit status:\n"
    "                   0 every run completed, 2 a run ended on a data error (its message\n"
    "                   is printed), 1 usage or file errors (a data file that cannot be\n"
    "                   read or named, results that cannot be written).\n"
#ifdef KORVEX_WITH_PROJECT_MODEL
    "  results PROJECT [--csv DIR]\n"
    "                   Read the plot-data file (.rw5p) beside the data file as the desktop\n"
    "                   application does and print the curves of every result graph that\n"
    "                   holds points (p-y curves, deflection, shear, moment and net reaction\n"
    "                   against depth, earth pressure and its parts) as CSV: the graph's\n"
    "                   caption, one header row naming each column by curve and axis title\n"
    "                   with its units, then X and Y of every curve side by side. With --csv\n"
    "                   one file per graph is written into DIR instead. Exit status: 0 the\n"
    "                   file was read completely, 2 it ended early or held an invalid value\n"
    "                   (what was read is still shown), 1 usage or file errors.\n"
    "  check PROJECT    Read the data file as the desktop application does and run the\n"
    "                   check made before every analysis (wall-stiffness lines within the\n"
    "                   wall, backfill slope not steeper than the friction angle, soil\n"
    "                   layers down to the wall tip). Prints the warning and exits 1 when\n"
    "                   the check fails or the file cannot be read, else exits 0.\n"
    "  upgrade OLD [-o NEW.rw5d]\n"
    "                   Read a data file of any supported version (.rwd, .rw4d, .rw5d)\n"
    "                   and write it in the current format, by default beside it with the\n"
    "                   extension .rw5d. The source file is never overwritten, not even\n"
    "                   through a link; the new file takes the place of an old one only\n"
    "                   when it was written in full. Exit status: 0 written, 1 usage,\n"
    "                   reading or writing failed.\n"
    "  report PROJECT [-o FILE.pdf] [--paper a4|letter]\n"
    "                   Write the calculation report of an analysed project as a PDF\n"
    "                   document, by default beside it with the extension .pdf: the input\n"
    "                   as tables, the results summary with the envelope over the stages,\n"
    "                   the deflection, moment, shear, earth-pressure and profile diagrams,\n"
    "                   and the report of the analysis as an appendix. A4 for SI projects,\n"
    "                   Letter for English ones, unless --paper says otherwise. Exit\n"
    "                   status: 0 written, 1 usage, results missing or older than the\n"
    "                   project, a run that ended on a data error, reading or writing\n"
    "                   failed.\n"
#endif
    "  study STUDY.toml [--jobs N] [--scheduler ADDRESS] [--output CSV]\n"
    "                   Run the parametric or probabilistic study the file describes\n"
    "                   (base project, parameters with their values or ranges, or a\n"
    "                   sample file) with the Python package korvex in /usr/bin/python3\n"
    "                   (KORVEX_PYTHON names another), on N local processes (all cores\n"
    "                   by default) or on the Dask scheduler at ADDRESS, and write one CSV\n"
    "                   row per variant: its parameters and governing results. Exit\n"
    "                   status: 0 every variant ran, 2 some failed (their rows say why),\n"
    "                   1 usage or file errors, 130 interrupted (nothing written).\n"
    "  --help           Show this text.\n";

}  // namespace

// Dispatches on the first argument; each command's return value becomes the process exit status
// listed in the help.
int main(int argc, char** argv) {
    // A file that outgrows the size limit fails to be written, and the
    // command says so, instead of ending the process halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    // The arguments without the program name, so args[0] is the command.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help is recognised only as the first argument; in a call such as "korvex run --help", the
    // --help is handed to the run command as one of its arguments.
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::cout << kHelp;
        // No arguments at all is a usage error: the help is still printed, but the status is 1,
        // while an explicit request for help exits 0.
        return args.empty() ? 1 : 0;
    }
    // The study is dispatched before removeMarkedPathsOnSignals is called, so that cleanup is
    // never installed for it; it gets the arguments after the command name.
    if (args[0] == "study") return korvex::cli::studyCommand({args.begin() + 1, args.end()});
    // Ctrl+C or kill in the middle of a command leaves no run folder and no
    // half-written file behind. (The study hands signals to its own program.)
    korvex::run::removeMarkedPathsOnSignals();
    // run lies outside the project-model block, so an engine-only build still offers it.
    if (args[0] == "run") return korvex::cli::runCommand({args.begin() + 1, args.end()});
#ifdef KORVEX_WITH_PROJECT_MODEL
    // The remaining commands share one copy of the arguments after the command name.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "results") return korvex::cli::resultsCommand(rest);
    if (args[0] == "check") return korvex::cli::checkCommand(rest);
    if (args[0] == "upgrade") return korvex::cli::upgradeCommand(rest);
    if (args[0] == "report") return korvex::cli::reportCommand(rest);
#endif
    // Unknown commands end here, as do the project-model commands in a build without that model,
    // with the help on standard error.
    std::cerr << "korvex: unknown command '" << args[0] << "'\n\n" << kHelp;
    return 1;
}
