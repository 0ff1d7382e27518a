// File > Export Calculation Report as the user meets it: the save dialog
// beside the project with the paper of its unit system, the report written
// where chosen and offered for opening, the reason when there is nothing
// to report, and a staged project left on the stage it showed.
#include "fake_prompts.h"
#include "project/program_data.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace korvex::app::test {
namespace {

// Triggers the menu action by its object name, so the test goes through the same connection as the
// menu.
void ExportReport(TMainForm& form) { form.findChild<QAction*>(QStringLiteral("FileExportReport"))->trigger(); }

// Uses EXPECT rather than ASSERT because gtest's ASSERT needs a void function; a file that cannot
// be opened gives an empty array.
QByteArray Read(const QString& name) {
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

struct TPaperCase {
    const char* example;
    // The paper offered follows the project's unit system, while chosen stands for the user's pick
    // in the dialog, and mediaBox is the page size in points that the PDF must hold.
    int offered;  // filter 0: A4, 1: Letter
    std::optional<int> chosen;
    const char* mediaBox;
};

TEST(ReportExportTest, WritesTheReportWhereTheUserChoosesOnThePaperChosen) {
    // Case one: an SI project is offered A4 (595 by 842). Case two: an English one is offered
    // Letter (612 by 792). Case three: an SI project where the user picks Letter, so the chosen
    // filter, not the unit system, sets the paper.
    const TPaperCase cases[] = {
        {"anchored_soldier_pile_si.rw5d", 0, std::nullopt, "/MediaBox [0 0 595.000000 842.000000]"},
        {"cantilever_sheet_pile_english.rw5d", 1, std::nullopt, "/MediaBox [0 0 612.000000 792.000000]"},
        {"anchored_soldier_pile_si.rw5d", 0, 1, "/MediaBox [0 0 612.000000 792.000000]"},
    };
    for (const TPaperCase& c : cases) {
        SCOPED_TRACE(c.example);
        TShellFixture shell;
        // The golden .rw5p and .rw5o files beside the copy give it results, so there is something
        // to report.
        const QString data = shell.CopyAnalysedExample(QLatin1String(c.example));
        shell.form.OpenNamedFile(data);
        shell.prompts->messages.clear();
        const QString chosen = shell.folder.filePath(QStringLiteral("calculation.pdf"));
        shell.prompts->saveNames.push_back(chosen);
        shell.prompts->chosenFilter = c.chosen;
        // Answers the question asked after writing, so the report is handed to OpenDocument.
        shell.prompts->answers.push_back(TAnswer::Yes);

        ExportReport(shell.form);

        // The proposal is the project's path with its five-character ".rw5d" replaced by ".pdf",
        // made absolute.
        EXPECT_EQ(shell.prompts->saveProposals,
                  QStringList{QFileInfo(data.left(data.size() - 5) + QStringLiteral(".pdf")).absoluteFilePath()});
        EXPECT_EQ(shell.prompts->offeredFilters, std::vector<int>{c.offered});
        // Success is told by the question below, not by a message.
        EXPECT_TRUE(shell.prompts->messages.isEmpty()) << shell.prompts->messages.join(u'\n').toStdString();
        const QByteArray pdf = Read(chosen);
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_TRUE(pdf.contains(c.mediaBox));
        ASSERT_EQ(shell.prompts->questions.size(), 1);
        EXPECT_TRUE(shell.prompts->questions[0].startsWith(QStringLiteral("The calculation report is saved as ") + chosen));
        EXPECT_EQ(shell.prompts->openedDocuments, QStringList{chosen});
    }
}

// Each case must give one message and open no save dialog; an empty saveProposals shows that
// SaveFileName was never reached.
TEST(ReportExportTest, SaysWhyThereIsNothingToReportBeforeAnyDialog) {
    const struct {
        const char* what;
        std::function<void(TShellFixture&)> prepare;
        const char* message;
    } cases[] = {
        {"a new project", [](TShellFixture&) {}, "The project has not been analysed yet."},
        {"a project without results",
         [](TShellFixture& shell) { shell.form.OpenNamedFile(shell.CopyExample(QStringLiteral("anchored_soldier_pile_si.rw5d"))); },
         "The project has no results: "},
        {"edits not analysed",
         [](TShellFixture& shell) {
             shell.form.OpenNamedFile(shell.CopyAnalysedExample(QStringLiteral("anchored_soldier_pile_si.rw5d")));
             // Marking the opened analysed project modified makes its results stale without
             // changing any value.
             shell.form.Project().MarkModified();
         },
         "The project has changed since it was last analysed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TShellFixture shell;
        c.prepare(shell);
        shell.prompts->messages.clear();

        ExportReport(shell.form);

        EXPECT_TRUE(shell.prompts->saveProposals.isEmpty());
        ASSERT_EQ(shell.prompts->messages.size(), 1);
        // Compared by start only, as the message may carry details after the reason.
        EXPECT_TRUE(shell.prompts->messages[0].startsWith(QLatin1String(c.message))) << shell.prompts->messages[0].toStdString();
    }
}

// The stages pass through the tables while the report is made; the stage
// on display comes back as it was, so that saving writes the same file.
TEST(ReportExportTest, StagedProjectStaysOnTheStageItShowed) {
    TShellFixture shell;
    const QString data = shell.CopyAnalysedExample(QStringLiteral("staged_excavation_layered_si.rw5d"));
    shell.form.OpenNamedFile(data);
    // Shows stage 2 through the toolbar action before exporting.
    shell.form.findChild<QAction*>(QStringLiteral("ToolStage2"))->trigger();
    TProgramData& project = shell.form.Project();
    const QString title = project.Title;
    const long double height = project.FreeHeight;
    ASSERT_EQ(project.CurrentStage, 2);
    const QByteArray before = Read(data);
    const QString chosen = shell.folder.filePath(QStringLiteral("stages.pdf"));
    // No answer is queued, so the question after writing gets the fake's default and no document
    // is opened.
    shell.prompts->saveNames.push_back(chosen);

    ExportReport(shell.form);

    EXPECT_TRUE(QFileInfo(chosen).size() > 0);
    EXPECT_EQ(project.CurrentStage, 2);
    EXPECT_EQ(project.Title, title);
    EXPECT_EQ(project.FreeHeight, height);
    // Passing through the stages to build the report must not mark the project modified.
    EXPECT_FALSE(project.IsModified());
    ASSERT_TRUE(shell.form.FileSaveClick());
    // Identical bytes after saving prove that the displayed stage's data came back unchanged.
    EXPECT_EQ(Read(data), before);
}

}  // namespace
}  // namespace korvex::app::test
