// The result graphics on a real X server, driven as a user drives them: the
// legend of a graph as it first shows and after the windows are tiled, the
// workbook written where the user chose, and a plot-data file holding a
// number no graph can draw.
#include "fake_prompts.h"
#include "graphics/graph_set.h"
#include "graphics/widgets/plot_canvas.h"
#include "graphics/widgets/plot_form.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace korvex::app::test {
namespace {

const QString kStaged = QStringLiteral("staged_excavation_layered_si.rw5d");

// Lets the window system map, lay out and paint what was shown.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
    }
}

// A main window on the screen, with the example's results loaded.
struct TScreenShell {
    TShellFixture shell{AvailableWindowFactories()};

    explicit TScreenShell(const QString& example) {
        shell.form.resize(1200, 900);
        shell.form.show();
        shell.form.OpenNamedFile(shell.CopyAnalysedExample(example));
        Settle();
    }
    void Trigger(const char* action) {
        shell.form.findChild<QAction*>(QLatin1String(action))->trigger();
        Settle();
    }
    QMdiArea* Area() { return shell.form.findChild<QMdiArea*>(); }
    std::vector<TPlotForm*> GraphWindows() {
        std::vector<TPlotForm*> forms;
        for (QMdiSubWindow* window : Area()->subWindowList())
            if (auto* form = qobject_cast<TPlotForm*>(window->widget())) forms.push_back(form);
        return forms;
    }
};

// The curve points under a graph's legend list, in the surface's pixels.
QStringList PointsUnderLegend(const TPlotForm& form) {
    const TPlotCanvas& canvas = *form.Canvas();
    const TPlotScene scene = canvas.CurrentScene();
    const QRect legend = canvas.Legend()->geometry();
    const TGraphPlot& graph = form.Graph();
    QStringList covered;
    for (int panel = 0; panel < scene.Layout.PanelCount; ++panel) {
        const int list = PanelList(panel);
        for (int c = 0; c < graph.CurveCount(list); ++c) {
            const TLine& curve = graph.Curve(list, c);
            if (!curve.Shown) continue;
            for (int j = 0; j < curve.PointCount(); ++j) {
                const QPoint at = scene.Maps[static_cast<std::size_t>(panel)].ToDevice(
                    static_cast<double>(curve.Point(j).X), static_cast<double>(curve.Point(j).Y));
                if (legend.contains(at)) covered << QStringLiteral("%1 point %2").arg(graph.DisplayName(list, c)).arg(j);
            }
        }
    }
    return covered;
}

void ExpectLegendClearOfCurves(const TPlotForm& form) {
    const QListWidget& legend = *form.Canvas()->Legend();
    const std::string graph = form.Graph().objectName().toStdString();
    EXPECT_TRUE(legend.isVisible()) << graph;
    EXPECT_TRUE(form.Canvas()->rect().contains(legend.geometry())) << graph;
    EXPECT_EQ(PointsUnderLegend(form), QStringList{}) << graph;
}

TEST(GraphicsOnScreenTest, LegendOfAFreshDepthGraphCoversNoCurvePoint) {
    TScreenShell screen(kStaged);
    screen.Trigger("GraphDeflection");
    const auto forms = screen.GraphWindows();
    ASSERT_EQ(forms.size(), 1u);
    ExpectLegendClearOfCurves(*forms.front());
}

// Tiling and cascading shrink the windows; every legend stays shown, inside
// its window and clear of the curves, with every stage listed.
TEST(GraphicsOnScreenTest, LegendsSurviveTilingAndCascading) {
    TScreenShell screen(kStaged);
    for (const char* graph : {"GraphDeflection", "GraphMoment", "GraphShear", "GraphDMS"}) screen.Trigger(graph);
    ASSERT_EQ(screen.GraphWindows().size(), 4u);
    for (void (QMdiArea::*arrange)() : {&QMdiArea::tileSubWindows, &QMdiArea::cascadeSubWindows}) {
        (screen.Area()->*arrange)();
        Settle();
        for (TPlotForm* form : screen.GraphWindows()) {
            ExpectLegendClearOfCurves(*form);
            EXPECT_GE(form->Canvas()->Legend()->count(), 3) << form->Graph().objectName().toStdString();
            EXPECT_GE(form->width(), 400) << "a cascaded graph stays large enough to read";
        }
    }
}

