/*
 * Exercises TGridTable, a column-based table whose cells are addressed as Cell(column, row). It
 * covers row counts kept in whole row groups, group insertion and deletion, per-group and typed
 * text entry with their error messages, unit switches that convert float cells, linked top and
 * bottom depth columns, and identifiers that stay unique. The SoilLayerTable fixture adds
 * sub-tables: a table column picks each row's parameter table from templates named by identifier,
 * chosen by the row's enum soil type. Those sub-tables must be renumbered, converted, marked
 * changed and recreated along with their owner. Column definitions are also round-tripped through
 * WriteColumns and ReadColumns.
 */
#include "framework/enum_column.h"
#include "framework/errors.h"
#include "framework/float_column.h"
#include "framework/grid_table.h"
#include "framework/int_column.h"
#include "framework/string_column.h"
#include "framework/table_column.h"
#include "framework/table_registry.h"
#include "framework/unit_tokens.h"

#include <gtest/gtest.h>

namespace korvex::app {
namespace {

// Enters text the way a user would and returns the message of the EAssignError it raises, or the
// marker <accepted> when the table takes the value, so each test compares one string per entry.
QString AssignMessage(TGridTable& table, int column, int row, const QString& text) {
    try {
        table.EnterText(column, row, text);
    } catch (const EAssignError& e) {
        return e.Message();
    }
    return QStringLiteral("<accepted>");
}

// A soil-layer table: soil type, depth, and a parameter table chosen by the
// soil type from one of two templates.
class SoilLayerTable : public ::testing::Test {
protected:
    // The templates get identifiers 18 and 17 here because the table column's list {18, 18, 18,
    // 17} names them that way: setting the enum to 4 selects the fourth entry, 17, the sand
    // template. Each template has two rows, which the sub-tables copy.
    SoilLayerTable() {
        clay.SetCaption("Clay");
        clay.SetMinRows(2);
        clay.SetRowCount(2);
        clay.Add<TFloatColumn>({"Unit weight"}, "F/L2^3");
        clay.SetIdentifier(18);
        sand.SetCaption("Sand");
        sand.SetMinRows(2);
        sand.SetRowCount(2);
        sand.Add<TFloatColumn>({"Unit weight"}, "F/L2^3");
        sand.Add<TFloatColumn>({"Friction angle"});
        sand.SetIdentifier(17);
        layers.Add<TEnumColumn>({"Soil", "Type"}, QStringList{"Soft Clay", "Stiff Clay", "Stiff Clay 2", "Sand"});
        layers.Add<TFloatColumn>({"Depth"}, "L2");
        parameters = layers.Add<TTableColumn>({"Edit Soil", "Parameters"}, QList<int>{18, 18, 18, 17});
    }

    // All three tables live for the whole test, so the templates named 18 and 17 exist whenever a
    // row's sub-table is created.
    TGridTable clay, sand, layers;
    TTableColumn* parameters = nullptr;
};

TEST_F(SoilLayerTable, ChangingTheSoilTypeReplacesTheParameterTable) {
    layers.SetRowCount(2);
    // Column 2 is the table column; a fresh row's sub-table starts as a copy of the clay template.
    TGridTable* before = layers.Cell(2, 1).AsTable();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->Caption(), "Clay");
    // Marks the clay copy so the checks below can show that the replacement does not inherit its
    // values.
    before->Cell(0, 0).SetFloat(99);
    // Setting row 1's soil type to the fourth entry, template 17, swaps the sub-table for a fresh
    // sand copy with two columns, two rows and zeroed cells.
    layers.Cell(0, 1).SetInteger(4);
    TGridTable* after = layers.Cell(2, 1).AsTable();
    EXPECT_EQ(after->Caption(), "Sand");
    EXPECT_EQ(after->ColumnCount(), 2);
    EXPECT_EQ(after->RowCount(), 2);
    EXPECT_EQ(after->Cell(0, 0).AsFloat(), 0);
    // Sub-tables are numbered from 1 by row, so row 1 gives 2, which also appears in the cell text
    // and in the window title after the caption and two blanks.
    EXPECT_EQ(after->Number(), 2);
    EXPECT_EQ(layers.Cell(2, 1).AsText(), "2: Sand");
    EXPECT_EQ(after->WindowTitle(), "Sand  2");
    EXPECT_EQ(layers.WindowTitle(), " ");  // no caption, top level: caption and one blank
}

TEST_F(SoilLayerTable, ParameterRowsCarryTheirTemplatesRowCaptions) {
    // Captions set on the template before the row exists are copied into the sub-table's row
    // labels.
    sand.SetRowCaptions({"Top of Layer", "Bottom of Layer"});
    layers.SetRowCount(1);
    layers.Cell(0, 0).SetInteger(4);
    const TGridTable* parameters = layers.Cell(2, 0).AsTable();
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->RowLabel(0), "Top of Layer");
    EXPECT_EQ(parameters->RowLabel(1), "Bottom of Layer");
    // With two rows per group, row 5 falls in the third group (rows 4 and 5); the layer table has
    // no row captions, so the label is that group number, 3.
    layers.SetRowGroup(2);
    layers.SetRowCount(6);
    EXPECT_EQ(layers.RowLabel(5), "3") << "without captions a row shows its group's number";
}

