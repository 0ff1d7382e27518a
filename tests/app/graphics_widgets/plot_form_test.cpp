/*
 * Exercises the plot window and its drawing helpers against graphs loaded from one two-stage SI
 * fixture. Each test gets a freshly loaded TGraphSet from the fixture class, then builds either a
 * TPlotForm or a bare TPlotScene from one of its graphs. The plot menu is read as a fixed block of
 * kFixedPlotEntries actions, then graph-dependent display items, then one checkable item per
 * curve. Drawing tests compute automatic panel ranges, lay the plot out into a QImage, render it
 * with DrawPlot and probe pixel colours at points mapped from data coordinates. Other tests save
 * pictures into a temporary directory and check legend placement and dragging on a shown window.
 */
#include "graphics/widgets/plot_form.h"

#include "graphics/graph_set.h"
#include "graphics/widgets/legend_placement.h"
#include "graphics/widgets/mark_painter.h"
#include "graphics/widgets/plot_canvas.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <limits>

namespace korvex::app {
namespace {

// Joins the compile-time fixture directory with a Latin-1 file name. The macro must expand to a
// string literal so that it concatenates with "/".
QString Fixture(const char* name) { return QStringLiteral(KORVEX_GRAPH_FIXTURES "/") + QString::fromLatin1(name); }

// Number of menu actions that never depend on the graph, two separators included.
// FixedPlotEntriesKeepTheirCaptionsAndOrder pins all fourteen captions, and every other test
// slices the menu at this index to reach the graph's own items.
constexpr int kFixedPlotEntries = 14;

class PlotFormTest : public ::testing::Test {
protected:
    // Runs before every test, so a test that hides curves or writes infinities into points leaves
    // the next test an untouched graph set. A load failure stops the test here through
    // ASSERT_TRUE, before any graph is used.
    void SetUp() override {
        TPlotProject project;
        project.Units = UnitSystem::SI;
        project.IncrementLength = 0.5;
        ASSERT_TRUE(graphs_.LoadPlotData(Fixture("two_stages_si.rw5p"), project, false));
    }

    // Reads the legend list widget row by row. In the expectations below, a trailing " *" on an
    // entry marks a curve that is currently shown.
    QStringList LegendTexts(const TPlotForm& form) {
        QStringList texts;
        for (int i = 0; i < form.Canvas()->Legend()->count(); ++i) texts << form.Canvas()->Legend()->item(i)->text();
        return texts;
    }

    // Searches only the actions after the fixed entries, so a fixed caption can never match a
    // curve name. On no match it records a non-fatal failure and returns a new action parented to
    // the menu. Callers can therefore dereference the result without a null check, and the menu
    // deletes that action with itself.
    static QAction* CurveItem(const TPlotForm& form, const QString& name) {
        for (QAction* item : form.PlotMenu()->actions().mid(kFixedPlotEntries))
            if (item->text() == name) return item;
        ADD_FAILURE() << name.toStdString();
        return new QAction(name, form.PlotMenu());
    }