TEST(GraphicsOnScreenTest, ExportWritesTheWorkbookWhereTheUserChose) {
    TScreenShell screen(QStringLiteral("anchored_soldier_pile_si.rw5d"));
    QDir(screen.shell.folder.path()).mkdir(QStringLiteral("chosen"));
    const QString chosen = screen.shell.folder.filePath(QStringLiteral("chosen/soldier pile.xlsx"));
    screen.shell.prompts->saveNames.push_back(chosen);
    screen.shell.prompts->answers.push_back(TAnswer::No);
    const QStringList before = QDir::temp().entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    bool generated = false;
    QTimer::singleShot(0, [&generated] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPushButton*>(QStringLiteral("Button3"))->click();
        generated = true;
        dialog->close();
    });
    screen.Trigger("GraphExport");
    ASSERT_TRUE(generated);
    EXPECT_TRUE(QFileInfo(chosen).size() > 0);
    EXPECT_EQ(screen.shell.prompts->saveProposals.value(0),
              screen.shell.folder.filePath(QStringLiteral("anchored_soldier_pile_si.xlsx")));
    EXPECT_EQ(QDir::temp().entryList({QStringLiteral("*.xlsx")}, QDir::Files), before) << "nothing left in the temporary folder";
}

// Side view and 3-D view opened one after the other in a small main window
// stand whole inside its work area.
TEST(GraphicsOnScreenTest, DrawingWindowsOpenInsideTheWorkArea) {
    TScreenShell screen(QStringLiteral("anchored_stiff_clay_weak_rock_si.rw5d"));
    screen.shell.form.resize(700, 560);
    Settle();
    screen.Trigger("ToolProfile");
    screen.Trigger("Comp3DView");
    const QList<QMdiSubWindow*> windows = screen.Area()->subWindowList();
    ASSERT_EQ(windows.size(), 2);
    for (QMdiSubWindow* window : windows) {
        EXPECT_FALSE(window->isMaximized());
        EXPECT_TRUE(screen.Area()->viewport()->rect().contains(window->geometry()))
            << window->windowTitle().toStdString() << " at " << window->x() << "," << window->y() << " "
            << window->width() << "x" << window->height();
    }
}

// A number a double cannot hold in the plot-data file is reported when the
// project opens, and no graph window can be opened on it.
TEST(GraphicsOnScreenTest, PlotFileHolding1E999GivesAMessageAndNoWindow) {
    TShellFixture shell(AvailableWindowFactories());
    shell.form.resize(1200, 900);
    shell.form.show();
    const QString data = shell.CopyAnalysedExample(QStringLiteral("cantilever_sheet_pile_english.rw5d"));
    QFile plot(data.left(data.size() - 5) + QStringLiteral(".rw5p"));
    ASSERT_TRUE(plot.open(QIODevice::ReadOnly));
    QByteArray bytes = plot.readAll();
    plot.close();
    const qsizetype row = bytes.indexOf('\n', bytes.lastIndexOf(" 1 ")) + 1;
    bytes.replace(row, bytes.indexOf(' ', row + 5) - row, "   1E999");
    ASSERT_TRUE(plot.open(QIODevice::WriteOnly | QIODevice::Truncate));
    plot.write(bytes);
    plot.close();

    shell.form.OpenNamedFile(data);
    Settle();
    for (const char* graph : {"GraphDeflection", "GraphMoment", "GraphShear", "GraphDMS", "GraphPY", "GraphPressure"})
        shell.form.findChild<QAction*>(QLatin1String(graph))->trigger();
    Settle();

    EXPECT_TRUE(shell.prompts->messages.value(0).contains(QStringLiteral("could not be read")))
        << shell.prompts->messages.join(u'\n').toStdString();
    EXPECT_TRUE(shell.form.findChild<QMdiArea*>()->subWindowList().isEmpty());
}

}  // namespace
}  // namespace korvex::app::test