TEST_F(SoilLayerTable, SubTablesFollowRowsUnitsAndChanges) {
    layers.SetRowCount(3);
    // With one row per group, deleting group 0 leaves two rows, and the remaining sub-tables are
    // renumbered 1 and 2 to match.
    layers.DeleteGroup(0);
    EXPECT_EQ(layers.Cell(2, 0).AsTable()->Number(), 1);
    EXPECT_EQ(layers.Cell(2, 1).AsTable()->Number(), 2);
    TGridTable* sub = layers.Cell(2, 0).AsTable();
    sub->Cell(0, 0).SetFloat(120);
    // Switching the owner from English to SI converts the sub-tables too, so the F/L2^3 cell
    // becomes 120 times the factor ConversionFactor gives.
    layers.SetUnits(UnitSystem::SI);
    EXPECT_EQ(sub->Units(), UnitSystem::SI);
    EXPECT_NEAR(sub->Cell(0, 0).AsFloat(), 120 * ConversionFactor(UnitSystem::English, UnitSystem::SI, "F/L2^3"),
                1e-12L);
    // A unit switch alone is not a change, but text entered in a sub-table marks its owner
    // changed, and clearing the owner clears the sub-table as well.
    EXPECT_FALSE(layers.IsChanged());
    sub->EnterText(0, 0, "5");
    EXPECT_TRUE(layers.IsChanged());
    layers.SetChanged(false);
    EXPECT_FALSE(sub->IsChanged());
    layers.AppendGroup();
    EXPECT_EQ(layers.Cell(2, 2).AsTable()->Units(), UnitSystem::SI);  // a new sub-table takes its owner's system
}

TEST_F(SoilLayerTable, ColumnDescriptionReadsBackTheSameDefinitions) {
    // The integer column takes default 0 and bounds 0 to 2147483600; the string column's 2.5 is
    // read back as its WidthInches.
    layers.Add<TIntColumn>({"Node"}, 0, 0, 2147483600);
    layers.Add<TStringColumn>({"Note"}, "none", 2.5L);
    layers.Column(1)->SetVisible(false);
    layers.Column(3)->SetPerGroup(true);
    // The description carries captions, visibility, per-group flags, units, template identifiers,
    // bounds and widths; reading it back must let the copy write identical bytes.
    const QByteArray description = layers.WriteColumns();

    TGridTable copy;
    copy.ReadColumns(description);
    EXPECT_EQ(copy.WriteColumns(), description);
    ASSERT_EQ(copy.ColumnCount(), 5);
    EXPECT_EQ(copy.Column(0)->Captions(), (QStringList{"Soil", "Type"}));
    EXPECT_FALSE(copy.Column(1)->Visible());
    EXPECT_TRUE(copy.Column(3)->PerGroup());
    EXPECT_EQ(static_cast<TFloatColumn*>(copy.Column(1))->Units(), "L2");
    EXPECT_EQ(static_cast<TTableColumn*>(copy.Column(2))->Templates(), (QList<int>{18, 18, 18, 17}));
    EXPECT_EQ(static_cast<TIntColumn*>(copy.Column(3))->Maximum(), 2147483600);
    EXPECT_EQ(static_cast<TStringColumn*>(copy.Column(4))->WidthInches(), 2.5L);
    EXPECT_EQ(copy.Cell(2, 0).AsTable()->Caption(), "Clay");
}

