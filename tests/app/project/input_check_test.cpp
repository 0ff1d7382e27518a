/*
 * Tests CheckInput, which returns either a warning text or nothing. The fixture first builds a
 * project that passes, with 40 increments of length 3, one wall section over nodes 0 to 40 and
 * soil down to 12, and each test then breaks one rule.
 */
#include "project/input_check.h"
#include "project_fixture.h"

namespace korvex::app {
namespace {

class InputCheck : public ProjectFixture {
protected:
    InputCheck() {
        project->Increments = 40;
        project->IncrementLength = 3;
        SetRow(tables.Sections(), 0, {0, 40, 1, 1e9});
        tables.SoilLayers().Cell(TSoilLayerColumn::Bottom, 0).SetFloat(12);
    }
    // Maps a passing check to "<passes>" so that passes and warnings can be compared as text.
    QString Warning() { return CheckInput(*project).value_or("<passes>"); }
};

TEST_F(InputCheck, WallStiffnessWithinTheNodes) {
    EXPECT_EQ(Warning(), "<passes>");
    SetRow(tables.Sections(), 0, {0, 41, 1, 1e9});
    EXPECT_EQ(Warning(), "End Node, 41 in row 1 of Wall Stiffness definition\ris greater than number of nodes "
                         "defined, 40.\rPlease check on Wall Properties Windows and Wall Stiffness Table");
    // With both nodes out of range, the initial node is the one reported.
    SetRow(tables.Sections(), 0, {42, 41, 1, 1e9});
    EXPECT_TRUE(Warning().startsWith("Initial Node, 42 in row 1 "));
}

TEST_F(InputCheck, BackfillSlopeAgainstFrictionAngle) {
    TGridTable& layers = tables.SoilLayers();
    layers.Cell(TSoilLayerColumn::Type, 0).SetInteger(4);
    layers.Cell(TSoilLayerColumn::Parameters, 0).AsTable()->Cell(TSandColumn::Friction, 0).SetFloat(30);
    // A slope equal to the friction angle, 30 against 30, passes, while 29.5 fails.
    project->BackfillSlope = 30;
    EXPECT_EQ(Warning(), "<passes>");
    layers.Cell(TSoilLayerColumn::Parameters, 0).AsTable()->Cell(TSandColumn::Friction, 0).SetFloat(29.5L);
    EXPECT_EQ(Warning(), "Slope of the Backfill: 30 deg.\ris greater than friction angle, 29.5 deg.,\rin layer 1\r"
                         "Please check on Wall Configuration and Soil Layers Windows");
    // For soil type 5 the same check uses a message without degree units and with a different
    // hint.
    layers.Cell(TSoilLayerColumn::Type, 0).SetInteger(5);
    layers.Cell(TSoilLayerColumn::Parameters, 0).AsTable()->Cell(TSiltColumn::Friction, 0).SetFloat(29.5L);
    EXPECT_EQ(Warning(), "Slope of the Backfill: 30\ris greater than friction angle, 29.5,\rin layer 1\r"
                         "Please check Soil Layers");
    project->BackfillSlope = 0;
    EXPECT_EQ(Warning(), "<passes>");
}

TEST_F(InputCheck, SoilLayersReachTheBottomOfTheWall) {
    // The wall reaches 40 increments of 3, that is 120 in or 10 ft, so layering that ends at 9.5
    // ft is too shallow.
    tables.SoilLayers().Cell(TSoilLayerColumn::Bottom, 0).SetFloat(9.5L);
    EXPECT_EQ(Warning(), "Depth of Bottom of Soil Layering: 9.5 ft\rshould extend at least below Depth of Wall: "
                         "10 ft\rPlease check Soil Layer Data and/or Wall Properties Windows");
    // Setting Units directly changes only the unit word in the message, not the stored values.
    project->Units = UnitSystem::SI;
    EXPECT_TRUE(Warning().contains(" m\rshould extend"));
    // Without p-y generation the earth pressure is the user's, as switching
    // generation off makes it.
    project->GeneratePY = 0;
    project->EarthPressure = korvex::shared::EarthPressureMode::UserSpecified;
    // With user-specified earth pressure, the too-shallow layering no longer raises a warning.
    EXPECT_EQ(Warning(), "<passes>");
}

}  // namespace
}  // namespace korvex::app
