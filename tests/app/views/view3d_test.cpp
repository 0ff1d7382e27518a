/*
 * Tests for the 3D view's helpers and window: the stepping that moves a deformation factor to the
 * next round value up or down, the camera drag that turns mouse motion into zoom or rotation, and
 * the 3D form, whose deformed-shape controls and group switches rebuild the scene. The form tests
 * use a fixture wall with a deflection curve, and that curve is filled in SetUp before the form is
 * given the graphs.
 */
#include "views/camera_drag.h"
#include "views/deformed_shape_form.h"
#include "views/factor_step.h"
#include "views/view3d_form.h"
#include "graphics/graph_set.h"
#include "view_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

namespace korvex::app {
namespace {

// Each step moves within the value's decade: down from 0.9 gives 0.8 and down from 0.1 gives 0.09,
// while up from 9 crosses into the next decade at 10. A zero or negative factor gives 1, whichever
// way it steps.
TEST(FactorStep, StepsToTheNextRoundValue) {
    EXPECT_DOUBLE_EQ(static_cast<double>(NextRoundFactor(1, false)), 0.9);
    EXPECT_NEAR(static_cast<double>(NextRoundFactor(0.9L, false)), 0.8, 1e-15);
    EXPECT_DOUBLE_EQ(static_cast<double>(NextRoundFactor(9, true)), 10);
    EXPECT_DOUBLE_EQ(static_cast<double>(NextRoundFactor(10, true)), 20);
    EXPECT_NEAR(static_cast<double>(NextRoundFactor(0.5L, true)), 0.6, 1e-15);
    EXPECT_NEAR(static_cast<double>(NextRoundFactor(0.1L, true)), 0.2, 1e-15);
    EXPECT_NEAR(static_cast<double>(NextRoundFactor(0.1L, false)), 0.09, 1e-15);
    EXPECT_DOUBLE_EQ(static_cast<double>(NextRoundFactor(0, true)), 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(NextRoundFactor(-3, false)), 1);
}

// Dragging from the top row to the bottom row of a 300-pixel-high surface takes the zoom from 2 to
// 0.
TEST(CameraDrag, ZoomingDownTheFullHeightGivesZero) {
    TCamera camera;
    camera.zoom = 2;
    const TCameraDrag drag(TMouseMode::Zooming, {10, 0}, camera);
    EXPECT_DOUBLE_EQ(drag.Moved({10, 300}, false, {400, 300}).zoom, 0);
}

// A drag over the full 400-pixel width turns a3 by 90, and a drag over half the 300-pixel height
// turns a1 by 45. With the flag set, a1 stays at 0.
TEST(CameraDrag, RotatingTurnsAboutXAndTheVertical) {
    const TCameraDrag drag(TMouseMode::Rotating, {0, 0}, TCamera{});
    const TCamera turned = drag.Moved({400, 150}, false, {400, 300});
    EXPECT_DOUBLE_EQ(turned.a1, 45);
    EXPECT_DOUBLE_EQ(turned.a3, 90);
    EXPECT_DOUBLE_EQ(drag.Moved({400, 150}, true, {400, 300}).a1, 0);
}

class View3DTest : public ViewFixture {
protected:
    void SetUp() override {
        project->Units = UnitSystem::SI;
        tables.SetUnits(UnitSystem::SI);
        project->Increments = 10;
        project->IncrementLength = 1;
        project->FreeHeight = 4;
        graphs.Deflection.SetCurveCount(kMainCurves, 1);
        graphs.Deflection.SetPointCount(kMainCurves, 12);
        // Twelve points give deflections from 0.1 down to -0.01 at depths 0 to 11. They reach past
        // the 11 nodes of the 10-increment wall.
        for (int j = 0; j < 12; ++j) graphs.Deflection.Point(kMainCurves, 0, j) = {0.01L * (10 - j), 1.0L * j};
    }

    TGraphSet graphs;
};

TEST_F(View3DTest, ControlsDriveTheDeformedWall) {
    T3DForm view(*project, graphs);
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.Activate();
    ASSERT_TRUE(view.HasDeflections());
    view.DeformedShapeClick();
    TDeformedShapeForm& controls = *view.DeformedShapeForm();
    // The factor cannot be edited while the deformed shape is off.
    EXPECT_FALSE(controls.FactorEdit()->isEnabled());
    controls.ShowDeformed()->click();
    EXPECT_TRUE(view.Deformed().showDeformed);
    EXPECT_TRUE(controls.FactorEdit()->isEnabled());
    // Largest x of the first wall solid. It grows with the factor because the top of the wall
    // deflects towards positive x.
    auto tipX = [&] {
        const auto wall = view.Scene().SolidsOf(TSceneGroup::Wall);
        float x = 0;
        for (const TFace& face : wall.front()->faces)
            for (const QVector3D& p : face) x = std::max(x, p.x());
        return x;
    };
    const float atOne = tipX();
    controls.UpButton()->click();
    EXPECT_EQ(controls.FactorEdit()->text(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(view.Deformed().factor, 2);
    EXPECT_GT(tipX(), atOne);
    controls.FactorEdit()->setText(QString());
    EXPECT_DOUBLE_EQ(view.Deformed().factor, 2);  // clearing the box keeps the factor
    controls.FactorEdit()->setText(QStringLiteral("0"));
    EXPECT_NEAR(tipX(), view.Dimensions().thickness / 2, 1e-5);  // a factor of 0 straightens the wall
}

TEST_F(View3DTest, SwitchingAGroupKeepsTheCamera) {
    T3DForm view(*project, graphs);
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.Activate();
    view.ZoomIn();
    view.SetShown(TSceneGroup::LateralSprings, false);
    view.SetShown(TSceneGroup::LateralSprings, true);
    // One ZoomIn from the starting zoom of 1 gives 1.4142, and hiding and showing a group leaves
    // that value alone.
    EXPECT_DOUBLE_EQ(view.Camera().zoom, 1.4142);
    view.RestartView();
    EXPECT_DOUBLE_EQ(view.Camera().zoom, 1);
}

}  // namespace
}  // namespace korvex::app