    // Form actions change the graphs in this set directly: the Shown checks made after a trigger
    // read this set, not the form.
    TGraphSet graphs_;
};

TEST_F(PlotFormTest, DepthGraphShowsOneLegendEntryAndMenuItemPerStage) {
    TPlotForm form(graphs_.Deflection);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Deflection vs Depth (each stage from an unloaded wall)"));
    // Two stages give two legend entries, and both carry the asterisk because every curve starts
    // shown.
    EXPECT_EQ(LegendTexts(form), (QStringList{QStringLiteral("Stage: 1 *"), QStringLiteral("Stage: 2 *")}));
    // After the fixed entries: the peak values, a separator, one item per stage.
    const QList<QAction*> items = form.PlotMenu()->actions();
    // Fourteen fixed entries, then peak values, a separator and the two stage items: 14 + 4 = 18
    // actions.
    ASSERT_EQ(items.size(), kFixedPlotEntries + 4);
    EXPECT_EQ(items[kFixedPlotEntries]->text(), QStringLiteral("Show &Peak Values"));
    EXPECT_TRUE(items[kFixedPlotEntries]->isChecked());
    EXPECT_EQ(items[kFixedPlotEntries + 2]->text(), QStringLiteral("Stage: 1"));
    EXPECT_TRUE(items[kFixedPlotEntries + 3]->isChecked());
}

// Only the graphs that have them offer peak values, an envelope or a
// choice of layers, after the fixed entries and before the curves.
TEST_F(PlotFormTest, DisplayItemsFollowWhatTheGraphOffers) {
    // Each case lists every caption after the fixed entries. A separator reads as an empty
    // QString, which is why some lists hold QString() between the display items and the curves.
    const QString stage1 = QStringLiteral("Stage: 1"), stage2 = QStringLiteral("Stage: 2");
    const struct {
        TGraphPlot* graph;
        QStringList items;
    } cases[] = {
        {&graphs_.Moment,
         {QStringLiteral("Show &Peak Values"), QStringLiteral("Show &Envelope"), QString(), stage1, stage2,
          QStringLiteral("Envelope (max)"), QStringLiteral("Envelope (min)")}},
        {&graphs_.NetReaction, {stage1, stage2}},
        {&graphs_.EarthPressure, {stage1, stage2}},
        {&graphs_.DeflectionMomentShear, {QStringLiteral("Show &Peak Values"), QString(), stage1, stage2}},
    };
    for (const auto& c : cases) {
        TPlotForm form(*c.graph);
        QStringList items;
        for (QAction* item : form.PlotMenu()->actions().mid(kFixedPlotEntries)) items << item->text();
        // The graph's object name is streamed so that a failing case says which graph it came
        // from.
        EXPECT_EQ(items, c.items) << c.graph->objectName().toStdString();
    }
}

TEST_F(PlotFormTest, EnvelopeItemHidesAndShowsThePair) {
    TPlotForm form(graphs_.Shear);
    // The envelope item sits right after the peak-values item, at index 15 for the shear graph.
    QAction* envelope = form.PlotMenu()->actions()[kFixedPlotEntries + 1];
    ASSERT_EQ(envelope->text(), QStringLiteral("Show &Envelope"));
    // mid(2) skips the two stage entries, so only the envelope pair is compared.
    EXPECT_EQ(LegendTexts(form).mid(2), (QStringList{QStringLiteral("Envelope (max) *"), QStringLiteral("Envelope (min) *")}));
    envelope->trigger();
    // Curves 2 and 3 of the main set are the envelope's max and min sides, after the stages at 0
    // and 1; one trigger hides both.
    EXPECT_FALSE(graphs_.Shear.Curve(kMainCurves, 2).Shown);
    EXPECT_FALSE(graphs_.Shear.Curve(kMainCurves, 3).Shown);
    EXPECT_EQ(LegendTexts(form).mid(2), (QStringList{QStringLiteral("Envelope (max)"), QStringLiteral("Envelope (min)")}));
}

// Between the envelope's sides the graph is lightly shaded: at 0.75 m the
// stages bend to 6 and 7.5 m-kN, and half way between lies in the band.
TEST_F(PlotFormTest, EnvelopeBandIsShadedBetweenItsSides) {
    const TGraphPlot& moment = graphs_.Moment;
    TPanelRanges ranges;
    // AutomaticRange is dereferenced without a check, so the fixture's moment panel must yield a
    // usable extent.
    ranges.X[0] = *AutomaticRange(PanelExtentX(moment, 0));
    ranges.Y[0] = *AutomaticRange(PanelExtentY(moment, 0));
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    // The same scene is used to draw and to map data points, so the probed pixels match what was
    // drawn.
    const TPlotScene scene = MakeScene(moment, LayOutPlot(moment, image.rect(), 16, 96, 96), ranges);
    DrawPlot(painter, scene);
    // Drawing is finished before pixels are read back from the image.
    painter.end();
    // ToDevice takes the moment first and the depth second. 6.75 is half of 6 + 7.5, and 12 lies
    // beyond both sides of the band.
    const QPoint inside = scene.Maps[0].ToDevice(6.75, 0.75);
    const QPoint outside = scene.Maps[0].ToDevice(12, 0.75);
    // Light grey marks the band; the untouched background stays white.
    EXPECT_EQ(image.pixelColor(inside), QColor(227, 227, 227));
    EXPECT_EQ(image.pixelColor(outside), QColor(Qt::white));
}

// Layer names stand in front of the wall band, centred in the column, set
// small enough to be read whole in a column an inch wide.
TEST_F(PlotFormTest, LayerNamesStandWholeInFrontOfTheWall) {
    // Builds its own graph set because this test needs different increments and one layer reaching
    // 2.5, values the shared SetUp does not give.
    TGraphSet graphs;
    TPlotProject project;
    project.Units = UnitSystem::SI;
    project.Increments = 4;
    project.IncrementLength = 0.5;
    project.Layers = {{7, 2.5L}};
    ASSERT_TRUE(graphs.LoadPlotData(Fixture("two_stages_si.rw5p"), project, false));
    TGraphPlot& dms = graphs.DeflectionMomentShear;
    dms.ShowLayers = dms.ShowWall = true;
    TPanelRanges ranges;
    // The three-panel graph needs a range for each panel; a panel left without one would be drawn
    // from unset ranges.
    for (std::size_t i = 0; i < 3; ++i) {
        ranges.X[i] = *AutomaticRange(PanelExtentX(dms, static_cast<int>(i)));
        ranges.Y[i] = *AutomaticRange(PanelExtentY(dms, static_cast<int>(i)));
    }
    QImage image(900, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    const TPlotScene scene = MakeScene(dms, LayOutPlot(dms, image.rect(), 16, 96, 96), ranges);
    DrawPlot(painter, scene);
    const QRect& column = scene.Layout.LayerColumn;
    // Fits the name into the column less 4 pixels with the same font and painter used for drawing.
    // The name must come back whole, not shortened.
    const QString name = FittedText(painter, QFont(QStringLiteral("Times New Roman"), 10), QStringLiteral("WEAK ROCK"), column.width() - 4);
    painter.end();
    EXPECT_EQ(name, QStringLiteral("WEAK ROCK"));
    // Across the middle of the layer, the name's white ground covers the wall band.
    const int row = (column.top() + std::min(scene.Maps[0].Row(2.5), column.bottom())) / 2;
    EXPECT_NE(image.pixelColor(column.center().x(), row), QColor(128, 128, 128));
    // Two rows of height H further down, away from the name's white ground, the wall band's grey
    // must still show.
    EXPECT_EQ(image.pixelColor(column.center().x(), row + scene.Layout.H * 2), QColor(128, 128, 128)) << "the wall below the name";
}

// Peak labels stand whole inside their panel, clear of one another and of
// the legend; in a panel too narrow for a label only its dot is drawn.
TEST_F(PlotFormTest, PeakLabelsStandWholeOrNotAtAll) {
    // Adds one tieback mark to the moment graph, so PlaceMarks must return three marks: each
    // stage's largest moment and this tieback.
    graphs_.Moment.Tiebacks = {{kMainCurves, 1, 1, 1, -411.6L}};
    const TGraphPlot& moment = graphs_.Moment;
    TPanelRanges ranges;
    ranges.X[0] = *AutomaticRange(PanelExtentX(moment, 0));
    ranges.Y[0] = *AutomaticRange(PanelExtentY(moment, 0));
    QImage image(800, 600, QImage::Format_RGB32);
    // The same marks are placed in a wide plot, where every label fits, and in one 130 pixels
    // wide, where the tieback's label does not.
    for (const int width : {800, 130}) {
        TPlotScene scene = MakeScene(moment, LayOutPlot(moment, QRect(0, 0, width, 600), 16, 96, 96), ranges);
        // Puts a 60 by 40 legend box at the plot's top-left corner, which every label must keep
        // clear of.
        scene.LegendBox = QRect(scene.Layout.Plot.topLeft(), QSize(60, 40));
        const std::vector<TPlacedMark> marks = PlaceMarks(scene, &image);
        ASSERT_EQ(marks.size(), 3u) << "the two stages' largest moments and the tieback";
        // Seeded with the legend box, so each new label is checked against the legend and against
        // all labels accepted before it.
        std::vector<QRect> labels{*scene.LegendBox};
        for (const TPlacedMark& mark : marks) {
            // A mark without a label is drawn as its dot alone and has no rectangle to check.
            if (!mark.Label) continue;
            EXPECT_TRUE(mark.Panel.contains(*mark.Label)) << width << " " << mark.Mark.Text.toStdString();
            // The label rectangle must hold the full text advance in the mark's font, so no label
            // is clipped.
            EXPECT_LE(QFontMetrics(mark.Font, &image).horizontalAdvance(mark.Mark.Text), mark.Label->width());
            for (const QRect& other : labels) EXPECT_FALSE(other.intersects(*mark.Label)) << mark.Mark.Text.toStdString();
            labels.push_back(*mark.Label);
        }
        const auto tieback = std::find_if(marks.begin(), marks.end(), [](const TPlacedMark& m) { return m.Mark.Kind == TMarkKind::Tieback; });
        ASSERT_NE(tieback, marks.end());
        // The tieback's label is present exactly when the plot is 800 wide.
        EXPECT_EQ(tieback->Label.has_value(), width == 800) << "\"Tieback 1: -411.6 kN\" needs more than a narrow panel";
    }
}

// A panel title too wide for a narrow panel is set smaller and read whole;
// only where even three fifths of the size do not fit is it cut short.
TEST(FittedTextTest, TitlesShrinkBeforeTheyAreCut) {
    QImage image(400, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    // The bold axis font of a default graph, the same font panel titles are set in.
    const QFont bold = AxisFont(TGraphPlot(), true);
    const QString title = QStringLiteral("Bending Moment (m-kN)");
    const int full = QFontMetrics(bold, &image).horizontalAdvance(title);
    const struct {
        int width;
        bool whole;
        bool smaller;
    } cases[] = {{full + 10, true, false}, {full * 3 / 4, true, true}, {full / 3, false, true}};
    for (const auto& c : cases) {
        const QString shown = FittedText(painter, bold, title, c.width);
        EXPECT_EQ(shown == title, c.whole) << c.width << " " << shown.toStdString();
        // FittedText leaves its chosen font on the painter, which is how the test tells whether
        // the size was reduced.
        EXPECT_EQ(painter.font().pointSizeF() < bold.pointSizeF(), c.smaller) << c.width;
        // Whatever is returned, cut or not, must fit the width in the painter's final font.
        EXPECT_LE(painter.fontMetrics().horizontalAdvance(shown), c.width) << c.width;
    }
}

TEST_F(PlotFormTest, SingleProblemGraphSaysWhichStageItShows) {
    TPlotForm form(graphs_.EarthPressureCombined);
    // The combined earth-pressure graph holds one problem, and its title names stage 2 as the one
    // shown.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Earth Pressure Combined (Stage: 2)"));
}

TEST_F(PlotFormTest, GraphWithoutAScaleCannotBeDrawn) {
    EXPECT_TRUE(CanDrawGraph(graphs_.Deflection));
    // One infinite X value leaves the graph without a finite scale, so it can no longer be drawn.
    graphs_.Deflection.Point(kMainCurves, 0, 1).X = std::numeric_limits<long double>::infinity();
    EXPECT_FALSE(CanDrawGraph(graphs_.Deflection));
    // Four times the largest double cannot be held in a double. Where long double is no wider than
    // double the product overflows to infinity, which is refused as well.
    graphs_.DeflectionMomentShear.Point(kThirdPanel, 1, 2).Y = std::numeric_limits<double>::max() * 4.0L;
    EXPECT_FALSE(CanDrawGraph(graphs_.DeflectionMomentShear)) << "a panel's value a double cannot hold";
}

TEST_F(PlotFormTest, FixedPlotEntriesKeepTheirCaptionsAndOrder) {
    TPlotForm form(graphs_.Deflection);
    QStringList captions;
    for (QAction* item : form.PlotMenu()->actions().mid(0, kFixedPlotEntries)) captions << item->text();
    // The separators sit at indices 9 and 13 and read as empty captions.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Show &Legend"), QStringLiteral("Show &Soil Layer"),
                                     QStringLiteral("Show &Wall Geometry"), QStringLiteral("Show &Markers"),
                                     QStringLiteral("&Font Size"), QStringLiteral("&Line Width"), QStringLiteral("&Graph Title"),
                                     QStringLiteral("&Edit Legend"), QStringLiteral("&Active Curves"), QString(),
                                     QStringLiteral("&Print..."), QStringLiteral("P&age Setup"), QStringLiteral("&Save To Disk..."),
                                     QString()}));
    QStringList markers;
    // Action 3, "Show &Markers", carries a submenu of six marker intervals, compared here caption
    // by caption.
    for (QAction* item : form.PlotMenu()->actions()[3]->menu()->actions()) markers << item->text();
    EXPECT_EQ(markers, (QStringList{QStringLiteral("&Never"), QStringLiteral("Every &Increment"), QStringLiteral("Every &2 Increments"),
                                    QStringLiteral("Every &3 Incrments"), QStringLiteral("Every &5 Increments"),
                                    QStringLiteral("Every &10 Incements")}));
    // The Print and Page Setup items, at indices 10 and 11, are enabled only when the machine has
    // a printer, so the expectation follows the machine the test runs on.
    const bool printer = !QPrinterInfo::availablePrinterNames().isEmpty();
    EXPECT_EQ(form.PlotMenu()->actions()[10]->isEnabled(), printer);
    EXPECT_EQ(form.PlotMenu()->actions()[11]->isEnabled(), printer);
}

TEST_F(PlotFormTest, AxisTitlesCarryTheUnitsOfTheRun) {
    TPlotForm form(graphs_.Moment);
    // The fixture is an SI run, so titles carry m-kN for moment and m for depth.
    EXPECT_EQ(PanelXTitle(graphs_.Moment, 0), QStringLiteral("Bending Moment (m-kN)"));
    EXPECT_EQ(PanelYTitle(graphs_.Moment, 0), QStringLiteral("Depth (m)"));
    EXPECT_EQ(PanelYTitle(graphs_.DeflectionMomentShear, 2), QStringLiteral("Depth (m)"));
    // The third panel of the deflection-moment-shear graph is titled like the single shear graph.
    EXPECT_EQ(PanelXTitle(graphs_.DeflectionMomentShear, 2), PanelXTitle(graphs_.Shear, 0));
}

TEST_F(PlotFormTest, DepthGraphStartsAtDepthZeroOnTop) {
    TPlotForm form(graphs_.Deflection);
    EXPECT_EQ(form.Canvas()->YRange(0).Min, 0);
    // Rebuilds a panel map from the canvas's current layout and ranges; depth 0 must land on the
    // plot's top pixel row.
    const TPlotLayout layout = form.Canvas()->CurrentLayout();
    const TPanelMap map{layout.Plot, form.Canvas()->XRange(0), form.Canvas()->YRange(0), true};
    EXPECT_EQ(map.Row(0), layout.Plot.top());
}

TEST_F(PlotFormTest, ToggledCurveLosesItsMarkAndTick) {
    TPlotForm form(graphs_.Shear);
    // Index 1 is stage 2. One toggle hides it, drops the legend's asterisk and unticks its menu
    // item; a second toggle restores the asterisk.
    form.Canvas()->ToggleCurve(1);
    EXPECT_FALSE(graphs_.Shear.Curve(kMainCurves, 1).Shown);
    // value(1) gives an empty string if the legend has fewer rows, so a short legend fails the
    // check rather than crashing.
    EXPECT_EQ(LegendTexts(form).value(1), QStringLiteral("Stage: 2"));
    EXPECT_FALSE(CurveItem(form, QStringLiteral("Stage: 2"))->isChecked());
    form.Canvas()->ToggleCurve(1);
    EXPECT_EQ(LegendTexts(form).value(1), QStringLiteral("Stage: 2 *"));
}

TEST_F(PlotFormTest, SavedBitmapsHaveTheChosenSizeAndShowTheCurves) {
    QTemporaryDir dir;
    TPlotForm form(graphs_.Deflection);
    for (const char* name : {"graph.bmp", "graph.png"}) {
        const QString file = dir.filePath(QString::fromLatin1(name));
        // Six by four inches at 72 dots per inch must give 432 by 288 pixels, in both BMP and PNG.
        ASSERT_TRUE(form.SavePicture(file, {6, 4, 72}));
        const QImage saved(file);
        ASSERT_FALSE(saved.isNull()) << name;
        EXPECT_EQ(saved.size(), QSize(432, 288)) << name;
        int coloured = 0;
        for (int y = 0; y < saved.height(); ++y)
            for (int x = 0; x < saved.width(); ++x)
                if (saved.pixelColor(x, y) == QColor(0, 0, 255)) ++coloured;
        // Counting pure-blue pixels shows the curves were drawn, not just the frame.
        EXPECT_GT(coloured, 20) << name << ": the second curve is drawn in blue";
    }
    const QImage fine(dir.filePath(QStringLiteral("graph.png")));
    ASSERT_TRUE(form.SavePicture(dir.filePath(QStringLiteral("fine.png")), {6, 4, 300}));
    // At 300 dots per inch the same six by four inches give 1800 by 1200 pixels.
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("fine.png"))).size(), QSize(1800, 1200)) << "the chosen resolution";
}

