/*
 * Checks where the legend goes on a depth graph laid out on an 800 x 600 page. The fixture fills
 * the graph's main curves and lays it out with a requested legend size. Each result is then
 * checked against the plot rectangle, the page, and the curves. The legend should take a free
 * corner inside the plot or a margin of its own, and an anchored legend should stay whole on the
 * page.
 */
#include "graphics/painters/legend_placement.h"

#include "graphics/graph_plot.h"

#include <gtest/gtest.h>

namespace korvex::app {
namespace {

// A depth graph whose curves run through the given points (x, depth); the
// ranges are fixed at 0 .. 10 both ways.
class LegendPlacementTest : public ::testing::Test {
protected:
    void SetCurves(const std::vector<std::vector<QPointF>>& curves) {
        graph_.SetCurveCount(kMainCurves, static_cast<int>(curves.size()));
        // The point count is taken from the first curve, so every curve passed must have the same
        // length and the list must not be empty.
        graph_.SetPointCount(kMainCurves, static_cast<int>(curves.front().size()));
        for (std::size_t c = 0; c < curves.size(); ++c)
            for (std::size_t j = 0; j < curves[c].size(); ++j)
                graph_.Point(kMainCurves, static_cast<int>(c), static_cast<int>(j)) = {curves[c][j].x(), curves[c][j].y()};
    }

    TPlotScene Place(QSize box) const { return SceneWithLegend(graph_, kPage, 16, 96, 96, ranges_, box); }

    static TPanelRanges Ranges() {
        TPanelRanges ranges;
        // The chained assignment gives the first panel's x and y ranges the same 0 .. 10.
        ranges.X[0] = ranges.Y[0] = {0, 10};
        return ranges;
    }

    static constexpr QRect kPage{0, 0, 800, 600};
    TGraphPlot graph_;
    TPanelRanges ranges_ = Ranges();
};

TEST_F(LegendPlacementTest, FirstFreeCornerInTheOrderBottomRightTopRightBottomLeftTopLeft) {
    const struct {
        const char* what;
        std::vector<QPointF> curve;
        bool right, bottom;
    } cases[] = {
        {"a curve along the left edge", {{0.5, 0}, {0.5, 10}}, true, true},
        {"a curve down to the bottom right", {{0, 0}, {10, 10}}, true, false},
        {"a curve along the right edge", {{9.5, 0}, {9.5, 10}}, false, true},
    };
    for (const auto& c : cases) {
        SetCurves({c.curve});
        const TPlotScene scene = Place({120, 60});
        ASSERT_TRUE(scene.LegendBox) << c.what;
        const QRect& plot = scene.Layout.Plot;
        const QRect& box = *scene.LegendBox;
        // An empty legend margin means the box sits inside the plot, not beside it.
        EXPECT_TRUE(scene.Layout.LegendMargin.isEmpty()) << c.what;
        EXPECT_EQ(box.center().x() > plot.center().x(), c.right) << c.what;
        EXPECT_EQ(box.center().y() > plot.center().y(), c.bottom) << c.what;
        EXPECT_TRUE(plot.contains(box)) << c.what;
        // The box must also leave every curve uncovered, not just lie within the plot.
        EXPECT_FALSE(CoversCurve(scene, box)) << c.what;
    }
}

// Curves through all four corners leave the legend a margin of its own.
TEST_F(LegendPlacementTest, NoFreeCornerKeepsAMarginRightOfThePlot) {
    SetCurves({{{0, 0}, {10, 10}}, {{10, 0}, {0, 10}}});
    const TPlotScene scene = Place({120, 60});
    ASSERT_TRUE(scene.LegendBox);
    const QRect& box = *scene.LegendBox;
    EXPECT_FALSE(scene.Layout.LegendMargin.isEmpty());
    EXPECT_GT(box.left(), scene.Layout.Plot.right());
    EXPECT_TRUE(kPage.contains(box));
    EXPECT_FALSE(CoversCurve(scene, box));
}

TEST_F(LegendPlacementTest, AnchoredLegendStaysWholeOnThePage) {
    SetCurves({{{0, 0}, {1, 1}}});
    const TPlotLayout layout = Place({120, 60}).Layout;
    // An anchor near the bottom-right corner would push a 120 x 60 box past the page edge, so the
    // box is expected to be pulled back inside.
    const QRect moved = LegendAtAnchor(layout, {120, 60}, {0.98, 0.99});
    EXPECT_TRUE(kPage.contains(moved));
    const QRect kept = LegendAtAnchor(layout, {120, 60}, {0.25, 0.5});
    // The anchor is read back from the rounded pixel top-left, so it matches only to within a
    // hundredth.
    EXPECT_NEAR(AnchorOf(layout, kept.topLeft()).x(), 0.25, 0.01);
    EXPECT_NEAR(AnchorOf(layout, kept.topLeft()).y(), 0.5, 0.01);
}

}  // namespace
}  // namespace korvex::app