TEST(GridTable, RowCountsAndGroups) {
    TGridTable table;
    table.SetMinRows(2);
    // Rows may be set before any column exists; columns added later take the current row count and
    // their defaults, such as 7 in column B.
    table.SetRowCount(table.MinRows());
    table.Add<TFloatColumn>({"A"});
    table.Add<TIntColumn>({"B"}, 7);
    EXPECT_EQ(table.Column(0)->RowCount(), 2);
    EXPECT_EQ(table.Cell(1, 1).AsInteger(), 7);
    table.SetRowCount(0);
    EXPECT_EQ(table.Column(0)->RowCount(), 0);
    EXPECT_EQ(table.Column(1)->RowCount(), 0);
    table.SetRowCount(3);
    // A negative count is taken as zero.
    table.SetRowCount(-4);
    EXPECT_EQ(table.RowCount(), 0);

    // From here rows come in pairs, and group operations act on the whole pair that holds the
    // given row.
    table.SetRowGroup(2);
    table.SetRowCount(5);  // rounded up to whole groups
    EXPECT_EQ(table.RowCount(), 6);
    for (int r = 0; r < 6; ++r) table.Cell(1, r).SetInteger(r);
    // Row 5 lies in the last pair (rows 4 and 5), so both go, and rows 0 to 3 keep their values 0
    // to 3.
    table.DeleteGroup(5);
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(table.Cell(1, 3).AsInteger(), 3);
    // Inserting at row 3 puts a new pair at the start of its group, rows 2 and 3, filled with the
    // default 7; the old values 2 and 3 move down to rows 4 and 5.
    table.InsertGroup(3);
    EXPECT_EQ(table.Cell(1, 1).AsInteger(), 1);
    EXPECT_EQ(table.Cell(1, 2).AsInteger(), 7);
    EXPECT_EQ(table.Cell(1, 4).AsInteger(), 2);
}

TEST(GridTable, PerGroupValueSetsTheWholeGroup) {
    TGridTable table;
    table.SetRowGroup(3);
    auto* note = table.Add<TStringColumn>({"Note"});
    note->SetPerGroup(true);
    table.SetRowCount(6);
    // With three rows per group, the entry at row 4 fills rows 3, 4 and 5 and leaves row 2, in the
    // first group, empty.
    table.EnterText(0, 4, "x");
    EXPECT_EQ(QStringList({note->GetText(2), note->GetText(3), note->GetText(4), note->GetText(5)}),
              (QStringList{"", "x", "x", "x"}));
}

TEST(GridTable, TypedEntryMessages) {
    TGridTable table;
    table.Add<TIntColumn>({"From"}, 0, 0, 2147483600);
    table.Add<TEnumColumn>({"Case"}, QStringList{"a", "b"});
    table.Add<TFloatColumn>({"EI"}, "F-L^2");
    EXPECT_EQ(AssignMessage(table, 0, 0, "2147483601"), "Entry must be between 0 and 2147483600.");
    EXPECT_EQ(AssignMessage(table, 0, 0, "-2.5"), "Entry must be an integer.");
    // Integer entries are evaluated as expressions, so 2*3 stores 6; -2.5 evaluates but is
    // rejected as non-integral, and 2147483601 lies above the maximum.
    EXPECT_EQ(AssignMessage(table, 0, 0, "2*3"), "<accepted>");
    EXPECT_EQ(table.Cell(0, 0).AsInteger(), 6);
    // The enum column words its rejection of a non-integral value differently from the integer
    // column.
    EXPECT_EQ(AssignMessage(table, 1, 0, "1.5"), "Value must be an integer.");
    EXPECT_EQ(AssignMessage(table, 2, 0, "x"), "Entry could not be evaluated:\rinvalid character(s) in expression");
    EXPECT_EQ(AssignMessage(table, 2, 0, "1/8"), "<accepted>");
    EXPECT_EQ(table.Cell(2, 0).AsText(), "0.125");
    // Typed accessors throw EInvalidCast when the column is of another kind, even when reading an
    // integer from a float column.
    EXPECT_THROW(table.Cell(2, 0).AsInteger(), EInvalidCast);
    EXPECT_THROW(table.Cell(0, 0).AsFloat(), EInvalidCast);
    EXPECT_THROW(table.Cell(0, 0).AsTable(), EInvalidCast);
}