TEST_F(PlotFormTest, DrawingsAreWrittenAsSvgAndPdf) {
    QTemporaryDir dir;
    TPlotForm form(graphs_.Deflection);
    const struct {
        const char* name;
        QByteArray start;
        QByteArray holds;
    } cases[] = {{"graph.svg", "<?xml", "<svg"}, {"graph.pdf", "%PDF", "/MediaBox [0 0 432.000000 288.000000]"}};
    for (const auto& c : cases) {
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(form.SavePicture(file, {6, 4, 72})) << c.name;
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.name;
        const QByteArray bytes = written.readAll();
        EXPECT_TRUE(bytes.startsWith(c.start)) << c.name;
        EXPECT_TRUE(bytes.contains(c.holds)) << c.name;
    }
}

TEST_F(PlotFormTest, PictureThatCannotBeWrittenIsReported) {
    QTemporaryDir dir;
    TPlotForm form(graphs_.Deflection);
    // The "none" folder does not exist in the temporary directory, so every format's write fails.
    for (const char* name : {"none/graph.bmp", "none/graph.svg", "none/graph.pdf"}) {
        QString message;
        // Queued before the save: the zero-delay timer fires inside the message box's own event
        // loop, reads its text and accepts it, so SavePicture can return. ASSERT_NE here ends only
        // the lambda.
        QTimer::singleShot(0, [&message] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            message = box->text();
            box->accept();
        });
        EXPECT_FALSE(form.SavePicture(dir.filePath(QString::fromLatin1(name)), {6, 4, 72})) << name;
        EXPECT_TRUE(message.startsWith(QStringLiteral("The picture could not be written to "))) << name;
    }
}

