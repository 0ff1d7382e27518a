// Run Analysis through the real engine library on a copy of a shipped example.
#include "fake_prompts.h"
#include "graphics/graph_set.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "project/result_file_name.h"
#include "project/table_columns.h"
#include "shell/result_text_viewer.h"

#include "file_size_limit.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace korvex::app::test {
namespace {

// Compared whole with contains(), so a message that only includes this text elsewhere does not
// count.
const QString kCompleted =
    QStringLiteral("Computations are completed. Please, check output file for results or error messages.");

bool Enabled(TMainForm& form, const char* action) {
    return form.findChild<QAction*>(QLatin1String(action))->isEnabled();
}

// A file that cannot be opened reads as empty. Missing results therefore compare equal to empty
// ones in the maps below.
QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The report, plot-data file and run notes of a project, by name.
QMap<QString, QByteArray> Results(const QString& dataFile) {
    QMap<QString, QByteArray> results;
    for (const char* extension : {".rw5o", ".rw5p", ".rw5r"}) {
        const QString name = QFileInfo(dataFile).completeBaseName() + QLatin1String(extension);
        results[name] = Contents(QFileInfo(dataFile).dir().filePath(name));
    }
    return results;
}

// QDir sorts the list by name by default, which is why the expected lists below are written in
// alphabetical order.
QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

// The curves of the problems of the run, without an envelope pair.
int ProblemCurves(const TGraphPlot& graph) {
    int count = 0;
    for (int c = 0; c < graph.CurveCount(kMainCurves); ++c) count += !graph.Curve(kMainCurves, c).IsEnvelope();
    return count;
}

TEST(RunAnalysisTest, ShortAndLongTermExampleRunsAndBuildsItsGraphs) {
    TShellFixture shell;
    shell.InstallEngine();
    const QString data = shell.CopyExample(QStringLiteral("cantilever_short_long_term_english.rw5d"));
    shell.form.OpenNamedFile(data);
    // Before the run, the freshly copied example has no results and no report to edit.
    EXPECT_FALSE(shell.form.ResultsAvailable());
    EXPECT_FALSE(Enabled(shell.form, "CompEditOutput"));

    shell.form.CompRunClick();

    EXPECT_TRUE(shell.prompts->messages.contains(kCompleted)) << shell.prompts->messages.join('\n').toStdString();
    EXPECT_TRUE(shell.form.ResultsAvailable());
    // The short and long term example has two problems, so every depth graph holds two problem
    // curves, while the p-y graph holds four main curves.
    for (TGraphPlot* graph : shell.form.Graphs().DepthGraphs()) EXPECT_EQ(ProblemCurves(*graph), 2);
    EXPECT_EQ(shell.form.Graphs().PyCurves.CurveCount(kMainCurves), 4);
    EXPECT_TRUE(QFileInfo::exists(shell.folder.filePath(QStringLiteral("cantilever_short_long_term_english.rw5o"))));
    EXPECT_TRUE(Enabled(shell.form, "CompEditOutput"));
    EXPECT_TRUE(Enabled(shell.form, "CompEditNotes"));
    // A run must leave no run file list behind in the program folder.
    EXPECT_FALSE(QFileInfo::exists(shell.ProgramFolder() + QStringLiteral("/names.dat")));
}

TEST(RunAnalysisTest, StagedExampleRunsEveryStageAndGraphsOneCurvePerStage) {
    TShellFixture shell;
    shell.InstallEngine();
    const QString data = shell.CopyExample(QStringLiteral("staged_excavation_layered_si.rw5d"));
    shell.form.OpenNamedFile(data);
    // Stage 2 is shown before the run. The graphs must still hold a curve for all three stages,
    // and the shown stage must still be 2 afterwards.
    shell.form.findChild<QAction*>(QStringLiteral("ToolStage2"))->trigger();

    shell.form.CompRunClick();

    EXPECT_TRUE(shell.prompts->messages.contains(kCompleted)) << shell.prompts->messages.join('\n').toStdString();
    ASSERT_TRUE(shell.form.ResultsAvailable());
    for (TGraphPlot* graph : shell.form.Graphs().DepthGraphs())
        EXPECT_EQ(ProblemCurves(*graph), 3) << graph->objectName().toStdString();
    EXPECT_EQ(shell.form.Project().CurrentStage, 2);
}

TEST(RunAnalysisTest, GraphCommandsOpenTheirWindowsOnceResultsExist) {
    TShellFixture shell(AvailableWindowFactories());
    shell.InstallEngine();
    shell.form.OpenNamedFile(shell.CopyExample(QStringLiteral("cantilever_short_long_term_english.rw5d")));
    shell.form.CompRunClick();

    for (const char* command : {"GraphPY", "GraphDeflection", "GraphMoment", "GraphShear", "GraphDMS"})
        EXPECT_TRUE(Enabled(shell.form, command)) << command;
    QAction* moment = shell.form.findChild<QAction*>(QStringLiteral("GraphMoment"));
    // The first trigger opens the window maximised. The second must restore the minimised window
    // instead of opening another, so the list is still read from the first call.
    moment->trigger();
    const QList<QMdiSubWindow*> windows = shell.form.findChild<QMdiArea*>()->subWindowList();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isMaximized()) << "a graph opens maximised";
    windows[0]->showMinimized();
    moment->trigger();
    EXPECT_FALSE(windows[0]->isMinimized()) << "showing a graph again restores its window";
}

