/*
 * Builds the project's data-entry tables and the sub-table templates they open, and handles them
 * as one set. The constructor defines the templates before the tables, so the soil-parameter and
 * curve-point identifiers exist when the soil-layer and curve-set tables name them in their table
 * columns. It then resets every table to its starting state. PlainTables, ChartTables and
 * AllTables give the lists that the bulk steps walk: setting units, emptying, topping up and the
 * modified check. The project counts as modified through its own flag together with each table's
 * change mark.
 */
#include "project/project_tables.h"

#include "framework/enum_column.h"
#include "framework/float_column.h"
#include "framework/int_column.h"
#include "framework/table_column.h"

#include <limits>

namespace korvex::app {

namespace {

// Bounds for the integer columns; kIntMin appears only in the springs table's end-node column.
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
// The bound given to the start-node columns of wall stiffness and loads and to the restraint's
// nodal number, where the end-node columns get kIntMax.
constexpr int kNodeMax = 2147483600;
// Given as the row maximum of the long-term distributed-load table only; every other table passes
// a positive maximum.
constexpr int kNoLimit = 0;

// The identifiers of the sub-table templates, by which the table columns of
// the soil-layer and curve tables name them in the column description.
constexpr int kClayIdentifier = 18;
constexpr int kSandIdentifier = 17;
constexpr int kSiltIdentifier = 29;
constexpr int kStrongRockIdentifier = 30;
constexpr int kWeakRockIdentifier = 31;
// Named both by the p-y points template and as the single choice of the curve-set table's table
// column.
constexpr int kPyCurvePointsIdentifier = 38;
constexpr int kMomentCurvePointsIdentifier = 0;

// The enumeration captions carry trailing blanks that widen their columns.
const QString kConstantOrInterpolate = QStringLiteral("Constant or Interpolate?            ");
const QString kCase = QStringLiteral("Case                    ");

// Names of the explanatory pictures shown in the table windows.
const QString kEarthPressurePicture = QStringLiteral("EarthPressure");
// Shared by the soil templates through DescribeSoil and by both soil-layer tables through
// DefineSoilTable, so all of them show the same picture.
const QString kSoilLayersPicture = QStringLiteral("SoilLayers");

// Appended to the help of wall stiffness, loads and springs, so all three tables explain the
// interpolation choice in the same words.
const QString kNodeRangeInterpolation = QStringLiteral(
    "Linear interpolation (when selected) is performed from START node of previous line to END node of the "
    "following line.");

// The "\r" breaks lines in the help text, as in the other help texts here. It is given only to
// clay, sand and silt, the three templates that have an earth-coefficient column.
const QString kSoilHelp = QStringLiteral(
    "The user may optionally enter an earth pressure coefficient for generating \rlateral earth pressure that is "
    "equal to the vertical soil pressure multiplied \rby this user-specified coefficient. If the user does not "
    "intend to use this option, \rplease leave the optional earth pressure coefficient as zero and the program "
    "will \ruse the active earth pressure coefficient calculated internally.");

// The position of each item gives its code: the first is kConstantOverRange (1) and the second
// kInterpolateToNext (2). The loads and springs tables share this list, while wall stiffness
// spells out its own list in the same order.
const QStringList kInterpolationItems{QStringLiteral("Use Constant Values for all Nodes on this Line"),
                                      QStringLiteral("Linear Interpolate to End Node of Next Line")};

// Each list gives the heading lines of one column, and several soil templates share it.
const QStringList kUnitWeight{QStringLiteral("Total Unit"), QStringLiteral("Weight,")};
const QStringList kCohesion{QStringLiteral("Cohesive"), QStringLiteral("Strength,")};
const QStringList kFriction{QStringLiteral("Friction"), QStringLiteral("Angle, deg.")};
const QStringList kEarthCoefficient{QStringLiteral("Optional Earth"), QStringLiteral("Pressure Coefficient")};
const QStringList kCompressive{QStringLiteral("Uniaxial Compressive"), QStringLiteral("Strength,")};

// Sets the attributes every table needs and starts it at minRows rows, so a freshly described
// table already holds its minimum. The help text defaults to empty.
void Describe(TGridTable& table, int identifier, const QString& caption, int minRows, int maxRows,
              const QString& help = {}) {
    table.SetIdentifier(identifier);
    table.SetCaption(caption);
    table.SetMinRows(minRows);
    table.SetMaxRows(maxRows);
    table.SetComments(help);
    // Runs after the limits are set, so the starting row count is the minimum that was just given.
    table.SetRowCount(minRows);
}

// Row 1 of a soil's parameters holds the values at the top of the layer,
// row 2 those at its bottom.
void DescribeSoil(TGridTable& table, int identifier, const QString& caption, const QString& help = {}) {
    // Because the minimum and the maximum are both 2, a soil's parameter table always has exactly
    // two rows: top and bottom of the layer.
    Describe(table, identifier, caption, 2, 2, help);
    table.SetRowCaptions({QStringLiteral("Top of Layer"), QStringLiteral("Bottom of Layer")});
    table.SetHelpPicture(kSoilLayersPicture);
}

// Both distributed-load tables get identical columns through this, so their rows read the same way
// with TDistributedLoadColumn.
void AddDepthAndLoad(TGridTable& table) {
    table.Add<TFloatColumn>({"Depth measured from the top of the wall,"}, "L2");
    table.Add<TFloatColumn>({"Lateral distributed line load,"}, "F/L2");
    table.SetHelpPicture(kEarthPressurePicture);
}

}  // namespace

// The templates must come first, because the tables refer to them by identifier.
// ResetForNewProject then empties the tables that Describe has filled and tops them up again.
TProjectTables::TProjectTables() {
    DefineTemplates();
    DefineTables();
    ResetForNewProject();
}

// The column order of each template must follow its enum in table_columns.h, since
// soil_properties.cpp reads values by those indices. For example, clay runs unit weight 0,
// cohesion 1, E50 2, k(py) 3 and coefficient 4, as in TClayColumn.
void TProjectTables::DefineTemplates() {
    DescribeSoil(clayParameters_, kClayIdentifier, "Clay", kSoilHelp);
    clayParameters_.Add<TFloatColumn>(kUnitWeight, "F/L2^3");
    clayParameters_.Add<TFloatColumn>(kCohesion, "F/L2^2");
    clayParameters_.Add<TFloatColumn>({"E50"});
    clayParameters_.Add<TFloatColumn>({"k(py)"}, "F/L^3");
    clayParameters_.Add<TFloatColumn>(kEarthCoefficient);

    DescribeSoil(sandParameters_, kSandIdentifier, "Sand", kSoilHelp);
    sandParameters_.Add<TFloatColumn>(kUnitWeight, "F/L2^3");
    sandParameters_.Add<TFloatColumn>(kFriction);
    sandParameters_.Add<TFloatColumn>({"k(py)"}, "F/L^3");
    sandParameters_.Add<TFloatColumn>(kEarthCoefficient);

    DescribeSoil(siltParameters_, kSiltIdentifier, "Silt", kSoilHelp);
    // Silt puts friction second and cohesion third, matching TSiltColumn, unlike clay where
    // cohesion is second.
    siltParameters_.Add<TFloatColumn>({"Total Unit ", "Weight,"}, "F/L2^3");
    siltParameters_.Add<TFloatColumn>(kFriction);
    siltParameters_.Add<TFloatColumn>(kCohesion, "F/L2^2");
    siltParameters_.Add<TFloatColumn>({"E50"});
    siltParameters_.Add<TFloatColumn>({"K(py)"}, "F/L^3");
    siltParameters_.Add<TFloatColumn>(kEarthCoefficient);

    // Strong rock gets no help text, so its comments stay at the empty default.
    DescribeSoil(strongRockParameters_, kStrongRockIdentifier, "Strong Rock");
    strongRockParameters_.Add<TFloatColumn>(kUnitWeight, "F/L2^3");
    strongRockParameters_.Add<TFloatColumn>(kCompressive, "F/L^2");

    DescribeSoil(weakRockParameters_, kWeakRockIdentifier, "Weak Rock",
                 "* krm is a strain constant that seve to establish the overall stiffness of the curves");
    weakRockParameters_.Add<TFloatColumn>(kUnitWeight, "F/L2^3");
    weakRockParameters_.Add<TFloatColumn>(kCompressive, "F/L^2");
    weakRockParameters_.Add<TFloatColumn>({"krm *"});
    weakRockParameters_.Add<TFloatColumn>({"Elastic", "Modulus,"}, "F/L^2");
    weakRockParameters_.Add<TFloatColumn>({"RQD", "%"});

    // A p-y curve has from 2 to 17 points, and it starts at 2 rows through Describe.
    Describe(pyCurvePoints_, kPyCurvePointsIdentifier, "External p-y Curve", 2, 17,
             "* Use negative (-) values for deflections to the left (to backfill)\r     and positive (+) to the right "
             "(to excavation).\rLateral movement (y) should start from negative deflection\r     (towards backfill) "
             "and gradually increase to positive\r     deflection (towards excavation) for the range of the "
             "response.\rPositive soil resistance (p) should correspond to the negative\r     soil movement (-y) and "
             "negative soil resistance (-p) should\r     correspond to the positive soil movement (y).");
    pyCurvePoints_.SetHelpPicture(QStringLiteral("PYCurve"));
    pyCurvePoints_.Add<TFloatColumn>({"Lateral Deflection, y (*)"}, "L");
    pyCurvePoints_.Add<TFloatColumn>({"Soil Resistance, p"}, "F/L");
    // The moment-EI template below is given the same graphic settings.
    pyCurvePoints_.SetGraphic({true, false, 0, 1, 0, 0});
    // The points of a curve may be read from a text file or pasted.
    pyCurvePoints_.SetGetDataFromFile(true);

    // A moment-EI curve has from 1 to 100 points.
    Describe(momentCurvePoints_, kMomentCurvePointsIdentifier, "Moment and EI data", 1, 100);
    momentCurvePoints_.Add<TFloatColumn>({"Bending moment"}, "F-L");
    momentCurvePoints_.Add<TFloatColumn>({"Flexural rigidity"}, "F-L^2");
    momentCurvePoints_.SetGraphic({true, false, 0, 1, 0, 0});
    momentCurvePoints_.SetGetDataFromFile(true);
}

// Both soil-layer tables are shaped here. The k-th identifier in the table column belongs to the
// k-th soil type of the enum, so the three clay types all open the clay template. For example,
// "Sand", the fourth type, opens kSandIdentifier. Reordering either list breaks this pairing.
void TProjectTables::DefineSoilTable(TGridTable& table) {
    table.SetHelpPicture(kSoilLayersPicture);
    table.Add<TEnumColumn>({"Soil ", "Type"},
                           QStringList{"Soft Clay", "Stiff Clay with Free Water", "Stiff Clay w/o Free Water", "Sand",
                                       "Silt (c-phi soil)", "Strong Rock", "Weak Rock"});
    table.Add<TFloatColumn>({"Depth at Bottom", "of the Layer,"}, "L2");
    // The parameter template of each soil type, in the order of the types.
    table.Add<TTableColumn>({"Edit Soil", "Parameters"},
                            QList<int>{kClayIdentifier, kClayIdentifier, kClayIdentifier, kSandIdentifier,
                                       kSiltIdentifier, kStrongRockIdentifier, kWeakRockIdentifier});
}

// Each table's columns must follow its enum in table_columns.h. Wall stiffness puts From and To
// before the interpolation choice, as TSectionColumn does, while loads and springs put the choice
// first.
void TProjectTables::DefineTables() {
    Describe(sections_, 15, "Wall Stiffness", 1, 10,
             "The nodal number at the top of the wall is set to be 0.\rValues of Flexural Stiffness (EI) must be "
             "specified for all nodes of the wall.\r" + kNodeRangeInterpolation);
    sections_.SetHelpPicture(QStringLiteral("WallStiffness"));
    sections_.Add<TIntColumn>({"From Node No. (Start)"}, 0, 0, kNodeMax);
    sections_.Add<TIntColumn>({"To Node No. (End)"}, 1, 0, kIntMax);
    sections_.Add<TEnumColumn>({kConstantOrInterpolate},
                               QStringList{"Use Constant Value for all Nodes on this Line",
                                           "Linear Interpolate to End Node of Next Line"});
    sections_.Add<TFloatColumn>({"Flexural Stiffness (EI)"}, "F-L^2");

    Describe(restraints_, 0, "Specify Deflection and Slope on Wall", 1, 10);
    restraints_.SetHelpPicture(QStringLiteral("Restraints"));
    restraints_.Add<TEnumColumn>({kCase}, QStringList{"Specify Deflection", "Specify Slope"});
    restraints_.Add<TIntColumn>({"Nodal No."}, 0, 0, kNodeMax);
    restraints_.Add<TFloatColumn>({"Deflection"}, "L");
    restraints_.Add<TFloatColumn>({"Slope"});

    // Loads allow up to 20 rows and start with one.
    Describe(loads_, 123, "Concentrated Loads on Wall", 1, 20,
             "The concentrated loads are applied at nodal points only (including the specified START and END "
             "nodes).\r" + kNodeRangeInterpolation);
    loads_.SetHelpPicture(QStringLiteral("ConcentratedLoads"));
    loads_.Add<TEnumColumn>({kConstantOrInterpolate}, kInterpolationItems);
    loads_.Add<TIntColumn>({"From Node No.", "(Start)"}, 0, 0, kNodeMax);
    loads_.Add<TIntColumn>({"To Node No.", "(End)"}, 1, 0, kIntMax);
    loads_.Add<TFloatColumn>({"Lateral Load"}, "F");
    loads_.Add<TFloatColumn>({"Moment"}, "F-L");
    loads_.Add<TFloatColumn>({"Axial Load"}, "F");

    Describe(springs_, 4, "Lateral Spring and Rotation Spring", 1, 20,
             "The spring stiffnesses are applied at nodal points only (including the specified START and END "
             "nodes).\r" + kNodeRangeInterpolation);
    springs_.SetHelpPicture(QStringLiteral("Springs"));
    springs_.Add<TEnumColumn>({kConstantOrInterpolate}, kInterpolationItems);
    springs_.Add<TIntColumn>({"From Node No.", "(Start)"}, 0, 0, kIntMax);
    springs_.Add<TIntColumn>({"To Node No.", "(End)"}, 0, kIntMin, kIntMax);
    springs_.Add<TFloatColumn>({"Lateral Spring", "Stiffness"}, "F/L");
    springs_.Add<TFloatColumn>({"Rotational Spr.", "Stiff."}, "F-L/RAD.");

    Describe(tiebacks_, 77, "Tieback (ground anchor) Table", 1, 20);
    tiebacks_.SetHelpPicture(QStringLiteral("Tieback"));
    tiebacks_.Add<TFloatColumn>({"Depth from top", "of wall,"}, "L2");
    tiebacks_.Add<TFloatColumn>({"Cross sectional area", "of steel rod,"}, "L1^2");
    tiebacks_.Add<TFloatColumn>({"Elastic modulus", "of steel,"}, "F/L^2");
    tiebacks_.Add<TFloatColumn>({"Unbonded anchor", "length,"}, "L2");
    tiebacks_.Add<TFloatColumn>({"Angle from", "horizontal,"}, "DEG.");
    tiebacks_.Add<TFloatColumn>({"Anchor spacing", "in each row,"}, "L2");
    tiebacks_.Add<TFloatColumn>({"Prestressing Force"}, "F");

    // p-y modification factors need at least two rows and allow 30.
    Describe(pyModifiers_, 16, "p-y Modification Factors", 2, 30);
    pyModifiers_.Add<TFloatColumn>({"Depth"}, "L2");
    pyModifiers_.Add<TFloatColumn>({"p-Multiplier"}, "", 1);
    pyModifiers_.Add<TFloatColumn>({"y-Multiplier"}, "", 1);

    // Short-term distributed loads start with two rows, and the long-term table with one.
    Describe(distributedLoads_, 22, "Distributed Loads", 2, 100);
    AddDepthAndLoad(distributedLoads_);
    Describe(longTermDistributedLoads_, 104, "Distributed Load (Long-Term)", 1, kNoLimit);
    AddDepthAndLoad(longTermDistributedLoads_);

    // The magnitude's unit token is "SEE NOTES" because its unit depends on the load type, as the
    // help text and TSurchargeType describe.
    Describe(surcharges_, 23, "Surcharge Loads", 1, 20,
             "The unit for point load is lbs or kN \rThe unit for line load is lbs/in. or kN/m \rThe unit for strip "
             "load is lbs/in^2 or kN/m^2 \rFor strip load, Distance X goes from the wall to the middle of the strip "
             "width");
    surcharges_.SetHelpPicture(QStringLiteral("Surcharge"));
    surcharges_.Add<TEnumColumn>({"Load Types"}, QStringList{"Point Load", "Line Load", "Strip Load"});
    surcharges_.Add<TFloatColumn>({"Load Magnitude"}, "SEE NOTES");
    surcharges_.Add<TFloatColumn>({"Distance, X"}, "L1");
    surcharges_.Add<TFloatColumn>({"Width of Strip Load, W"}, "L1");

    // The short-term and long-term soil-layer tables are defined alike, each with up to 10 layers.
    Describe(soilLayers_, 19, "Soil Layers", 1, 10);
    DefineSoilTable(soilLayers_);
    Describe(longTermSoilLayers_, 44, "Soil Layers (Long-Term)", 1, 10);
    DefineSoilTable(longTermSoilLayers_);

    // The table column lists only the p-y points template, so every row opens its own p-y point
    // table. The table starts at two sets.
    Describe(pyCurveSets_, 37, "Sets of Ext. p-y Curves", 2, 30);
    pyCurveSets_.Add<TIntColumn>({"Node # "});
    pyCurveSets_.Add<TTableColumn>({"Curve Sets"}, QList<int>{kPyCurvePointsIdentifier});
    pyCurveSets_.Add<TFloatColumn>({"Multiplier for p-value"}, "", 1);
    pyCurveSets_.Add<TFloatColumn>({"Multiplier for y-value"}, "", 1);

    // Each row names a node range and opens its own moment-EI point table.
    Describe(momentCurves_, 36, "Nonlinear Moment vs EI Curves", 1, 20);
    momentCurves_.Add<TIntColumn>({"From Node No. (Start)"}, 0, 0, 1000);
    momentCurves_.Add<TIntColumn>({"To Node No. (End)"}, 0, 0, 1000);
    momentCurves_.Add<TTableColumn>({"Moment and EI data"}, QList<int>{kMomentCurvePointsIdentifier});
}

// Eleven tables, the ones TopUpToMinimum fills. The templates are in none of these lists, so
// setting units, emptying and the modified check never reach them.
QList<TGridTable*> TProjectTables::PlainTables() {
    return {&sections_, &restraints_, &loads_, &springs_, &tiebacks_, &pyModifiers_,
            &distributedLoads_, &longTermDistributedLoads_,  &surcharges_, &soilLayers_, &longTermSoilLayers_};
}

QList<TGridTable*> TProjectTables::ChartTables() { return {&pyCurveSets_, &momentCurves_}; }

// The plain tables come first, followed by the two chart-backed ones.
QList<TGridTable*> TProjectTables::AllTables() { return PlainTables() + ChartTables(); }

QList<TGridTable*> TProjectTables::Templates() {
    return {&clayParameters_,      &sandParameters_,     &siltParameters_, &strongRockParameters_,
            &weakRockParameters_, &pyCurvePoints_, &momentCurvePoints_};
}

// A new project also empties the chart-backed tables, so no curve of the
// previous project lingers in a new one.
void TProjectTables::ResetForNewProject() {
    // Emptying comes before topping up, so every plain table ends with exactly its minimum rows,
    // not with rows kept from the previous project.
    SetUnits(UnitSystem::English);
    Empty();
    TopUpToMinimum();
    // This comes last, so the rows that the reset itself adds do not count as a change of the new
    // project.
    SetModified(false);
}

void TProjectTables::SetUnits(UnitSystem system) {
    for (TGridTable* table : AllTables()) table->SetUnits(system);
}

void TProjectTables::Empty() {
    // This includes the chart-backed tables, which TopUpToMinimum leaves empty afterwards.
    for (TGridTable* table : AllTables()) table->SetRowCount(0);
}

// The chart-backed tables are left as they are: a default curve added to
// them would be written as one more curve of the project.
void TProjectTables::TopUpToMinimum() {
    // Tables only ever grow here. After Empty, loads go from 0 rows to 1, while a table already
    // holding 3 rows with a minimum of 1 keeps its 3.
    for (TGridTable* table : PlainTables())
        if (table->RowCount() < table->MinRows()) table->SetRowCount(table->MinRows());
}

bool TProjectTables::IsModified() {
    // The project's own flag is checked first; after that, any changed table is enough. The
    // templates are not consulted.
    if (modified_) return true;
    for (TGridTable* table : AllTables())
        if (table->IsChanged()) return true;
    return false;
}

void TProjectTables::SetModified(bool modified) {
    modified_ = modified;
    // Only clearing the flag touches the tables. SetModified(true) leaves their change marks as
    // they are.
    if (!modified)
        for (TGridTable* table : AllTables()) table->SetChanged(false);
}

}  // namespace korvex::app
