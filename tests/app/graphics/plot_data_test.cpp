/*
 * Reads plot-data files into a set of graphs, then checks the resulting curves, captions, units,
 * envelopes and failure handling. Inputs come either from fixture files or from bytes written into
 * a temporary directory as run.rw5p, each write replacing the last. A TPlotProject supplies what
 * the file does not hold: units, increment count and length, free height and soil layers.
 * LoadPlotData uses these to scale and label the curves. The fixture collects every information
 * signal, so tests can see what the user would be told. ReadPlotDataProblems is also called
 * directly, to inspect the problems before any graph is built.
 */
#include "framework/errors.h"
#include "framework/word_reader.h"
#include "graphics/graph_set.h"
#include "graphics/plot_data_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvex::app {
namespace {

QString Fixture(const char* name) { return QStringLiteral(KORVEX_GRAPH_FIXTURES "/") + QString::fromLatin1(name); }

QByteArray FixtureBytes(const char* name) {
    QFile file(Fixture(name));
    // A missing fixture fails the test here and then yields empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Four increments of 24 in make a wall 96 in (8 ft) long, with a free height of 48 in (4 ft). The
// two layer pairs become the two named layer lines of the overlay.
TPlotProject EnglishProject() {
    TPlotProject project;
    project.Units = UnitSystem::English;
    project.Increments = 4;
    project.IncrementLength = 24;
    project.FreeHeight = 48;
    project.Layers = {{4, 3}, {2, 12}};
    return project;
}

// Four increments of 0.5 m put the stations at 0 to 2 m, with no layers and no free height.
TPlotProject SIProject() {
    TPlotProject project;
    project.Units = UnitSystem::SI;
    project.Increments = 4;
    project.IncrementLength = 0.5;
    return project;
}

class PlotDataTest : public ::testing::Test {
protected:
    PlotDataTest() {
        // Every information message is recorded, so tests can compare the whole list, including an
        // empty one.
        QObject::connect(&graphs_, &TGraphSet::information, [this](const QString& text) { messages_ << text; });
    }

    // Truncate makes a shorter input replace a longer earlier one completely.
    QString WriteFile(const QByteArray& bytes) {
        const QString name = dir_.filePath(QStringLiteral("run.rw5p"));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return name;
    }

    // Points are compared within 1e-9, and the graph's object name is attached to any failure.
    static void ExpectPoint(const TGraphPlot& graph, int list, int curve, int j, long double x, long double y) {
        const TFloatPoint& p = graph.Curve(list, curve).Point(j);
        EXPECT_NEAR(static_cast<double>(p.X), static_cast<double>(x), 1e-9) << graph.objectName().toStdString();
        EXPECT_NEAR(static_cast<double>(p.Y), static_cast<double>(y), 1e-9) << graph.objectName().toStdString();
    }

    TGraphSet graphs_;
    QStringList messages_;
    QTemporaryDir dir_;
};

// In an English run, depths in inches become feet (96 in gives 8 ft). Moment goes from lb-in to
// in-kips (24000 gives 24), and shear from lb to kips (300 gives 0.3). Deflection and reaction
// keep their values.
TEST_F(PlotDataTest, OneEnglishProblemScalesDepthMomentAndShear) {
    ASSERT_TRUE(graphs_.LoadPlotData(Fixture("one_problem_english.rw5p"), EnglishProject(), true));
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_EQ(graphs_.EarthPressure.CurveCount(kMainCurves), 1);
    EXPECT_EQ(graphs_.EarthPressure.PointCount(kMainCurves), 0);
    EXPECT_EQ(graphs_.PyCurves.CurveCount(kMainCurves), 0);
    EXPECT_EQ(graphs_.Interaction.CurveCount(kMainCurves), 1);
    // Stations 0 to NI = 4; the sixth row, station NI + 1 beyond the tip,
    // is not plotted, so the curves end at the wall's tip.
    for (TGraphPlot* graph : graphs_.DepthGraphs()) {
        EXPECT_EQ(graph->CurveCount(kMainCurves), 1);
        EXPECT_EQ(graph->PointCount(kMainCurves), 5);
        EXPECT_EQ(graph->DisplayName(kMainCurves, 0), "Load #1");
        EXPECT_EQ(graph->YCaption, "Depth (ft)");
    }
    // Station 4: depth 96 in, deflection 0.1 in, moment 24000 lb-in,
    // shear 300 lb, reaction -40 lb.
    ExpectPoint(graphs_.Deflection, kMainCurves, 0, 4, 0.1, 8);
    ExpectPoint(graphs_.Moment, kMainCurves, 0, 4, 24, 8);
    ExpectPoint(graphs_.Shear, kMainCurves, 0, 4, 0.3, 8);
    ExpectPoint(graphs_.NetReaction, kMainCurves, 0, 4, -40, 8);
    ExpectPoint(graphs_.DeflectionMomentShear, kSecondPanel, 0, 4, 24, 8);
    ExpectPoint(graphs_.DeflectionMomentShear, kThirdPanel, 0, 4, 0.3, 8);
    EXPECT_EQ(graphs_.Moment.XTitle(), "Bending Moment (in-kips)");
    EXPECT_EQ(graphs_.Shear.XTitle(), "Shear (kips)");
    EXPECT_EQ(graphs_.Deflection.XTitle(), "Deflection (in)");
    EXPECT_EQ(graphs_.Interaction.YCaption, "Axial Load (kips)");
    for (TGraphPlot* graph : graphs_.Graphs()) EXPECT_EQ(graph->Units(), UnitSystem::English);

    // The results table holds the scaled values, so the moment is 24 and not 24000.
    ASSERT_EQ(graphs_.Results().size(), 1u);
    EXPECT_EQ(graphs_.Results()[0].Rows.size(), 5u);
    EXPECT_EQ(graphs_.Results()[0].Rows[4].Moment, 24);
    // A run of one problem has neither envelope nor a problem in its captions.
    EXPECT_EQ(graphs_.Moment.CurveCount(kMainCurves), 1);
    // A single problem gets no stage or condition suffix on its caption.
    EXPECT_EQ(graphs_.EarthPressureCombined.FullCaption(), "Earth Pressure Combined");
}

TEST_F(PlotDataTest, DeflectionMomentShearGraphHasThreePanelsAndWallOverlay) {
    ASSERT_TRUE(graphs_.LoadPlotData(Fixture("one_problem_english.rw5p"), EnglishProject(), false));
    const TGraphPlot& dms = graphs_.DeflectionMomentShear;
    EXPECT_TRUE(dms.ShowThree);
    EXPECT_EQ(dms.XTitle(), "Deflection (in)");
    EXPECT_EQ(dms.YCaption, "Depth (ft)");
    EXPECT_EQ(dms.XCaption2, "Bending Moment (in-kips)");
    EXPECT_EQ(dms.XCaption3, "Shear (kips)");
    EXPECT_EQ(dms.YCaption3, "Depth (ft)");

    // Two layers, then the wall's length (4 x 24 in = 8 ft) and its free
    // height (48 in = 4 ft), all on the depth axis in ft.
    ASSERT_EQ(dms.CurveCount(kOverlayLines), 4);
    EXPECT_EQ(dms.WallLineCount, 2);
    EXPECT_EQ(dms.PointCount(kOverlayLines), 1);
    const struct {
        const char* name;
        long double x, y;
    } lines[] = {{" SAND ", 7, 3}, {" CLAY ", 1, 12}, {"PILE", 0, 8}, {"PILE", 0, 4}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dms.Curve(kOverlayLines, i).Name, lines[i].name);
        ExpectPoint(dms, kOverlayLines, i, 0, lines[i].x, lines[i].y);
    }
}

// Both stages give five points per curve, because the shorter stage is padded.
TEST_F(PlotDataTest, TwoStagesGiveStageCurvesOfEqualLength) {
    ASSERT_TRUE(graphs_.LoadPlotData(Fixture("two_stages_si.rw5p"), SIProject(), true));
    for (TGraphPlot* graph : graphs_.DepthGraphs()) {
        ASSERT_GE(graph->CurveCount(kMainCurves), 2);
        EXPECT_EQ(graph->DisplayName(kMainCurves, 0), "Stage: 1");
        EXPECT_EQ(graph->DisplayName(kMainCurves, 1), "Stage: 2");
        EXPECT_EQ(graph->PointCount(kMainCurves), 5);
        EXPECT_EQ(graph->YCaption, "Depth (m)");
        EXPECT_EQ(graph->Units(), UnitSystem::SI);
    }
    EXPECT_EQ(graphs_.DeflectionMomentShear.Curve(kThirdPanel, 1).Name, "Stage: 2");
    // Stage 2 keeps four stations: its curve ends on a repeat of its last row.
    ExpectPoint(graphs_.Moment, kMainCurves, 1, 3, 15, 1.5);
    ExpectPoint(graphs_.Moment, kMainCurves, 1, 4, 15, 1.5);
    ExpectPoint(graphs_.DeflectionMomentShear, kThirdPanel, 1, 4, 4, 1.5);
    // Stage 1 keeps its own fifth station, at 2 m.
    ExpectPoint(graphs_.Moment, kMainCurves, 0, 4, 16, 2);

    // Earth pressure: one curve per stage, named like the depth graphs, SI
    // depths unscaled; stage 1 has three rows of the four.
    ASSERT_EQ(graphs_.EarthPressure.CurveCount(kMainCurves), 2);
    EXPECT_EQ(graphs_.EarthPressure.DisplayName(kMainCurves, 0), "Stage: 1");
    EXPECT_EQ(graphs_.EarthPressure.DisplayName(kMainCurves, 1), "Stage: 2");
    // The point count is the longer stage's four rows.
    EXPECT_EQ(graphs_.EarthPressure.PointCount(kMainCurves), 4);
    ExpectPoint(graphs_.EarthPressure, kMainCurves, 0, 3, 21, 4);
    ExpectPoint(graphs_.EarthPressure, kMainCurves, 1, 3, 33, 6);
    EXPECT_EQ(graphs_.EarthPressure.YCaption, "Depth (m)");
    // The combined graph and the p-y curves show the last stage, and say so.
    const TGraphPlot& combined = graphs_.EarthPressureCombined;
    EXPECT_EQ(combined.FullCaption(), "Earth Pressure Combined (Stage: 2)");
    EXPECT_EQ(graphs_.PyCurves.FullCaption(), "p-y Curves (Stage: 2)");
    EXPECT_EQ(graphs_.Deflection.FullCaption(), "Deflection vs Depth (each stage from an unloaded wall)");
    ASSERT_EQ(combined.CurveCount(kMainCurves), 3);
    EXPECT_EQ(combined.DisplayName(kMainCurves, 0), "Total Earth Pressure");
    EXPECT_EQ(combined.DisplayName(kMainCurves, 1), "from Soils ");
    EXPECT_EQ(combined.DisplayName(kMainCurves, 2), "from Surcharge Loads");
    // The combined graph takes its three parts from the last stage only.
    ExpectPoint(combined, kMainCurves, 1, 3, 27, 6);
    ExpectPoint(combined, kMainCurves, 2, 3, 6, 6);

    // Stage 2's p-y curves: user curves of 10 and 5 points and a generated
    // one of 33; the shorter ones are extended by their own last point.
    // Their headers hold stations 10 and 14, named by their depths.
    const TGraphPlot& py = graphs_.PyCurves;
    // Stage 2's user curves sit at station 10 × 0.5 m = 5 m and station 14 × 0.5 m = 7 m. The
    // 10-point curve repeats its last point from index 9 through index 32.
    ASSERT_EQ(py.CurveCount(kMainCurves), 3);
    EXPECT_EQ(py.PointCount(kMainCurves), 33);
    EXPECT_EQ(py.DisplayName(kMainCurves, 0), "Depth 5 m");
    EXPECT_EQ(py.DisplayName(kMainCurves, 2), "Depth 7 m");
    ExpectPoint(py, kMainCurves, 0, 9, 0.08, -40);
    ExpectPoint(py, kMainCurves, 0, 32, 0.08, -40);
    ExpectPoint(py, kMainCurves, 1, 32, 0.05, -20);
    ExpectPoint(py, kMainCurves, 2, 32, 0.8, -216);
    EXPECT_EQ(py.XTitle(), "y (m)");
    EXPECT_EQ(py.YTitle(), "p (kN/m)");

    ASSERT_EQ(graphs_.Results().size(), 2u);
    EXPECT_EQ(graphs_.Results()[0].EarthPressure.size(), 3u);
    EXPECT_EQ(graphs_.Results()[1].Rows.size(), 4u);
}

// The envelope takes at every depth the largest and smallest value of the
// stages that reach it: stage 2 ends at 1.5 m, so below it stage 1 alone.
TEST_F(PlotDataTest, MomentAndShearGraphsOfStagesCarryTheirEnvelope) {
    ASSERT_TRUE(graphs_.LoadPlotData(Fixture("two_stages_si.rw5p"), SIProject(), true));
    // Only moment and shear receive an envelope; these three graphs keep just their two stage
    // curves.
    for (TGraphPlot* graph : {&graphs_.Deflection, &graphs_.NetReaction, &graphs_.EarthPressure}) {
        EXPECT_EQ(graph->CurveCount(kMainCurves), 2) << graph->objectName().toStdString();
    }
    const struct {
        const TGraphPlot* graph;
        int j;
        long double most, least, depth;
    } cases[] = {
        {&graphs_.Moment, 1, 5, 4, 0.5},   // stage 2 above stage 1
        {&graphs_.Moment, 4, 16, 16, 2},   // below stage 2's tip
        {&graphs_.Shear, 0, 7, 6, 0},
        {&graphs_.Shear, 3, 4, 3, 1.5},
    };
    // For example, on the moment graph at j = 1 (0.5 m), stage 2's 5 sits above stage 1's 4. At j
    // = 4 (2 m), only stage 1 reaches, so both envelope curves read 16.
    for (const auto& c : cases) {
        const TGraphPlot& graph = *c.graph;
        ASSERT_EQ(graph.CurveCount(kMainCurves), 4);
        EXPECT_EQ(graph.DisplayName(kMainCurves, 2), "Envelope (max)");
        EXPECT_EQ(graph.DisplayName(kMainCurves, 3), "Envelope (min)");
        ExpectPoint(graph, kMainCurves, 2, c.j, c.most, c.depth);
        ExpectPoint(graph, kMainCurves, 3, c.j, c.least, c.depth);
    }
}

TEST_F(PlotDataTest, PyCurvesAreNamedByTheirDepthInTheUnitOfTheDepthAxes) {
    const QByteArray points = " -1.0 300.0\n 1.0 -300.0\n";
    const struct {
        const char* what;
        QByteArray header;
        int units;
        long double increment;
        const char* name;
    } cases[] = {
        {"generated curve, depth in inches", "     144.10    2", 1, 6, "Depth 12.01 ft"},
        {"user curve at station 24 of 6 in", " 24 2", 1, 6, "Depth 12 ft"},
        {"generated curve, depth in metres", "       4.50    2", 2, 0.5, "Depth 4.5 m"},
        {"user curve of a wall whose increment is not known", " 10 2", 2, 0, "Station 10"},
    };
    for (const auto& c : cases) {
        // Only the curve header differs between cases; the rest of the input is the same minimal
        // file in every case.
        const QByteArray file = " 0\n " + QByteArray::number(c.units) + " 1\n" + c.header + "\n" + points + " 1 2 " +
                                QByteArray::number(c.units) + "\n 0 0 0 0 0\n 1 0 0 0 0\n";
        TPlotProject project;
        project.Units = UnitSystem{c.units};
        project.IncrementLength = c.increment;
        ASSERT_TRUE(graphs_.LoadPlotData(WriteFile(file), project, false)) << c.what << graphs_.LastReadError().toStdString();
        EXPECT_EQ(graphs_.PyCurves.DisplayName(kMainCurves, 0), c.name) << c.what;
    }
}

// p-y curves of clay over rock are read layer by layer: each curve belongs
// to the layer its depth lies in, and the ranges follow the layer shown.
TEST_F(PlotDataTest, PyCurvesAreGroupedByTheLayerTheirDepthLiesIn) {
    // The curves lie at 2, 6 and 7 m. With the layers ending at 5 and 12 m, the curve at 2 m falls
    // in group 0 and the curve at 7 m falls in group 1.
    const QByteArray file = " 0\n 2 3\n       2.00    1\n 0.1 10\n       6.00    1\n 0.1 300\n"
                            "       7.00    1\n 0.1 400\n 1 2 2\n 0 0 0 0 0\n 1 0 0 0 0\n";
    TPlotProject project = SIProject();
    project.Layers = {{3, 5}, {7, 12}};
    ASSERT_TRUE(graphs_.LoadPlotData(WriteFile(file), project, false)) << graphs_.LastReadError().toStdString();
    TGraphPlot& py = graphs_.PyCurves;
    EXPECT_EQ(py.Groups, (QStringList{QStringLiteral("CLAY, 0 - 5 m"), QStringLiteral("WEAK ROCK, 5 - 12 m")}));
    EXPECT_EQ(py.Curve(kMainCurves, 0).Group, 0);
    EXPECT_EQ(py.Curve(kMainCurves, 2).Group, 1);
    // Showing group 0 hides the other group's curves and also leaves them out of the axis ranges.
    // Passing -1 shows every group again.
    py.ShowGroup(0);
    EXPECT_TRUE(py.Curve(kMainCurves, 0).Shown);
    EXPECT_FALSE(py.Curve(kMainCurves, 1).Shown);
    EXPECT_FALSE(py.CountsForRange(py.Curve(kMainCurves, 2)));
    py.ShowGroup(-1);
    EXPECT_TRUE(py.Curve(kMainCurves, 2).Shown);
    EXPECT_TRUE(py.CountsForRange(py.Curve(kMainCurves, 2)));
}

// The forces of the report's tieback table go onto the shear curves of
// their problems, in ft and kips for an English run, at the depth where each
// tieback acts: tieback 2, given 10.4 ft deep, acts at the station 10 ft deep.
TEST_F(PlotDataTest, TiebackForcesOfTheReportAnnotateTheShearCurves) {
    // The report is written next to the plot file with the same base name. It holds one tieback
    // block per problem: problem 1 has one tieback and problem 2 has two. A force of -0.4116E+05
    // lb becomes -41.16 kips. Tieback 2, given 125 in deep, is placed at station 10, which is 120
    // in = 10 ft.
    const QString plotFile = WriteFile(FixtureBytes("short_long_term_english.rw5p"));
    QFile report(dir_.filePath(QStringLiteral("run.rw5o")));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write("                      KORVEX for Windows, Version 2015.5.21\r\n"
                 "     TIE BACK RESULTS\r\n"
                 "     1      8     0.600E+02      -0.1934E+04      -0.2058E+04      -0.4116E+05\r\n"
                 "                      KORVEX for Windows, Version 2015.5.21\r\n"
                 "     TIE BACK RESULTS\r\n"
                 "     1      8     0.600E+02      -0.1000E+04      -0.1000E+04      -0.2000E+05\r\n"
                 "     2     10     0.125E+03      -0.5000E+03      -0.5000E+03      -0.1000E+05\r\n"
                 "\r\n"
                 "     NEGATIVE FORCES ARE TENSION: THE TIEBACK PULLS THE WALL TOWARD THE BACKFILL.\r\n"
                 "     TIEBACK  2 ACTS AT STATION   10, X = 0.120E+03 IN (DEPTH GIVEN 0.125E+03 IN)\r\n"
                 "\r\n     END OF ANALYSIS\r\n");
    report.close();
    TPlotProject project = EnglishProject();
    project.LongTerm = true;
    ASSERT_TRUE(graphs_.LoadPlotData(plotFile, project, false));
    const std::vector<TTiebackForce>& shear = graphs_.Shear.Tiebacks;
    ASSERT_EQ(shear.size(), 3u);
    EXPECT_EQ(shear[0].Curve, 0);
    EXPECT_EQ(shear[2].Curve, 1);
    EXPECT_EQ(shear[2].Number, 2);
    EXPECT_DOUBLE_EQ(static_cast<double>(shear[2].Depth), 10);
    EXPECT_DOUBLE_EQ(static_cast<double>(shear[0].Force), -41.16);
    ASSERT_EQ(graphs_.DeflectionMomentShear.Tiebacks.size(), 3u);
    // On the three-panel graph the forces go to the shear panel. The moment graph gets none.
    EXPECT_EQ(graphs_.DeflectionMomentShear.Tiebacks[0].List, kThirdPanel);
    EXPECT_TRUE(graphs_.Moment.Tiebacks.empty());
}

// Opening another project starts every graph from its defaults.
TEST_F(PlotDataTest, ResettingDecorationsRestoresEveryGraphsDefaults) {
    graphs_.Deflection.Title = QStringLiteral("Wall A");
    graphs_.Deflection.SizeFont = 30;
    graphs_.Deflection.WidthLine = 6;
    graphs_.Deflection.ShowPeaks = false;
    graphs_.PyCurves.GroupShown = 1;
    graphs_.Interaction.ShowLegend = true;
    graphs_.ResetDecorations();
    EXPECT_EQ(graphs_.Deflection.Decorations(), TGraphDecorations{});
    EXPECT_EQ(graphs_.PyCurves.GroupShown, -1);
    EXPECT_FALSE(graphs_.Interaction.ShowLegend);
}

// With LongTerm set, the two problems are named for their condition, and the combined caption
// names the last one.
TEST_F(PlotDataTest, ShortAndLongTermCurvesAreNamedAfterTheirCondition) {
    TPlotProject project = EnglishProject();
    project.LongTerm = true;
    ASSERT_TRUE(graphs_.LoadPlotData(Fixture("short_long_term_english.rw5p"), project, true));
    for (TGraphPlot* graph : {&graphs_.Deflection, &graphs_.NetReaction, &graphs_.DeflectionMomentShear}) {
        EXPECT_EQ(graph->DisplayName(kMainCurves, 0), "Short-Term");
        EXPECT_EQ(graph->DisplayName(kMainCurves, 1), "Long-Term");
    }
    ExpectPoint(graphs_.Moment, kMainCurves, 1, 2, 24, 10);
    ExpectPoint(graphs_.Shear, kMainCurves, 1, 2, 1.3, 10);
    EXPECT_EQ(graphs_.EarthPressureCombined.FullCaption(), "Earth Pressure Combined (Long-Term)");
    // Every problem's earth-pressure curve is brought from in to ft once.
    ExpectPoint(graphs_.EarthPressure, kMainCurves, 0, 1, 45, 15);
    ExpectPoint(graphs_.EarthPressure, kMainCurves, 1, 1, 45, 15);
    ExpectPoint(graphs_.EarthPressureCombined, kMainCurves, 0, 1, 45, 15);
    EXPECT_EQ(graphs_.Results()[1].EarthPressure[1].Depth, 15);
}

// Units code 3 is UnitSystem::Other. Values stay as read, so a moment of 24000 at 120 is not
// scaled, but the titles use SI units.
TEST_F(PlotDataTest, RunsInOtherUnitsAreUnscaledUnderTheSITitles) {
    const QByteArray otherUnits = " 0\n 3 0\n 1 3 3\n"
                                  "    0.0000E+00    0.5000E+00    0.0000E+00    0.1500E+04    0.0000E+00\n"
                                  "    0.1200E+03    0.5000E-01    0.2400E+05    0.1500E+04   -0.5000E+02\n"
                                  "    0.2400E+03    0.0000E+00    0.0000E+00    0.0000E+00    0.0000E+00\n";
    ASSERT_TRUE(graphs_.LoadPlotData(WriteFile(otherUnits), SIProject(), true));
    ExpectPoint(graphs_.Moment, kMainCurves, 0, 1, 24000, 120);
    ExpectPoint(graphs_.Shear, kMainCurves, 0, 1, 1500, 120);
    EXPECT_EQ(graphs_.Moment.XCaption, "Bending Moment (m-kN)");
    EXPECT_EQ(graphs_.Deflection.YCaption, "Depth (m)");
    EXPECT_EQ(graphs_.LoadVsMaxMoment.YCaption, "Lateral Load (kN)");
    for (TGraphPlot* graph : graphs_.Graphs()) EXPECT_EQ(graph->Units(), UnitSystem::Other);
}

// The second load uses a default project with no layers. Only the two wall lines remain in the
// overlay, and nothing from the two-stage run stays behind.
TEST_F(PlotDataTest, NothingOfAnEarlierRunSurvivesANewReading) {
    ASSERT_TRUE(graphs_.LoadPlotData(Fixture("two_stages_si.rw5p"), SIProject(), true));
    ASSERT_TRUE(graphs_.LoadPlotData(Fixture("one_problem_english.rw5p"), TPlotProject{}, true));
    EXPECT_EQ(graphs_.Deflection.CurveCount(kMainCurves), 1);
    EXPECT_EQ(graphs_.Deflection.DisplayName(kMainCurves, 0), "Load #1");
    EXPECT_EQ(graphs_.PyCurves.CurveCount(kMainCurves), 0);
    EXPECT_EQ(graphs_.DeflectionMomentShear.CurveCount(kOverlayLines), 2);
    EXPECT_EQ(graphs_.DeflectionMomentShear.WallLineCount, 0);
    EXPECT_EQ(graphs_.Results().size(), 1u);
}

// Each broken input is loaded twice. Without reporting, nothing is signalled; with reporting,
// exactly one fixed message is signalled. Both loads return false.
TEST_F(PlotDataTest, ReadFailuresReturnFalseAndTellTheUserOnRequest) {
    const QByteArray twoStages = FixtureBytes("two_stages_si.rw5p");
    const QByteArray oneProblem = FixtureBytes("one_problem_english.rw5p");
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"ends inside a results row", twoStages.left(twoStages.size() - 20)},
        {"a word that is not a number", QByteArray(oneProblem).replace("0.2400E+02", "0.24O0E+02")},
        {"a results-block count beyond five stages", QByteArray(oneProblem).replace(" 1 6 1", " 9 6 1")},
        {"a later block with another problem count",
         QByteArray(twoStages).replace(twoStages.lastIndexOf(" 2 5 2"), 6, " 3 5 2")},
        {"a row count far beyond the rows present", QByteArray(oneProblem).replace(" 1 6 1", " 1 2000000000 1")},
        {"a value beyond the range of a double", QByteArray(oneProblem).replace("0.6000E+04", "1E999")},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases) {
        for (const bool report : {false, true}) {
            messages_.clear();
            EXPECT_FALSE(graphs_.LoadPlotData(WriteFile(c.bytes), SIProject(), report)) << c.what;
            const QStringList expected =
                report ? QStringList{QStringLiteral("An error occured in running the main program.")} : QStringList{};
            EXPECT_EQ(messages_, expected) << c.what;
        }
    }
    // A file that does not exist also returns false.
    EXPECT_FALSE(graphs_.LoadPlotData(dir_.filePath(QStringLiteral("missing.rw5p")), SIProject(), false));
}

