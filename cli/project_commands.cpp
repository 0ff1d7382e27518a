/*
 * Implements the check and upgrade commands on the project model. A data file is reached through
 * QtFileNames and read with ReadProject, then either passed to CheckInput or written again as
 * current-format text. readProject prints the reader's message itself, so the commands only choose
 * the status. For upgrade, sameFile refuses an output that would overwrite the source before
 * anything is read. Staged projects are rebuilt block by block from a temporary copy, and
 * run::replaceFile writes the result.
 */
#include "project_commands.h"

#include "framework/errors.h"
#include "project/data_file_format.h"
#include "project/data_file_reader.h"
#include "project/data_file_writer.h"
#include "project/input_check.h"
#include "project/program_data.h"
#include "project/stage_files.h"
#include "qt_file_names.h"
#include "run/file_replacement.h"
#include "run/result_files.h"
#include "terminal_text.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace korvex::cli {
namespace {

using namespace korvex::app;

// Reads a project file; prints the reader's message when the file is incomplete.
TReadResult readProject(const std::string& name, const QString& fileName, TProjectTables& tables) {
    TReadResult result = ReadProject(fileName, FormatFromFileName(fileName), tables);
    if (!result.error.isEmpty()) std::cerr << name << ": " << terminalText(result.error) << "\n";
    return result;
}

// The text of a staged project in the current format: the file is split into
// stage blocks in a private folder, each block read and written again.
QByteArray stagedProjectText(const QString& fileName, TProgramData& project) {
    // The split works on a copy, so the source file is not split; the folder and the stage files
    // in it are removed when QTemporaryDir is destroyed, on return or on a throw.
    QTemporaryDir folder;
    if (!folder.isValid()) throw EInOutError(QStringLiteral("cannot create a temporary folder"));
    const QString copy = folder.filePath(QFileInfo(fileName).fileName());
    if (!QFile::copy(fileName, copy)) throw EInOutError(QStringLiteral("cannot copy ") + fileName);
    SplitStagedFile(copy, project.StageCount);
    QByteArray text;
    // Stages are numbered from 1. Each block is read into the same project, CurrentStage is set
    // and the block's text appended, so the text holds the stages in order.
    for (int stage = 1; stage <= project.StageCount; ++stage) {
        const QString message = ReadStageBlock(StageFileName(copy, stage), project);
        if (!message.isEmpty()) throw EInOutError(message);
        project.CurrentStage = stage;
        text += StageBlockText(project);
    }
    return text;
}

// Whether two names lead to one file: through symbolic links, "..", or as
// hard links of one file.
bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // equivalent also catches hard links of one file; when it cannot compare the names, for
    // example because the new file does not exist yet, it gives false with ec set, and the path
    // comparison below decides.
    if (fs::equivalent(a, b, ec)) return true;
    const auto real = [](const fs::path& name) {
        std::error_code failed;
        // weakly_canonical resolves links and ".." in the part of the path that exists and keeps
        // the rest, so an output that is not yet written still compares by its full path.
        const fs::path resolved = fs::weakly_canonical(fs::absolute(name, failed), failed);
        return failed ? fs::path() : resolved;
    };
    // An empty path means resolving failed; two failures must not count as one file.
    return !real(a).empty() && real(a) == real(b);
}

}  // namespace

int checkCommand(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::cerr << "usage: korvex check PROJECT\n";
        return 1;
    }
    QtFileNames names;
    TProjectTables tables;
    TReadResult read = readProject(args[0], names.reach(args[0]), tables);
    // readProject has already printed the message; a read that gives no error but also no project
    // fails with status 1 and nothing printed.
    if (!read.error.isEmpty() || !read.project) return 1;
    if (const auto warning = CheckInput(*read.project)) {
        std::cout << args[0] << ": " << terminalText(*warning) << "\n";
        return 1;
    }
    std::cout << args[0] << ": ready to run\n";
    return 0;
}

int upgradeCommand(const std::vector<std::string>& args) {
    // Accepts exactly OLD alone, or OLD -o NEW in that order.
    if (args.size() != 1 && !(args.size() == 3 && args[1] == "-o")) {
        std::cerr << "usage: korvex upgrade OLD [-o NEW.rw5d]\n";
        return 1;
    }
    const fs::path oldName = args[0];
    const fs::path newName = args.size() == 3 ? fs::path(args[2]) : run::withExtension(oldName, ".rw5d");
    // Checked before reading, so an upgrade such as "upgrade a.rw5d", whose default output is
    // a.rw5d itself, stops before touching either file.
    if (sameFile(oldName, newName)) {
        std::cerr << args[0] << ": the upgraded project would replace its source; name another file with -o\n";
        return 1;
    }
    QtFileNames names;
    const QString source = names.reach(args[0]);
    TProjectTables tables;
    TReadResult read = readProject(args[0], source, tables);
    if (!read.error.isEmpty() || !read.project) return 1;
    QByteArray text;
    try {
        TProgramData& project = *read.project;
        // A single-stage project is written in one piece; a staged one needs each of its stage
        // blocks read separately.
        text = project.StageCount > 1 ? stagedProjectText(source, project) : ProjectFileText(project);
    } catch (const EKorvexError& e) {
        std::cerr << args[0] << ": " << terminalText(e.Message()) << "\n";
        return 1;
    }
    // replaceFile returns a message when writing fails and nothing when it succeeds.
    if (const auto fault = run::replaceFile(newName, std::string_view(text.constData(), text.size()))) {
        std::cerr << args[0] << ": " << *fault << "\n";
        return 1;
    }
    std::cout << args[0] << " -> " << newName.string() << "\n";
    return 0;
}

}  // namespace korvex::cli