TEST(RunAnalysisTest, MissingEngineLibraryIsReportedAndLeavesNoRunFileList) {
    // No InstallEngine here, so the engine library cannot be loaded.
    TShellFixture shell;
    shell.form.OpenNamedFile(shell.CopyExample(QStringLiteral("cantilever_sheet_pile_english.rw5d")));

    shell.form.CompRunClick();

    EXPECT_TRUE(shell.prompts->messages.contains(QStringLiteral("Attempt to initialize DLL failed")));
    EXPECT_FALSE(shell.prompts->messages.contains(kCompleted));
    EXPECT_FALSE(QFileInfo::exists(shell.ProgramFolder() + QStringLiteral("/names.dat")));
    EXPECT_FALSE(shell.form.ResultsAvailable());
}

TEST(RunAnalysisTest, RunFolderThatCannotBeMadeIsReportedAndWritesNoResults) {
    TShellFixture shell;
    shell.InstallEngine();
    shell.form.OpenNamedFile(shell.CopyExample(QStringLiteral("cantilever_sheet_pile_english.rw5d")));
    // The temporary folder named is a file.
    const std::optional<QByteArray> temporary =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    // TMPDIR is pointed at a copied data file. A run folder cannot be made inside a file.
    qputenv("TMPDIR", shell.CopyExample(QStringLiteral("cantilever_sand_generated_english.rw5d")).toLocal8Bit());
    shell.prompts->messages.clear();

    shell.form.CompRunClick();

    // Restores TMPDIR as it was, setting it again or removing it.
    temporary ? qputenv("TMPDIR", *temporary) : qunsetenv("TMPDIR");
    ASSERT_EQ(shell.prompts->messages.size(), 1);
    EXPECT_TRUE(shell.prompts->messages.first().contains(QStringLiteral("failed: no temporary folder to run in")))
        << shell.prompts->messages.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(shell.folder.filePath(QStringLiteral("cantilever_sheet_pile_english.rw5o"))));
    EXPECT_FALSE(shell.form.ResultsAvailable());
}

TEST(RunAnalysisTest, RunWritesNothingInTheProgramFolderAndLeavesNoScratchFiles) {
    TShellFixture shell;
    shell.InstallEngine();
    // Earth pressure and p-y curves generated: the engine writes both scratch files.
    const QString data = shell.CopyExample(QStringLiteral("cantilever_sand_generated_english.rw5d"));
    shell.form.OpenNamedFile(data);

    shell.form.CompRunClick();

    EXPECT_TRUE(shell.prompts->messages.contains(kCompleted));
    // After a run that writes both scratch files, the program folder holds only the engine
    // library, and the project folder holds only the data file and its three results besides the
    // bin entry.
    EXPECT_EQ(FilesIn(shell.ProgramFolder()), QStringList{QStringLiteral("libKorvex2015_DLL.so")});
    EXPECT_EQ(FilesIn(shell.folder.path()),
              (QStringList{QStringLiteral("bin"), QStringLiteral("cantilever_sand_generated_english.rw5d"),
                           QStringLiteral("cantilever_sand_generated_english.rw5o"),
                           QStringLiteral("cantilever_sand_generated_english.rw5p"),
                           QStringLiteral("cantilever_sand_generated_english.rw5r")}));
}