// A number a double cannot hold is refused where it stands, so that no
// graph is drawn from an infinite value.
TEST_F(PlotDataTest, NonFiniteNumberIsRefusedWithItsLineAndItem) {
    // The failure names the line and the item where the value stands, and a carriage return
    // separates it from the explanation.
    const QByteArray bytes = FixtureBytes("one_problem_english.rw5p").replace("0.6000E+04", "1E999");
    EXPECT_FALSE(graphs_.LoadPlotData(WriteFile(bytes), SIProject(), false));
    EXPECT_EQ(graphs_.LastReadError(),
              "Error on Line 5 Item 3\rA number between -1.7E308 and 1.7E308 was expected but not found.");
}

// The problems are read as the file holds them, before any graph is built;
// a reading that stops keeps each part only as far as it was read.
TEST_F(PlotDataTest, ProblemsAreReadAsWrittenAndKeptAsFarAsRead) {
    // Read directly, the file gives two problems. The results rows stop at the wall's tip, and
    // each p-y curve keeps its own point count.
    const QByteArray bytes = FixtureBytes("two_stages_si.rw5p");
    std::vector<TPlotDataProblem> whole;
    TWordReader words(WriteFile(bytes));
    ReadPlotDataProblems(words, whole);
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_EQ(whole[0].EarthPressure.size(), 3u);
    EXPECT_EQ(whole[1].EarthPressure[3].Depth, 6);
    EXPECT_EQ(whole[1].Units, UnitSystem::SI);
    EXPECT_EQ(whole[1].ProblemCount, 2);
    // Six stations are written for stage 1; the one beyond the tip is not kept.
    ASSERT_EQ(whole[0].Rows.size(), 5u);
    EXPECT_EQ(whole[0].Rows[4].Moment, 16);
    ASSERT_EQ(whole[0].PyCurves.size(), 2u);
    // A generated curve's Number is a depth (4.5 m). A station curve's Number is a station index
    // (10 and 14).
    EXPECT_FALSE(whole[0].PyCurves[0].Station);  // a generated curve at 4.5 m
    EXPECT_EQ(whole[0].PyCurves[0].Number, 4.5);
    ASSERT_EQ(whole[1].PyCurves.size(), 3u);
    EXPECT_TRUE(whole[1].PyCurves[0].Station);
    EXPECT_EQ(whole[1].PyCurves[0].Number, 10);
    EXPECT_EQ(whole[1].PyCurves[0].Points.size(), 10u);
    EXPECT_EQ(whole[1].PyCurves[2].Number, 14);
    EXPECT_EQ(whole[1].PyCurves[2].Points.size(), 33u);
    EXPECT_TRUE(whole[1].PyCurvesComplete && whole[1].RowsComplete);

    std::vector<TPlotDataProblem> cut;
    // Cutting the bytes just before a p-y point makes the reader throw EInOutError. The problems
    // read up to that point stay in the vector.
    TWordReader cutWords(WriteFile(bytes.left(bytes.indexOf(" -0.025 10.0"))));
    EXPECT_THROW(ReadPlotDataProblems(cutWords, cut), EInOutError);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_TRUE(cut[0].RowsComplete);
    ASSERT_EQ(cut[1].PyCurves.size(), 2u);
    EXPECT_EQ(cut[1].PyCurves[1].Points.size(), 1u);
    // The complete flags and the missing ProblemCount mark how far the cut second problem was
    // read; its rows were never reached.
    EXPECT_FALSE(cut[1].PyCurvesComplete);
    EXPECT_FALSE(cut[1].ProblemCount.has_value());
    EXPECT_TRUE(cut[1].Rows.empty());
}

// The load fails, yet the graphs are still built from what was read. Stage 2 keeps four complete
// rows, and the row that was cut is dropped.
TEST_F(PlotDataTest, TruncatedFileKeepsWhatWasRead) {
    const QByteArray bytes = FixtureBytes("two_stages_si.rw5p");
    // Cut inside the last station row of stage 2.
    ASSERT_FALSE(graphs_.LoadPlotData(WriteFile(bytes.left(bytes.size() - 20)), SIProject(), false));
    ASSERT_EQ(graphs_.Moment.CurveCount(kMainCurves), 2);
    EXPECT_EQ(graphs_.Moment.PointCount(kMainCurves), 5);
    ExpectPoint(graphs_.Moment, kMainCurves, 0, 4, 16, 2);
    ExpectPoint(graphs_.Moment, kMainCurves, 1, 3, 15, 1.5);
    EXPECT_EQ(graphs_.PyCurves.CurveCount(kMainCurves), 3);
    EXPECT_EQ(graphs_.EarthPressure.CurveCount(kMainCurves), 2);
    ASSERT_EQ(graphs_.Results().size(), 2u);
    EXPECT_EQ(graphs_.Results()[1].Rows.size(), 4u);
}

}  // namespace
}  // namespace korvex::app