TEST(GridTable, UnitSwitchConvertsReportsAndRelabels) {
    TGridTable table;
    table.Add<TFloatColumn>({"Flexural", "Stiffness"}, "F-L^2");
    table.Add<TFloatColumn>({"Angle"}, "DEG.");
    table.Cell(0, 0).SetFloat(1000);
    table.Cell(1, 0).SetFloat(30);
    QList<std::pair<int, int>> changed;
    // Records every cell that signals a change, to show which cells the unit switch touches.
    QObject::connect(&table, &TGridTable::cellChanged, [&](int c, int r) { changed << std::pair{c, r}; });
    EXPECT_EQ(table.Column(0)->CaptionLine(1), "Stiffness (lbs-in^2)  ");
    table.SetUnits(UnitSystem::SI);
    EXPECT_NEAR(table.Cell(0, 0).AsFloat(), 1000 * ConversionFactor(UnitSystem::English, UnitSystem::SI, "F-L^2"),
                1e-15L);
    EXPECT_EQ(table.Cell(1, 0).AsFloat(), 30);
    // Only the stiffness cell is reported: the DEG. angle converts by 1 and stays at 30, so it is
    // neither changed nor signalled.
    EXPECT_EQ(changed, (QList<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(table.Column(0)->CaptionLine(1), "Stiffness (kN-m^2)  ");
    EXPECT_EQ(table.Column(0)->CaptionLine(0), "Flexural");
    // Switching to or from Other uses factor 1, so the value keeps its SI figure rather than
    // passing back through 1000.
    table.SetUnits(UnitSystem::Other);
    table.SetUnits(UnitSystem::SI);  // through other units nothing converts
    EXPECT_NEAR(table.Cell(0, 0).AsFloat(), 1000 * ConversionFactor(UnitSystem::English, UnitSystem::SI, "F-L^2"),
                1e-15L);
}

TEST(GridTable, TopDepthPairsStayContiguous) {
    TGridTable table;
    table.SetRowCount(0);
    // The true flag makes this a top column, tied to the bottom of the row above through the float
    // column that follows it.
    table.Add<TFloatColumn>({"Top"}, "L", 0, true);
    table.Add<TFloatColumn>({"Bottom"}, "L");
    table.SetRowCount(3);
    table.Cell(1, 0).SetFloat(10);  // bottom of row 0 sets top of row 1
    table.Cell(1, 1).SetFloat(20);
    table.Cell(0, 2).SetFloat(25);  // top of row 2 sets bottom of row 1
    // Both links hold: row 1's top follows row 0's bottom (10), and row 1's bottom follows row 2's
    // top (25), overwriting the 20 set before.
    EXPECT_EQ(table.Cell(0, 1).AsFloat(), 10);
    EXPECT_EQ(table.Cell(1, 1).AsFloat(), 25);
    table.Cell(1, 2).SetFloat(40);
    table.InsertGroup(1);  // the new row spans the gap between its neighbours
    // The new row 1 takes 10 as both top and bottom: the bottom of row 0 and the top of the moved
    // row 2, which still runs from 10 to 25.
    EXPECT_EQ(table.Cell(0, 1).AsFloat(), 10);
    EXPECT_EQ(table.Cell(1, 1).AsFloat(), 10);
    table.DeleteGroup(2);  // removing a middle row closes the gap
    // Deleting row 2 (10 to 25) moves the last row up to index 2; its top is reset to the bottom
    // above, 10, and its bottom stays 40.
    EXPECT_EQ(table.Cell(0, 2).AsFloat(), 10);
    EXPECT_EQ(table.Cell(1, 2).AsFloat(), 40);

    TGridTable broken;
    broken.Add<TFloatColumn>({"Top"}, "L", 0, true);
    broken.Add<TIntColumn>({"Not a bottom"});
    // The pairing is checked when rows are set, not when columns are added: a top column followed
    // by an integer column throws.
    EXPECT_THROW(broken.SetRowCount(3), EInvalidOperation);
}

TEST(GridTable, IdentifiersStayUnique) {
    TGridTable a, b;
    const int idA = a.Identifier();
    // Taking an identifier already in use swaps it, so b receives a's old identifier.
    a.SetIdentifier(b.Identifier());
    EXPECT_EQ(b.Identifier(), idA);
    // A negative identifier is refused, and the table ends up with some other value.
    a.SetIdentifier(-3);
    EXPECT_NE(a.Identifier(), -3);
    TGridTable c;
    EXPECT_NE(c.Identifier(), a.Identifier());
    EXPECT_NE(c.Identifier(), b.Identifier());
}

TEST(GridTable, VisibleColumnsAndHeaderRows) {
    TGridTable table;
    table.Add<TFloatColumn>({"A"});
    auto* hidden = table.Add<TFloatColumn>({"B", "two", "three"});
    auto* shown = table.Add<TFloatColumn>({"C", "two"});
    hidden->SetVisible(false);
    // Hidden columns are skipped in the visible count, lookup and index, so C is visible index 1.
    EXPECT_EQ(table.VisibleColumnCount(), 2);
    EXPECT_EQ(table.VisibleColumn(1), shown);
    EXPECT_EQ(table.VisibleIndexOf(shown), 1);
    // The header has as many rows as the longest caption among visible columns: C's two lines
    // count, hidden B's three do not.
    EXPECT_EQ(table.HeaderRowCount(), 2);
    // Visible index 2 is out of range and throws, as does a minimum of zero rows.
    EXPECT_THROW(table.VisibleColumn(2), EInvalidOperation);
    EXPECT_THROW(table.SetMinRows(0), EInvalidOperation);
}

}  // namespace
}  // namespace korvex::app
