/*
 * Tests the project data and its tables: the values of a new project, conversion between unit
 * systems, the modified flag, and the table definitions held by the project and by the plain and
 * chart registries. Each test starts from the fixture's new project, and several compare numbers
 * through the formatters rather than as raw values. The table tests check each definition against
 * expected captions, identifiers, row limits and column counts. They also check that column
 * enumerations match their tables, that column descriptions survive a write and a read, and that a
 * soil layer's type picks its parameter table.
 */
#include "framework/number_text.h"
#include "framework/table_registry.h"
#include "project_fixture.h"

namespace korvex::app {
namespace {

using ProgramData = ProjectFixture;

TEST_F(ProgramData, NewProjectValues) {
    EXPECT_EQ(project->Title, "New Wall");
    EXPECT_EQ(project->FileName, "NewWall.rw5d");
    EXPECT_EQ(project->Units, UnitSystem::English);
    EXPECT_EQ(FormatDisplay(project->MaxDeflection), "100");
    // Display formatting shows the default tolerance in plain notation, not as 1E-5.
    EXPECT_EQ(FormatDisplay(project->Tolerance), "0.00001");
    EXPECT_EQ(project->EarthPressure, korvex::shared::EarthPressureMode::Triangular);
    EXPECT_EQ(project->GeneratePY, 1);
    // A new project starts with every option off and no user earth pressure.
    EXPECT_FALSE(project->UseExtPY || project->UseMEI || project->UsePYMod || project->UseLoads ||
                 project->UseSprings || project->UseTiebacks || project->UseSurcharge || project->UseRestraints ||
                 project->LongTerm || project->UserEarthPressure());
    TGridTable& walls = tables.Sections();
    ASSERT_EQ(walls.RowCount(), 1);
    EXPECT_EQ(walls.Cell(TSectionColumn::From, 0).AsInteger(), 0);
    EXPECT_EQ(walls.Cell(TSectionColumn::To, 0).AsInteger(), 1);
    EXPECT_EQ(walls.Cell(TSectionColumn::Interpolation, 0).AsInteger(), 1);
    EXPECT_EQ(walls.Cell(TSectionColumn::Stiffness, 0).AsFloat(), 0);
    // The p-y modifier table starts with two rows, matching its minimum of 2 checked below.
    EXPECT_EQ(tables.PyModifiers().RowCount(), 2);
    EXPECT_EQ(tables.PyModifiers().Cell(TPyModifierColumn::PMultiplier, 0).AsFloat(), 1);
    EXPECT_FALSE(project->IsModified());
}

TEST_F(ProgramData, SwitchToSIAndBack) {
    project->SetUnits(UnitSystem::SI);
    // 100 in times 0.0254 gives 2.54, and the tolerance 1e-5 becomes 2.54E-7.
    EXPECT_EQ(FormatDisplay(project->MaxDeflection), "2.54");
    EXPECT_EQ(FormatDisplay(project->Tolerance), "2.54E-7");
    project->SetUnits(UnitSystem::English);
    // The way back is not exact: the display shows 100.000054, and FormatReal8 gives 100.00005.
    EXPECT_EQ(FormatDisplay(project->MaxDeflection), "100.000054");
    EXPECT_EQ(FormatReal8(project->MaxDeflection), "100.00005");
}

TEST_F(ProgramData, OtherUnitsChangeNoValue) {
    SetRow(tables.Sections(), 0, {0, 10, 1, 5000});
    // Moving to Other and back to English converts nothing, so the values stay exactly as entered.
    project->SetUnits(UnitSystem::Other);
    project->SetUnits(UnitSystem::English);
    EXPECT_EQ(project->MaxDeflection, 100);
    EXPECT_EQ(tables.Sections().Cell(TSectionColumn::Stiffness, 0).AsFloat(), 5000);
    // A value outside the known systems is stored as Other.
    project->SetUnits(UnitSystem{7});
    EXPECT_EQ(project->Units, UnitSystem::Other);
}

TEST_F(ProgramData, SurchargeMagnitudesFollowTheirLoadType) {
    TGridTable& surcharges = tables.Surcharges();
    SetRow(surcharges, 0, {1, 1, 10, 0});
    SetRow(surcharges, 1, {2, 1, 10, 0});
    SetRow(surcharges, 2, {3, 1, 10, 0});
    project->SetUnits(UnitSystem::SI);
    // c is the factor applied to a magnitude of 1 for load type 1, and b is the length factor of
    // one inch.
    const long double c = 0.0044482224680606506L, b = 0.0254L;
    EXPECT_NEAR(surcharges.Cell(TSurchargeColumn::Magnitude, 0).AsFloat(), c, 1e-18L);
    // Load type 2 is a load per length, so a magnitude of 1 becomes c/b.
    EXPECT_NEAR(surcharges.Cell(TSurchargeColumn::Magnitude, 1).AsFloat(), c / b, 1e-15L);
    // Load type 3 is a load per area: c divided by b squared, 0.0044482 / 0.00064516, gives
    // 6.894758615.
    EXPECT_EQ(FormatGeneral(surcharges.Cell(TSurchargeColumn::Magnitude, 2).AsFloat(), 10, -4), "6.894758615");
    // The distance 10 becomes 254 through the factor 25.4.
    EXPECT_NEAR(surcharges.Cell(TSurchargeColumn::Distance, 0).AsFloat(), 10 * 25.4L, 1e-6L);  // distance in mm by its unit token
}

TEST_F(ProgramData, ModifiedFlagCoversTableEdits) {
    // An edit entered through the table marks the project modified, without any call on the
    // project itself.
    tables.Sections().EnterText(3, 0, "1e9");
    EXPECT_TRUE(project->IsModified());
    project->ClearModified();
    EXPECT_FALSE(project->IsModified());
    project->MarkModified();
    EXPECT_TRUE(project->IsModified());
}

// The expected definition of one table: its caption, identifier, row limits and column count.
struct TTableCase {
    const char* caption;
    int identifier;
    int minRows;
    int maxRows;
    int columns;
};

TEST_F(ProgramData, ProjectTablesAreDefinedOnce) {
    const TTableCase cases[] = {
        {"Wall Stiffness", 15, 1, 10, 4},
        {"Specify Deflection and Slope on Wall", 0, 1, 10, 4},
        {"Concentrated Loads on Wall", 123, 1, 20, 6},
        {"Lateral Spring and Rotation Spring", 4, 1, 20, 5},
        {"Tieback (ground anchor) Table", 77, 1, 20, 7},
        {"p-y Modification Factors", 16, 2, 30, 3},
        {"Distributed Loads", 22, 2, 100, 2},
        {"Distributed Load (Long-Term)", 104, 1, 0, 2},
        {"Surcharge Loads", 23, 1, 20, 4},
        {"Soil Layers", 19, 1, 10, 3},
        {"Soil Layers (Long-Term)", 44, 1, 10, 3},
        {"Sets of Ext. p-y Curves", 37, 2, 30, 4},
        {"Nonlinear Moment vs EI Curves", 36, 1, 20, 3},
    };
    const QList<TGridTable*> all = tables.AllTables();
    // AllTables gives the thirteen project tables in exactly the order listed above.
    ASSERT_EQ(all.size(), std::size(cases));
    for (int i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->Caption(), cases[i].caption);
        EXPECT_EQ(all[i]->Identifier(), cases[i].identifier) << cases[i].caption;
        EXPECT_EQ(all[i]->MinRows(), cases[i].minRows) << cases[i].caption;
        EXPECT_EQ(all[i]->MaxRows(), cases[i].maxRows) << cases[i].caption;
        EXPECT_EQ(all[i]->ColumnCount(), cases[i].columns) << cases[i].caption;
    }
    // Column captions carry the unit of the current system, along with trailing blanks.
    EXPECT_EQ(tables.Sections().Column(3)->CaptionLine(0), "Flexural Stiffness (EI) (lbs-in^2)  ");
    // A soil layer's parameter cell shows its type number and soil name as text.
    EXPECT_EQ(tables.SoilLayers().Cell(TSoilLayerColumn::Parameters, 0).AsText(), "1: Clay");
    EXPECT_EQ(TTableRegistry::Chart().FindIdentifier(38)->Caption(), "External p-y Curve");
}

// Every column enumeration counts the columns of its table, and the
// column it names holds what its name says.
TEST_F(ProgramData, ColumnEnumerationsNameTheColumnsOfTheirTables) {
    // The parameter tables of the soil types are looked up by identifier in the plain registry,
    // and the point tables of curves in the chart registry.
    TGridTable& clay = *TTableRegistry::Plain().FindIdentifier(18);
    TGridTable& sand = *TTableRegistry::Plain().FindIdentifier(17);
    TGridTable& silt = *TTableRegistry::Plain().FindIdentifier(29);
    TGridTable& strongRock = *TTableRegistry::Plain().FindIdentifier(30);
    TGridTable& weakRock = *TTableRegistry::Plain().FindIdentifier(31);
    TGridTable& pyPoints = *TTableRegistry::Chart().FindIdentifier(38);
    TGridTable& momentPoints = *TTableRegistry::Chart().FindIdentifier(0);
    const struct {
        TGridTable& table;
        int count;
        int column;
        const char* caption;
    } cases[] = {
        {tables.Sections(), TSectionColumn::Count, TSectionColumn::Stiffness, "Flexural Stiffness (EI)"},
        {tables.Restraints(), TRestraintColumn::Count, TRestraintColumn::Node, "Nodal No."},
        {tables.Loads(), TLoadColumn::Count, TLoadColumn::Axial, "Axial Load"},
        {tables.Springs(), TSpringColumn::Count, TSpringColumn::From, "From Node No."},
        {tables.Tiebacks(), TTiebackColumn::Count, TTiebackColumn::UnbondedLength, "Unbonded anchor"},
        {tables.PyModifiers(), TPyModifierColumn::Count, TPyModifierColumn::YMultiplier, "y-Multiplier"},
        {tables.DistributedLoads(), TDistributedLoadColumn::Count, TDistributedLoadColumn::Load, "Lateral distributed line load,"},
        {tables.LongTermDistributedLoads(), TDistributedLoadColumn::Count, TDistributedLoadColumn::Depth,
         "Depth measured from the top of the wall,"},
        {tables.Surcharges(), TSurchargeColumn::Count, TSurchargeColumn::Distance, "Distance, X"},
        {tables.SoilLayers(), TSoilLayerColumn::Count, TSoilLayerColumn::Bottom, "Depth at Bottom"},
        {tables.LongTermSoilLayers(), TSoilLayerColumn::Count, TSoilLayerColumn::Parameters, "Edit Soil"},
        {tables.PyCurveSets(), TPyCurveSetColumn::Count, TPyCurveSetColumn::PMultiplier, "Multiplier for p-value"},
        {tables.MomentCurves(), TMomentCurveColumn::Count, TMomentCurveColumn::To, "To Node No. (End)"},
        {pyPoints, TPyPointColumn::Count, TPyPointColumn::Resistance, "Soil Resistance, p"},
        {momentPoints, TMomentPointColumn::Count, TMomentPointColumn::Stiffness, "Flexural rigidity"},
        {clay, TClayColumn::Count, TClayColumn::Kpy, "k(py)"},
        {sand, TSandColumn::Count, TSandColumn::Friction, "Friction"},
        {silt, TSiltColumn::Count, TSiltColumn::Cohesion, "Cohesive"},
        {strongRock, TStrongRockColumn::Count, TStrongRockColumn::Compressive, "Uniaxial Compressive"},
        {weakRock, TWeakRockColumn::Count, TWeakRockColumn::Rqd, "RQD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.table.ColumnCount(), c.count) << c.table.Caption().toStdString();
        // Only the first caption line is compared, after trimming, so units and later lines do not
        // affect the check.
        EXPECT_EQ(c.table.Column(c.column)->Captions().first().trimmed(), c.caption) << c.table.Caption().toStdString();
    }
}

TEST_F(ProgramData, ColumnDescriptionsOfEveryTableReadBack) {
    // Each project table and each template must write the same column description again after
    // reading back its own.
    for (TGridTable* table : tables.AllTables() + tables.Templates()) {
        const QByteArray description = table->WriteColumns();
        table->ReadColumns(description);
        EXPECT_EQ(table->WriteColumns(), description) << table->Caption().toStdString();
    }
}

TEST_F(ProgramData, SoilTypeChoosesItsParameterTable) {
    TGridTable& layers = tables.SoilLayers();
    // Types 1 to 3 all use the clay table.
    const char* captions[] = {"Clay", "Clay", "Clay", "Sand", "Silt", "Strong Rock", "Weak Rock"};
    for (int type = 1; type <= 7; ++type) {
        layers.Cell(TSoilLayerColumn::Type, 0).SetInteger(type);
        EXPECT_EQ(layers.Cell(TSoilLayerColumn::Parameters, 0).AsTable()->Caption(), captions[type - 1]);
        // Whatever the type, the chosen parameter table starts with two rows.
        EXPECT_EQ(layers.Cell(TSoilLayerColumn::Parameters, 0).AsTable()->RowCount(), 2);
    }
}

}  // namespace
}  // namespace korvex::app