// Results that cannot be written in full (a full disk, a file-size limit)
// are a failure: the previous results stay, and no graph is built from them.
TEST(RunAnalysisTest, ResultsThatCannotBeWrittenLeaveThePreviousOnesAndShowNoGraphs) {
    TShellFixture shell;
    shell.InstallEngine();
    const QString data = shell.CopyExample(QStringLiteral("cantilever_sheet_pile_english.rw5d"));
    shell.form.OpenNamedFile(data);
    shell.form.CompRunClick();
    ASSERT_TRUE(shell.form.ResultsAvailable());
    // Snapshot of the first run's report, plot data and run notes, compared byte for byte after
    // the failed run.
    const QMap<QString, QByteArray> previous = Results(data);
    // The project is changed and marked modified before it runs again under the limit.
    shell.form.Project().Title = QStringLiteral("Changed wall");
    shell.form.Project().MarkModified();
    shell.prompts->messages.clear();
    {
        // The 4096-byte file-size limit lives only inside these braces, so reading the results
        // back below is not restricted.
        korvex::test::FileSizeLimit limit(4096);
        shell.form.CompRunClick();
    }
    ASSERT_EQ(shell.prompts->messages.size(), 1);
    const QString& message = shell.prompts->messages.first();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Computations for ") + data + QStringLiteral(" failed: "))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("CANNOT WRITE THE REPORT FILE cantilever_sheet_pile_english.rw5o")))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("the results of the previous run were left as they were.")));
    // The failed run left every result file exactly as the first run wrote it.
    EXPECT_EQ(Results(data), previous);
    EXPECT_FALSE(shell.form.ResultsAvailable());
    EXPECT_FALSE(Enabled(shell.form, "GraphDeflection"));
}

TEST(RunAnalysisTest, ProjectWhoseResultsCannotTakeTheirPlaceIsToldAndNotRun) {
    TShellFixture shell;
    shell.InstallEngine();
    const QString data = shell.CopyExample(QStringLiteral("cantilever_sheet_pile_english.rw5d"));
    shell.form.OpenNamedFile(data);
    // A folder takes the plot-data file's name, so the results cannot replace it and the run is
    // refused before anything is written.
    QDir(shell.folder.path()).mkdir(QStringLiteral("cantilever_sheet_pile_english.rw5p"));
    shell.prompts->messages.clear();

    shell.form.CompRunClick();

    ASSERT_EQ(shell.prompts->messages.size(), 1);
    EXPECT_TRUE(shell.prompts->messages.first().startsWith(QStringLiteral("Computations can not be performed for ") +
                                                           data + QStringLiteral(": ")));
    EXPECT_TRUE(shell.prompts->messages.first().contains(QStringLiteral("is not a file")));
    EXPECT_FALSE(QFileInfo::exists(shell.folder.filePath(QStringLiteral("cantilever_sheet_pile_english.rw5o"))));
}

// The engine stops on a layer whose bottom lies above its top: the run is
// told as failed, once, with the engine's reason, and no graph is built.
QString RunProjectWithLayerBottomAboveItsTop(TShellFixture& shell) {
    shell.InstallEngine();
    const QString data = shell.CopyExample(QStringLiteral("staged_excavation_layered_si.rw5d"));
    shell.form.OpenNamedFile(data);
    TGridTable& layers = shell.form.Project().Tables().SoilLayers();
    EXPECT_GE(layers.RowCount(), 2);
    // Sets layer 1's bottom to -4 and layer 2's to 15, so a layer's bottom lies above its top and
    // the engine stops on its data check.
    layers.Cell(TSoilLayerColumn::Bottom, 0).SetFloat(-4);
    layers.Cell(TSoilLayerColumn::Bottom, 1).SetFloat(15);
    shell.form.Project().MarkModified();
    shell.prompts->messages.clear();
    // Messages are cleared before the run, so callers see only the run's own messages.
    shell.form.CompRunClick();
    return data;
}