// The legend of a graph first shown stands where it covers no curve, and
// keeps such a place as the window is made small, as tiling does.
TEST_F(PlotFormTest, LegendCoversNoCurveAtAnySize) {
    // Four graphs, each tried at a normal, a small and a wide but short window.
    for (TGraphPlot* graph :
         {&graphs_.Deflection, &graphs_.Moment, &graphs_.DeflectionMomentShear, &graphs_.PyCurves}) {
        TPlotForm form(*graph);
        for (const QSize size : {QSize(800, 600), QSize(400, 300), QSize(1200, 500)}) {
            form.resize(size);
            // The window is shown so that its layout is activated and the canvas and legend get
            // real geometry before it is read.
            form.show();
            const QRect legend = form.Canvas()->Legend()->geometry();
            EXPECT_TRUE(form.Canvas()->rect().contains(legend)) << graph->objectName().toStdString();
            // The legend must lie inside the canvas and touch no drawn curve at each size.
            EXPECT_FALSE(CoversCurve(form.Canvas()->CurrentScene(), legend)) << graph->objectName().toStdString();
        }
    }
}

TEST_F(PlotFormTest, DraggedLegendKeepsItsPlaceRelativeToThePlot) {
    TPlotForm form(graphs_.Deflection);
    form.resize(800, 600);
    form.show();
    TPlotCanvas& canvas = *form.Canvas();
    QWidget* viewport = canvas.Legend()->viewport();
    const QPoint start = canvas.Legend()->pos();
    // Delivers synthetic mouse events straight to the legend's viewport, in viewport coordinates,
    // with the global position mapped from them.
    const auto send = [viewport](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, held, {});
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    // Moving from (5, 5) to (-195, -145) is a drag of (-200, -150), which the legend's position
    // must follow exactly.
    send(QEvent::MouseMove, {-195, -145}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {-195, -145}, Qt::NoButton);
    ASSERT_TRUE(canvas.LegendDragged());
    ASSERT_EQ(canvas.Legend()->pos(), start + QPoint(-200, -150));
    // Records the legend's position relative to the plot layout before resizing, so the check can
    // compare it after.
    const QPointF anchor = AnchorOf(canvas.CurrentLayout(), canvas.Legend()->pos());
    form.resize(600, 450);
    // After shrinking to 600 by 450, the relative position must agree to within 0.01 on each axis.
    EXPECT_NEAR(AnchorOf(canvas.CurrentLayout(), canvas.Legend()->pos()).x(), anchor.x(), 0.01);
    EXPECT_NEAR(AnchorOf(canvas.CurrentLayout(), canvas.Legend()->pos()).y(), anchor.y(), 0.01);
}

