/*
 * Checks the text marks placed on a graph: a peak mark for each curve, and a mark for each tieback
 * force. The fixture has two stage curves of four stations 1.5 m apart. The X values are moments
 * and the Y values are depths. Stage 1 never goes below zero, so only stage 2 receives a
 * negative-extreme mark. The marks are listed curve by curve, largest first.
 */
#include "graphics/graph_marks.h"

#include "graphics/graph_plot.h"
#include "graphics/stage_envelope.h"

#include <gtest/gtest.h>

namespace korvex::app {
namespace {

// A moment graph of two stages: stage 1 bends one way only, stage 2 both
// ways; depths in m.
class GraphMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        graph_.SetUnits(UnitSystem::SI);
        graph_.SetCurveCount(kMainCurves, 2);
        graph_.SetPointCount(kMainCurves, 4);
        const long double stage1[] = {0, 12.5, 30.25, 0};
        const long double stage2[] = {0, -8, 41.75, -3};
        for (int j = 0; j < 4; ++j) {
            graph_.Point(kMainCurves, 0, j) = {stage1[j], 1.5L * j};
            graph_.Point(kMainCurves, 1, j) = {stage2[j], 1.5L * j};
        }
    }

    static QStringList Texts(const std::vector<TGraphMark>& marks) {
        QStringList texts;
        for (const TGraphMark& mark : marks) texts << QStringLiteral("%1:%2").arg(mark.Curve).arg(mark.Text);
        return texts;
    }

    TGraphPlot graph_;
};

// Stage 1 peaks at 30.25 at j = 2, which is 3 m deep. Stage 2 peaks at 41.75, also at 3 m, and
// reaches -8 at j = 1, which is 1.5 m deep.
TEST_F(GraphMarksTest, EachCurveMarksItsLargestAndItsNegativeExtremeWithDepth) {
    const std::vector<TGraphMark> marks = PeakMarks(graph_, kMainCurves);
    EXPECT_EQ(Texts(marks), (QStringList{QStringLiteral("0:30.25 at 3 m"), QStringLiteral("1:41.75 at 3 m"),
                                         QStringLiteral("1:-8 at 1.5 m")}));
    EXPECT_EQ(marks[2].Kind, TMarkKind::Smallest);
    EXPECT_DOUBLE_EQ(static_cast<double>(marks[2].X), -8);
    EXPECT_DOUBLE_EQ(static_cast<double>(marks[2].Y), 1.5);
}

// AddEnvelope appends a max curve and a min curve, and neither gets marks. Hiding curve 0, or
// unlisting curve 1, removes that curve's marks.
TEST_F(GraphMarksTest, HiddenUnlistedAndEnvelopeCurvesCarryNoMarks) {
    AddEnvelope(graph_);
    ASSERT_EQ(graph_.CurveCount(kMainCurves), 4);
    graph_.Curve(kMainCurves, 0).Shown = false;
    EXPECT_EQ(Texts(PeakMarks(graph_, kMainCurves)), (QStringList{QStringLiteral("1:41.75 at 3 m"), QStringLiteral("1:-8 at 1.5 m")}));
    graph_.Curve(kMainCurves, 1).Listed = false;
    EXPECT_TRUE(PeakMarks(graph_, kMainCurves).empty());
}

TEST_F(GraphMarksTest, EnglishDepthsAreInFeet) {
    graph_.SetUnits(UnitSystem::English);
    EXPECT_EQ(PeakMarks(graph_, kMainCurves).front().Text, "30.25 at 3 ft");
}

TEST_F(GraphMarksTest, TiebackForceStandsOnItsCurveAtItsDepth) {
    // The second tieback belongs to the third-panel list, so it is skipped here. The first lies on
    // curve 1 at 1.4 m; its nearest station is j = 1 at 1.5 m, which gives X = -8.
    graph_.Tiebacks = {{kMainCurves, 1, 1, 1.4L, -411.6L}, {kThirdPanel, 0, 1, 1, 5}};
    const std::vector<TGraphMark> marks = TiebackMarks(graph_, kMainCurves);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].Text, "Tieback 1: -411.6 kN tension");
    EXPECT_EQ(marks[0].Kind, TMarkKind::Tieback);
    // Hiding the curve that carries the tieback removes its mark as well.
    EXPECT_DOUBLE_EQ(static_cast<double>(marks[0].X), -8) << "the nearest station's value";
    EXPECT_DOUBLE_EQ(static_cast<double>(marks[0].Y), 1.4);
    graph_.Curve(kMainCurves, 1).Shown = false;
    EXPECT_TRUE(TiebackMarks(graph_, kMainCurves).empty());
}

// Adding the envelope twice keeps a single pair. Switching it off hides curves 2 and 3 but not the
// stage curves. At j = 3, the stage values 0 and -3 give a max of 0 and a min of -3.
TEST_F(GraphMarksTest, EnvelopeSwitchesAsAPair) {
    AddEnvelope(graph_);
    AddEnvelope(graph_);
    ASSERT_EQ(graph_.CurveCount(kMainCurves), 4) << "added once";
    EXPECT_TRUE(HasEnvelope(graph_));
    ShowEnvelope(graph_, false);
    EXPECT_FALSE(graph_.Curve(kMainCurves, 2).Shown);
    EXPECT_FALSE(graph_.Curve(kMainCurves, 3).Shown);
    EXPECT_TRUE(graph_.Curve(kMainCurves, 1).Shown);
    EXPECT_EQ(graph_.Point(kMainCurves, 3, 3).X, -3);
    EXPECT_EQ(graph_.Point(kMainCurves, 2, 3).X, 0);
}

}  // namespace
}  // namespace korvex::app
