// The application as the package installs it: the engine library in
// lib/korvex/engine beside the program's bin folder, and the examples in
// share/korvex/examples, which the program never writes: a project opened
// from there is saved, staged and analysed as a working copy.
#include "fake_prompts.h"
#include "project/program_data.h"

#include <QAction>
#include <gtest/gtest.h>

namespace korvex::app::test {
namespace {

const QString kCompleted =
    QStringLiteral("Computations are completed. Please, check output file for results or error messages.");

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

// Makes a folder the current one for as long as the object lives.
class TCurrentFolder {
public:
    explicit TCurrentFolder(const QString& folder) : previous_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~TCurrentFolder() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

TEST(InstallationTest, RunFindsTheEngineInTheInstalledLibraryFolder) {
    TShellFixture shell;
    shell.InstallEngine(QStringLiteral("lib/korvex/engine"));
    shell.form.OpenNamedFile(shell.CopyExample(QStringLiteral("cantilever_sheet_pile_english.rw5d")));

    shell.form.CompRunClick();

    EXPECT_TRUE(shell.prompts->messages.contains(kCompleted)) << shell.prompts->messages.join('\n').toStdString();
}

TEST(InstallationTest, InstalledExampleIsOpenedSavedAndAnalysedAsACopyInTheCurrentFolder) {
    const struct {
        const char* example;
        QStringList copies;  // what the current folder holds after the run
    } cases[] = {
        {"cantilever_sheet_pile_english.rw5d",
         {"cantilever_sheet_pile_english.rw5d", "cantilever_sheet_pile_english.rw5o",
          "cantilever_sheet_pile_english.rw5p", "cantilever_sheet_pile_english.rw5r"}},
        // A staged project keeps a side file per stage beside the project.
        {"staged_excavation_layered_si.rw5d",
         {"staged_excavation_layered_si.rw5d", "staged_excavation_layered_si.rw5o",
          "staged_excavation_layered_si.rw5p", "staged_excavation_layered_si.rw5r", "staged_excavation_layered_si.st1",
          "staged_excavation_layered_si.st2", "staged_excavation_layered_si.st3"}},
    };
    for (const auto& c : cases) {
        TShellFixture shell;
        shell.InstallEngine(QStringLiteral("lib/korvex/engine"));
        const QString examples = shell.folder.filePath(QStringLiteral("share/korvex/examples"));
        const QString work = shell.folder.filePath(QStringLiteral("work"));
        QDir().mkpath(examples);
        QDir().mkpath(work);
        const QString example = examples + u'/' + QLatin1String(c.example);
        QFile::copy(QStringLiteral(KORVEX_EXAMPLES "/") + QLatin1String(c.example), example);
        const TCurrentFolder current(work);

        shell.form.OpenNamedFile(example);
        shell.form.CompRunClick();

        const QString copy = work + u'/' + QLatin1String(c.example);
        EXPECT_EQ(shell.form.Project().FileName, copy) << c.example;
        EXPECT_TRUE(shell.prompts->messages.contains(
            QStringLiteral("The folder %1 is part of the installation: KORVEX 2015 works on a copy of the project at "
                           "%2, where it is saved and analysed.")
                .arg(examples, copy)))
            << shell.prompts->messages.join('\n').toStdString();
        EXPECT_TRUE(shell.prompts->messages.contains(kCompleted)) << c.example;
        EXPECT_EQ(FilesIn(work), c.copies) << c.example;
        EXPECT_EQ(FilesIn(examples), QStringList{QLatin1String(c.example)}) << c.example;
    }
}

}  // namespace
}  // namespace korvex::app::test