TEST_F(PlotFormTest, ThreePanelGraphLaysOutThreePanelsWithTheLayerColumn) {
    graphs_.DeflectionMomentShear.ShowLayers = true;
    TPlotForm form(graphs_.DeflectionMomentShear);
    form.resize(900, 600);
    const TPlotLayout layout = form.Canvas()->CurrentLayout();
    EXPECT_EQ(layout.PanelCount, 3);
    EXPECT_LT(layout.Panels[0].right(), layout.Panels[1].left());
    EXPECT_LT(layout.Panels[2].right(), layout.LayerColumn.left());
    // Panel width as the layout must compute it: plot span less four H gaps and half of Px, split
    // three ways. With a span of 800, H of 10 and Px of 40: (800 - 40 - 20) / 3 = 246.
    const int width = (layout.Plot.right() - layout.Plot.left() - 4 * layout.H - layout.Px / 2) / 3;
    EXPECT_EQ(layout.Panels[1].width(), width);
    // Consecutive panels start one panel width plus 2H plus a quarter of Px apart; in the same
    // example, 246 + 20 + 10 = 276.
    EXPECT_EQ(layout.Panels[1].left() - layout.Panels[0].left(), width + 2 * layout.H + layout.Px / 4);
}

}  // namespace
}  // namespace korvex::app