TEST(RunAnalysisTest, RunStoppedOnADataErrorIsToldAsFailedWithTheEnginesReason) {
    TShellFixture shell;
    const QString data = RunProjectWithLayerBottomAboveItsTop(shell);

    ASSERT_EQ(shell.prompts->messages.size(), 1) << shell.prompts->messages.join('\n').toStdString();
    const QString& message = shell.prompts->messages.first();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Computations for ") + data + QStringLiteral(" failed.")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("ERROR"))) << "the engine's reason is quoted: " << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("completed"), Qt::CaseInsensitive));
    EXPECT_FALSE(shell.form.ResultsAvailable());
    // Although the run failed, the report exists, so its command stays enabled.
    EXPECT_TRUE(Enabled(shell.form, "CompEditOutput")) << "the report that tells the reason can be read";
}

// Without a text editor that starts, the report and run notes open in the
// program's own viewer, which finds, and saves the file as it was written.
TEST(RunAnalysisTest, OutputTextWithoutAnEditorOpensInTheProgramsViewer) {
    TShellFixture shell;
    const QString data = RunProjectWithLayerBottomAboveItsTop(shell);
    // A path to an editor that does not exist, so starting it fails and the built-in viewer is
    // used instead.
    shell.form.EditorPath = shell.folder.filePath(QStringLiteral("no-such-editor"));

    shell.form.findChild<QAction*>(QStringLiteral("CompEditOutput"))->trigger();

    auto* viewer = shell.form.findChild<TResultTextViewer*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(shell.form.statusBar()->currentMessage().contains(QStringLiteral("could not be started")));
    // The viewer's text is converted to Latin-1 and compared with the raw bytes of the report on
    // disk.
    EXPECT_EQ(viewer->CurrentText().toLatin1(), Contents(ResultFileName(data, run::ResultKind::Report)));
    EXPECT_TRUE(viewer->FindNext(QStringLiteral("ERROR --")));
    EXPECT_FALSE(viewer->FindNext(QStringLiteral("no such words in a report")));
    const QString copy = shell.folder.filePath(QStringLiteral("copy.txt"));
    // The queued save name answers the viewer's Save As dialog; the copy must match the report
    // byte for byte.
    shell.prompts->saveNames.push_back(copy);
    viewer->SaveAs();
    EXPECT_EQ(Contents(copy), Contents(ResultFileName(data, run::ResultKind::Report)));

    shell.form.findChild<QAction*>(QStringLiteral("CompEditNotes"))->trigger();
    // Opening the run notes must reuse the one viewer rather than add a second.
    ASSERT_EQ(shell.form.findChildren<TResultTextViewer*>().size(), 1) << "one viewer at a time";
    EXPECT_EQ(shell.form.findChild<TResultTextViewer*>()->CurrentText().toLatin1(), Contents(ResultFileName(data, run::ResultKind::RunNotes)));
}

// One application's runs in a process of its own, started by the test below;
// the project and the program folder are named in the environment.
TEST(RunAnalysisTest, DISABLED_RunsOfTheProjectNamedInTheEnvironment) {
    TShellFixture shell;
    shell.form.SetProgramFolder(qEnvironmentVariable("KORVEX_TEST_PROGRAM_FOLDER"));
    shell.form.OpenNamedFile(qEnvironmentVariable("KORVEX_TEST_PROJECT"));
    for (int run = 0; run < 3; ++run) {
        shell.form.CompRunClick();
        EXPECT_EQ(shell.prompts->messages.last(), kCompleted);
    }
}

