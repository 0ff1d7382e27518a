// The input tables of the report: the tables of the options in use and no
// others, values in the units the data windows show (ft and lbs/ft^3 where
// the project keeps in and lbs/in^3), and each stage's own data.
#include "analysed_run.h"
#include "report/input_tables.h"

#include <gtest/gtest.h>
#include <optional>

namespace korvex::app {
namespace {

const TReportTable* Find(const std::vector<TReportTable>& tables, const QString& caption) {
    for (const TReportTable& table : tables)
        if (table.Caption == caption) return &table;
    return nullptr;
}

// The value beside a quantity of a two-column table.
std::optional<QString> ValueOf(const TReportTable& table, const QString& quantity) {
    for (const QStringList& row : table.Rows)
        if (row.value(0) == quantity) return row.value(1);
    return std::nullopt;
}

struct TExpectedTables {
    const char* example;
    QStringList present;
    QStringList absent;
};

TEST(InputTablesTest, ShowTheTablesOfTheOptionsInUse) {
    const TExpectedTables cases[] = {
        {"anchored_soldier_pile_si",
         {"Distributed Loads", "Tieback (ground anchor) Table", "Concentrated Loads on Wall",
          "Lateral Spring and Rotation Spring", "Sets of Ext. p-y Curves", "Nonlinear Moment vs EI Curves",
          "Moment and EI data, Nodes 0 to 60"},
         {"Soil Layers", "Surcharge Loads", "p-y Modification Factors", "Specify Deflection and Slope on Wall"}},
        {"anchored_layered_user_curves_si",
         {"Soil Layers", "Soil Layers: Sand", "Soil Layers: Soft Clay", "Surcharge Loads", "Sets of Ext. p-y Curves"},
         {"Distributed Loads", "Concentrated Loads on Wall"}},
        {"cantilever_short_long_term_english",
         {"Distributed Loads", "Distributed Load (Long-Term)"},
         {"Soil Layers", "Tieback (ground anchor) Table"}},
    };
    for (const TExpectedTables& expected : cases) {
        SCOPED_TRACE(expected.example);
        test::TAnalysedRun run(QLatin1String(expected.example));
        const std::vector<TReportTable> tables = InputTables(run.Project());
        for (const QString& caption : expected.present) EXPECT_TRUE(Find(tables, caption)) << caption.toStdString();
        for (const QString& caption : expected.absent) EXPECT_FALSE(Find(tables, caption)) << caption.toStdString();
    }
}

// The file holds lengths in in and unit weights in lbs/in^3; the report
// shows them as the data windows do.
TEST(InputTablesTest, EnglishLengthsAndWeightsAreShownInTheWindowsUnits) {
    test::TAnalysedRun run(QStringLiteral("cantilever_sand_generated_english"));
    const std::vector<TReportTable> tables = InputTables(run.Project());
    const TReportTable* wall = Find(tables, QStringLiteral("Wall Properties"));
    ASSERT_TRUE(wall);
    EXPECT_EQ(ValueOf(*wall, QStringLiteral("Increment Length (in)")), QStringLiteral("6"));
    EXPECT_EQ(ValueOf(*wall, QStringLiteral("Wall Length (ft)")), QStringLiteral("36"));
    EXPECT_EQ(ValueOf(*wall, QStringLiteral("Free Height of Wall (ft)")), QStringLiteral("12"));
    const TReportTable* water = Find(tables, QStringLiteral("Wall Configuration and Water Tables"));
    ASSERT_TRUE(water);
    EXPECT_EQ(ValueOf(*water, QStringLiteral("Depth to the Water Table in Backfill Side, DWb (ft)")),
              QStringLiteral("83.333333"));
    const TReportTable* layers = Find(tables, QStringLiteral("Soil Layers"));
    ASSERT_TRUE(layers);
    ASSERT_EQ(layers->Rows.size(), 1u);
    EXPECT_EQ(layers->Rows[0], (QStringList{"1", "Sand", "0", "50"}));
    const TReportTable* sand = Find(tables, QStringLiteral("Soil Layers: Sand"));
    ASSERT_TRUE(sand);
    EXPECT_EQ(sand->Header[2], (QStringList{"Total Unit", "Weight, (lbs/ft^3)"}));
    EXPECT_EQ(sand->Rows[0].mid(0, 4), (QStringList{"1", "Top of Layer", "115", "32"}));
}

// A surcharge's magnitude is a force, a force per length or a force per
// area by its type; the report says which beside each value.
TEST(InputTablesTest, SurchargeMagnitudesCarryTheUnitOfTheirType) {
    test::TAnalysedRun run(QStringLiteral("anchored_layered_user_curves_si"));
    const std::vector<TReportTable> tables = InputTables(run.Project());
    const TReportTable* loads = Find(tables, QStringLiteral("Surcharge Loads"));
    ASSERT_TRUE(loads);
    ASSERT_EQ(loads->Rows.size(), 1u);
    EXPECT_EQ(loads->Rows[0].mid(0, 3), (QStringList{"Strip Load", "20", "kN/m^2"}));
    EXPECT_EQ(loads->Header[2], QStringList{"Unit"});
}

// Each stage shows its own excavation; the project's title comes back with
// the first stage.
TEST(InputTablesTest, EachStageShowsItsOwnData) {
    test::TAnalysedRun run(QStringLiteral("staged_excavation_layered_si"));
    TAnalysedProject& stages = run.Analysed();
    ASSERT_EQ(stages.ProblemCount(), 3);
    const QString heights[] = {"3", "5", "7"};
    for (int stage : {2, 0, 1}) {
        ASSERT_TRUE(stages.Show(stage).isEmpty());
        const std::vector<TReportTable> tables = InputTables(run.Project());
        const TReportTable* wall = Find(tables, QStringLiteral("Wall Properties"));
        ASSERT_TRUE(wall);
        EXPECT_EQ(ValueOf(*wall, QStringLiteral("Free Height of Wall (m)")), heights[stage]);
        EXPECT_EQ(stages.ProblemName(stage), QStringLiteral("Stage %1").arg(stage + 1));
    }
    const QString tiebacks = QStringLiteral("Tieback (ground anchor) Table");
    EXPECT_FALSE(Find(InputTables(run.Project()), tiebacks));
    ASSERT_TRUE(stages.Show(2).isEmpty());
    EXPECT_TRUE(Find(InputTables(run.Project()), tiebacks));
    ASSERT_TRUE(stages.Restore().isEmpty());
    EXPECT_EQ(run.Project().CurrentStage, 1);
    EXPECT_EQ(run.Project().Title, QStringLiteral("Staged excavation, sheet pile in sand and clay"));
}

}  // namespace
}  // namespace korvex::app
