// The result graphics as the main window offers them: graphs that start
// from their defaults in every project, results that cannot be read or
// drawn, the spreadsheet export, and drawings that follow the stage.
#include "fake_prompts.h"
#include "graphics/graph_set.h"
#include "graphics/widgets/spreadsheet_export.h"
#include "project/program_data.h"
#include "views/view3d_form.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>
#include <limits>

namespace korvex::app::test {
namespace {

// Looks up a main-window command by its object name. Callers dereference the result straight away,
// so a name the form does not register crashes the test rather than failing it.
QAction* Action(TMainForm& form, const char* name) { return form.findChild<QAction*>(QLatin1String(name)); }

// Counts the MDI sub-windows, so a window that opened and was then closed again counts as zero.
int WindowCount(TMainForm& form) { return static_cast<int>(form.findChild<QMdiArea*>()->subWindowList().size()); }

TEST(ResultGraphicsTest, DecorationsOfOneProjectDoNotFollowIntoTheNext) {
    TShellFixture shell;
    // The decorations below are set on the first project's graph. They must be gone once a second
    // project opens, and gone again after File New.
    shell.form.OpenNamedFile(shell.CopyAnalysedExample(QStringLiteral("cantilever_sheet_pile_english.rw5d")));
    // The reference stays valid across opening another file and File New, so the same graph object
    // is the one checked after each.
    TGraphPlot& deflection = shell.form.Graphs().Deflection;
    deflection.Title = QStringLiteral("Wall A");
    deflection.SizeFont = 30;
    deflection.WidthLine = 6;
    deflection.ShowPeaks = false;

    shell.form.OpenNamedFile(shell.CopyAnalysedExample(QStringLiteral("anchored_soldier_pile_si.rw5d")));
    // A default-constructed TGraphDecorations is the baseline. Every decoration set above (title,
    // font size, line width, peaks) must be back at its default, not only the title.
    EXPECT_EQ(deflection.Decorations(), TGraphDecorations{});
    deflection.Title = QStringLiteral("Wall B");
    shell.form.FileNewClick();
    EXPECT_TRUE(deflection.Title.isEmpty());
}

// A damaged plot-data file is named once, with the line and item where
// reading stopped, and leaves the graph commands off.
TEST(ResultGraphicsTest, UnreadableResultsAreReportedWhenTheProjectOpens) {
    TShellFixture shell;
    const QString data = shell.CopyAnalysedExample(QStringLiteral("cantilever_sheet_pile_english.rw5d"));
    // Drops the 5-character ".rw5d" extension and puts ".rw5p" in its place. For example,
    // "x/cantilever_sheet_pile_english.rw5d" becomes "x/cantilever_sheet_pile_english.rw5p".
    const QString plotData = data.left(data.size() - 5) + QStringLiteral(".rw5p");
    QFile file(plotData);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // Finds the last " 1 " in the plot data; the row after it is the one damaged. The ASSERT
    // guards against a file without that text, where -1 would make the arithmetic below
    // meaningless.
    const qsizetype results = bytes.lastIndexOf(" 1 ");
    ASSERT_GT(results, 0);
    // indexOf returns the newline, and +1 moves to the first byte of the next row.
    const qsizetype row = bytes.indexOf('\n', results) + 1;
    // Replaces the row's text from its start up to the first space found at least 5 bytes in with
    // "   1E999". 1E999 is beyond the double range quoted in the expected message, so reading
    // stops at item 1 of that row.
    bytes.replace(row, bytes.indexOf(' ', row + 5) - row, "   1E999");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    shell.form.OpenNamedFile(data);

    // Two messages are expected, and the read error must be the first; the second is not examined
    // here.
    ASSERT_EQ(shell.prompts->messages.size(), 2);
    const QString& message = shell.prompts->messages.first();
    EXPECT_TRUE(message.startsWith(QStringLiteral("The results of this project could not be read from ") + plotData))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Item 1\nA number between -1.7E308 and 1.7E308"))) << message.toStdString();
    EXPECT_FALSE(shell.form.ResultsAvailable());
    EXPECT_FALSE(Action(shell.form, "GraphDeflection")->isEnabled());
}

TEST(ResultGraphicsTest, GraphThatCannotBeDrawnLeavesNoWindowBehind) {
    // AvailableWindowFactories is needed here so that a graph command can actually open a window.
    TShellFixture shell(AvailableWindowFactories());
    shell.form.OpenNamedFile(shell.CopyAnalysedExample(QStringLiteral("cantilever_sheet_pile_english.rw5d")));
    ASSERT_TRUE(Action(shell.form, "GraphMoment")->isEnabled());
    // An infinite X in one point of the main curves is enough to leave the graph without a usable
    // scale.
    shell.form.Graphs().Moment.Point(kMainCurves, 0, 3).X = std::numeric_limits<long double>::infinity();
    // Clears the messages from opening the project, so the comparison below sees only the one from
    // drawing.
    shell.prompts->messages.clear();

    Action(shell.form, "GraphMoment")->trigger();
    EXPECT_EQ(WindowCount(shell.form), 0);
    EXPECT_EQ(shell.prompts->messages,
              QStringList{QStringLiteral("The graph \"Moment vs Depth\" cannot be drawn: its values give no scale to draw on.")});
    // A different graph still opens, so the failure above must not leave the MDI area or the graph
    // commands in a broken state.
    Action(shell.form, "GraphDeflection")->trigger();
    EXPECT_EQ(WindowCount(shell.form), 1) << "other graphs open as before";
}

// The export asks where to save, by default beside the project and named
// after it; writes the workbook there, then offers to open it and says so
// plainly when no program could.
TEST(ResultGraphicsTest, ExportSavesWhereTheUserChoosesAndOffersToOpen) {
    // Each case gives whether the save dialog returns a name, the answer to "open it?", whether
    // the desktop manages to open the file, and how many messages follow.
    const struct {
        const char* what;
        bool chooses;
        TAnswer open;
        bool desktopOpens;
        int messages;
    } cases[] = {
        {"cancelled", false, TAnswer::No, true, 0},
        {"saved, not opened", true, TAnswer::No, true, 0},
        {"saved and opened", true, TAnswer::Yes, true, 0},
        {"saved, no program to open it", true, TAnswer::Yes, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TWindowFactories windows;
        // The fake export skips any graph-choosing dialog. It hands the shell's saver a writer for
        // the graphs picked by the {false, true} selection, so only the naming, saving and opening
        // path of the shell is tested.
        windows.exportGraphs = [](TGraphSet& graphs, std::function<bool(int)>, TWorkbookSaver save, QWidget*) {
            save([&graphs](const QString& file) { return WriteGraphWorkbook(ChosenGraphs(graphs, {false, true}), file); });
        };
        TShellFixture shell(windows);
        shell.form.OpenNamedFile(shell.CopyAnalysedExample(QStringLiteral("anchored_soldier_pile_si.rw5d")));
        shell.prompts->messages.clear();
        // The chosen name has a space and sits in a subfolder, which is created first so that the
        // workbook can be written there.
        const QString chosen = shell.folder.filePath(QStringLiteral("results/wall A.xlsx"));
        QDir(shell.folder.path()).mkdir(QStringLiteral("results"));
        // An empty optional stands for a cancelled save dialog. Nothing is written then, and no
        // question is asked.
        shell.prompts->saveNames.push_back(c.chooses ? std::optional<QString>(chosen) : std::nullopt);
        shell.prompts->answers.push_back(c.open);
        shell.prompts->documentsOpen = c.desktopOpens;

        Action(shell.form, "GraphExport")->trigger();

        // The proposal is the project's folder and base name with ".xlsx", and it is made even
        // when the dialog is then cancelled.
        EXPECT_EQ(shell.prompts->saveProposals, QStringList{shell.folder.filePath(QStringLiteral("anchored_soldier_pile_si.xlsx"))});
        EXPECT_EQ(QFileInfo::exists(chosen), c.chooses);
        EXPECT_EQ(shell.prompts->questions.size(), c.chooses ? 1 : 0);
        if (c.chooses) { EXPECT_TRUE(shell.prompts->questions.first().contains(chosen)); }
        // A document is opened only when the user answered Yes. It is recorded even in the case
        // where the desktop fails to open it, which is why that case still expects the file in the
        // list.
        EXPECT_EQ(shell.prompts->openedDocuments, c.open == TAnswer::Yes ? QStringList{chosen} : QStringList{});
        ASSERT_EQ(shell.prompts->messages.size(), c.messages);
        if (c.messages > 0) {
            EXPECT_TRUE(shell.prompts->messages.first().startsWith(QStringLiteral("No program could open the workbook ") + chosen));
        }
    }
}

// The soil column beside the three-panel graph and the 3-D view's deflected
// wall show the stage on display.
TEST(ResultGraphicsTest, DrawingsFollowTheStageOnDisplay) {
    TShellFixture shell(AvailableWindowFactories());
    shell.form.OpenNamedFile(shell.CopyAnalysedExample(QStringLiteral("staged_excavation_layered_si.rw5d")));
    ASSERT_TRUE(shell.form.ResultsAvailable());
    const TGraphPlot& dms = shell.form.Graphs().DeflectionMomentShear;
    // Reads Y of the first point of the overlay line just after the wall lines. The test expects
    // it to follow the stage, 3 at stage 1 and 7 at stage 3, the same values the stage tests read
    // as each stage's free height.
    const auto excavation = [&dms] { return static_cast<double>(dms.Point(kOverlayLines, dms.WallLineCount + 1, 0).Y); };
    EXPECT_EQ(dms.LayerCaption, QStringLiteral("Stage: 1"));
    EXPECT_DOUBLE_EQ(excavation(), 3);

    Action(shell.form, "Comp3DView")->trigger();
    auto* view = shell.form.findChild<T3DForm*>();
    ASSERT_NE(view, nullptr);
    // The view must be activated, shown deformed and magnified 100 times before the wall's
    // vertices are read, so that a change of stage visibly moves the top of the wall.
    view->Activate();
    view->SetShowDeformed(true);
    view->SetDeformationFactor(100);
    // Takes the largest x of the wall vertices whose z is at or above -1e-3, which is the top of
    // the wall. The -1e9 start lets any such vertex replace it.
    const auto topX = [view] {
        float x = -1e9f;
        for (const TFace& face : view->Scene().SolidsOf(TSceneGroup::Wall).front()->faces)
            for (const QVector3D& p : face)
                if (p.z() > -1e-3f) x = std::max(x, p.x());
        return x;
    };
    const float stageOne = topX();

    // Selecting stage 3 must update both the three-panel graph's caption and overlay and the 3-D
    // wall without reopening either.
    Action(shell.form, "ToolStage3")->trigger();
    EXPECT_EQ(dms.LayerCaption, QStringLiteral("Stage: 3"));
    EXPECT_DOUBLE_EQ(excavation(), 7);
    const TGraphPlot& deflection = shell.form.Graphs().Deflection;
    // Curves 0 and 2 of the deflection graph belong to different stages, so their first points
    // differ once each stage has its own results.
    EXPECT_NE(deflection.Point(kMainCurves, 0, 0).X, deflection.Point(kMainCurves, 2, 0).X);
    EXPECT_NE(topX(), stageOne) << "stage 3's deflection on stage 3's wall";
}

}  // namespace
}  // namespace korvex::app::test