// Two applications of one installation, each running its project at the same
// time, write what the same runs write one after the other.
TEST(RunAnalysisTest, TwoApplicationsRunningAtOnceWriteWhatSerialRunsWrite) {
    TShellFixture shell;
    shell.InstallEngine();
    // QProcessEnvironment::systemEnvironment reads the environment at the moment it is called. The
    // children started below therefore see the same SOURCE_DATE_EPOCH as the serial runs here.
    qputenv("SOURCE_DATE_EPOCH", "1772874304");
    const QStringList projects = {shell.CopyExample(QStringLiteral("cantilever_sand_generated_english.rw5d")),
                                  shell.CopyExample(QStringLiteral("anchored_stiff_clay_weak_rock_si.rw5d"))};
    QList<QMap<QString, QByteArray>> serial;
    for (const QString& project : projects) {
        shell.form.OpenNamedFile(project);
        shell.form.CompRunClick();
        serial << Results(project);
        // Each serial run's results are deleted after the snapshot, so the parallel runs below
        // must write them afresh for the comparison to mean anything.
        for (const QString& name : serial.last().keys()) QFile::remove(shell.folder.filePath(name));
    }

    std::vector<std::unique_ptr<QProcess>> applications;
    for (const QString& project : projects) {
        // emplace_back returns a reference to the new element, so the process is started in place
        // inside the vector that keeps it alive until it is waited on.
        auto& application = applications.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KORVEX_TEST_PROJECT"), project);
        environment.insert(QStringLiteral("KORVEX_TEST_PROGRAM_FOLDER"), shell.ProgramFolder());
        application->setProcessEnvironment(environment);
        application->start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--gtest_also_run_disabled_tests"),
                            QStringLiteral("--gtest_filter=RunAnalysisTest.DISABLED_RunsOfTheProjectNamedInTheEnvironment")});
    }
    for (auto& application : applications) {
        // Each child gets up to 60000 ms, and a non-zero exit code shows the child's gtest output.
        ASSERT_TRUE(application->waitForFinished(60000));
        EXPECT_EQ(application->exitCode(), 0) << application->readAllStandardOutput().toStdString();
    }
    qunsetenv("SOURCE_DATE_EPOCH");

    // Each project's results from the simultaneous runs must equal those from its serial run.
    for (int i = 0; i < projects.size(); ++i) EXPECT_EQ(Results(projects[i]), serial[i]) << projects[i].toStdString();
    EXPECT_EQ(FilesIn(shell.ProgramFolder()), QStringList{QStringLiteral("libKorvex2015_DLL.so")});
}

TEST(RunAnalysisTest, UnsavedNewProjectWhoseNameIsCancelledIsNotRun) {
    TShellFixture shell;
    shell.InstallEngine();
    // An empty optional cancels the save dialog that an unsaved new project shows before it can
    // run.
    shell.prompts->saveNames.push_back(std::nullopt);

    shell.form.CompRunClick();

    EXPECT_TRUE(shell.prompts->messages.isEmpty());
    // The project keeps its default name, and nothing is run.
    EXPECT_EQ(shell.form.Project().FileName, QStringLiteral("NewWall.rw5d"));
    EXPECT_FALSE(QFileInfo::exists(shell.ProgramFolder() + QStringLiteral("/names.dat")));
}

TEST(RunAnalysisTest, ProjectFailingTheInputCheckShowsItsWarningAndIsNotRun) {
    TShellFixture shell;
    shell.InstallEngine();
    const QString data = shell.CopyExample(QStringLiteral("cantilever_sheet_pile_english.rw5d"));
    shell.form.OpenNamedFile(data);
    // An increment count of 2 fails the input check before any run.
    shell.form.Project().Increments = 2;
    shell.form.Project().MarkModified();
    shell.prompts->messages.clear();

    shell.form.CompRunClick();

    EXPECT_TRUE(shell.prompts->messages.isEmpty());
    // The reason is shown as a warning, not as a plain message, so the messages list stays empty.
    ASSERT_EQ(shell.prompts->warnings.size(), 1) << "shown with the warning icon";
    EXPECT_TRUE(shell.prompts->warnings.first().contains(QStringLiteral("of Wall Stiffness definition")));
    EXPECT_FALSE(QFileInfo::exists(shell.folder.filePath(QStringLiteral("cantilever_sheet_pile_english.rw5o"))));
}

}  // namespace
}  // namespace korvex::app::test
