/*
 * Drives a table-editing window through the Qt test helpers and checks it against the grid table
 * it edits. LoadTable builds a small table of two real columns and an integer column bounded by 0
 * and 100. OpenForm shows a window over that table and makes it the active window, so that key
 * clicks and focus reach it. It can also type into a cell's line-edit editor and press Return on
 * whatever widget has focus. Each test changes either the grid or the table and checks the other
 * side. Note that table cells are addressed column first, Cell(column, row), while the grid is
 * addressed row first.
 */
#include "framework/widgets/table_form.h"

#include "framework/enum_column.h"
#include "framework/float_column.h"
#include "framework/grid_table.h"
#include "framework/int_column.h"
#include "framework/pictures/sketch_widget.h"
#include "framework/table_column.h"
#include "message_catcher.h"
#include "qstring_printer.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace korvex::app;

namespace {

// A table of two real columns (depth and load) and an integer column.
struct LoadTable {
    // minRows is both the lower row limit and the starting row count. With maxRows of 0, the
    // row-button test still finds Add enabled at four rows.
    LoadTable(int minRows = 1, int maxRows = 0) {
        table.SetCaption("Loads");
        table.SetMinRows(minRows);
        table.SetMaxRows(maxRows);
        table.Add<TFloatColumn>({"Depth"});
        table.Add<TFloatColumn>({"Load", "value"});
        // Of the three numbers, 0 and 100 are the bounds named in the rejection message, and a
        // fresh cell reads "0".
        table.Add<TIntColumn>({"Node"}, 0, 0, 100);
        // Rows are created only once every column has been added.
        table.SetRowCount(minRows);
    }
    TGridTable table;
};

struct OpenForm {
    // The window must be active before keys are sent, because focusWidget and the key clicks act
    // on the active window. qWaitForWindowActive fails the test if activation never arrives.
    explicit OpenForm(TGridTable& table) : form(table) {
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    TTableGrid& Grid() { return form.Grid(); }
    // Buttons are looked up by object name, so renaming BtnAdd, BtnIns or BtnDel in the form makes
    // these lookups return null.
    QPushButton* Button(const char* name) { return form.findChild<QPushButton*>(name); }

    // Makes the cell current and types into its editor.
    void Type(int row, int column, const QString& text) {
        // Making the cell current is expected to open a line-edit editor. If it does not, the
        // ASSERT leaves only this helper, and the calling test fails on its later checks instead.
        Grid().setCurrentCell(row, column);
        auto* editor = qobject_cast<QLineEdit*>(Grid().Editor());
        ASSERT_NE(editor, nullptr);
        // Selecting everything first makes the typed text replace the cell's old value (such as
        // "0") instead of being appended to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    // Return goes to the focused widget, normally the open editor, so the form receives it as a
    // user's key press.
    void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    TTableForm form;
};

}  // namespace

// Header texts join a column's caption parts with a newline, and a one-part caption still gets the
// second line ("Depth\n"). Row headers count from 1. The value set in table column 1, row 2 shows
// in grid row 2, column 1.
TEST(TableForm, ShowsCaptionsRowNumbersAndValues) {
    LoadTable t(3);
    t.table.Cell(1, 2).SetFloat(2.5);
    OpenForm f(t.table);
    // The title is the caption followed by a space; the sub-table test shows a row number after
    // it.
    EXPECT_EQ(f.form.windowTitle(), "Loads ");
    ASSERT_EQ(f.Grid().columnCount(), 3);
    ASSERT_EQ(f.Grid().rowCount(), 3);
    EXPECT_EQ(f.Grid().horizontalHeaderItem(0)->text(), "Depth\n");
    EXPECT_EQ(f.Grid().horizontalHeaderItem(1)->text(), "Load\nvalue");
    EXPECT_EQ(f.Grid().verticalHeaderItem(2)->text(), "3");
    EXPECT_EQ(f.Grid().item(2, 1)->text(), "2.5");
}

// Typed text is an expression that is evaluated when the cell is left. "3*4" goes into the table
// as 12, and the grid then shows "12" instead of the expression.
TEST(TableForm, TypedExpressionIsEnteredWhenTheCellIsLeft) {
    LoadTable t(2);
    OpenForm f(t.table);
    f.Type(0, 1, "3*4");
    f.Enter();
    EXPECT_EQ(t.table.Cell(1, 0).AsFloat(), 12);
    EXPECT_EQ(f.Grid().item(0, 1)->text(), "12");
    // Enter moves down the same column, from row 0 to row 1.
    EXPECT_EQ(f.Grid().currentRow(), 1) << "Enter moves down the column";
    EXPECT_TRUE(t.table.IsChanged());
}

// Each rejected entry shows exactly one message. It keeps row 0 current, leaves the typed text in
// the grid, leaves the table value at "0", and refuses to close the window.
TEST(TableForm, RejectedEntryKeepsTheCellAndRefusesToClose) {
    const struct {
        int column;
        const char* typed;
        const char* message;
    } cases[] = {
        {0, "abc", "Entry could not be evaluated:\ninvalid character(s) in expression"},
        {2, "101", "Entry must be between 0 and 100."},
        {2, "2.5", "Entry must be an integer."},
    };
    // Each case builds its own table and window, so a window that refused to close in one case
    // does not carry into the next.
    for (const auto& c : cases) {
        LoadTable t(2);
        OpenForm f(t.table);
        f.Type(0, c.column, c.typed);
        // The catcher is created only after typing, so the messages it holds come from the attempt
        // to leave the cell.
        TMessageCatcher catcher;
        // Moving to row 1 triggers the check. The rejection keeps row 0 current.
        f.Grid().setCurrentCell(1, c.column);
        EXPECT_EQ(catcher.Messages(), QStringList{c.message}) << c.typed;
        EXPECT_EQ(f.Grid().currentRow(), 0);
        EXPECT_EQ(f.Grid().item(0, c.column)->text(), c.typed);
        EXPECT_EQ(t.table.Cell(c.column, 0).AsText(), "0");
        // close() returns false while an invalid entry is pending, and the window stays on screen.
        EXPECT_FALSE(f.form.close());
        EXPECT_TRUE(f.form.isVisible());
    }
}

// Passing through a cell without typing must not write the displayed text back. The value keeps
// all of 1.234567891234, and the table is not marked changed.
TEST(TableForm, MovingThroughACellKeepsItsFullValue) {
    LoadTable t(2);
    t.table.Cell(0, 0).SetFloat(1.234567891234L);
    OpenForm f(t.table);
    f.Grid().setCurrentCell(0, 0);
    f.Enter();
    EXPECT_EQ(t.table.Cell(0, 0).AsFloat(), 1.234567891234L);
    EXPECT_FALSE(t.table.IsChanged());
}

// Enter on the bottom row goes to row 0 of the next column. From the last column it wraps to
// column 0.
TEST(TableForm, EnterInTheLastCellMovesToTheFirstRowOfTheFirstColumn) {
    LoadTable t(3);
    OpenForm f(t.table);
    f.Grid().setCurrentCell(2, 1);
    f.Enter();
    EXPECT_EQ(f.Grid().currentRow(), 0);
    EXPECT_EQ(f.Grid().currentColumn(), 2);
    f.Grid().setCurrentCell(2, 2);
    f.Enter();
    EXPECT_EQ(f.Grid().currentRow(), 0);
    EXPECT_EQ(f.Grid().currentColumn(), 0);
}

// When min equals max the row buttons are hidden. At the maximum, Add and Insert are disabled; at
// the minimum, Delete is disabled. A maximum of 0 never disables Add.
TEST(TableForm, RowButtonsFollowTheRowLimits) {
    const struct {
        int minRows, maxRows, rows;
        bool visible, add, del;
    } cases[] = {
        {2, 2, 2, false, false, false},
        {1, 3, 3, true, false, true},
        {1, 0, 1, true, true, false},
        {1, 0, 4, true, true, true},
    };
    for (const auto& c : cases) {
        LoadTable t(c.minRows, c.maxRows);
        // This overrides the minRows row count that LoadTable set, so each case starts at its own
        // row count.
        t.table.SetRowCount(c.rows);
        OpenForm f(t.table);
        EXPECT_EQ(f.Button("BtnAdd")->isVisible(), c.visible) << c.minRows << " " << c.maxRows;
        EXPECT_EQ(f.Button("BtnAdd")->isEnabled(), c.add);
        EXPECT_EQ(f.Button("BtnIns")->isEnabled(), c.add);
        EXPECT_EQ(f.Button("BtnDel")->isEnabled(), c.del);
    }
}

// The table is held to 2 to 4 rows. Add appends a third row. Insert at row 1 pushes 20 down to row
// 2 and leaves a zero row in its place. Two deletes at row 0 remove 10 and then that zero row,
// which leaves 20 on top.
TEST(TableForm, AddInsertAndDeleteStayWithinTheLimits) {
    LoadTable t(2, 4);
    t.table.Cell(0, 0).SetFloat(10);
    t.table.Cell(0, 1).SetFloat(20);
    OpenForm f(t.table);
    f.Button("BtnAdd")->click();
    EXPECT_EQ(t.table.RowCount(), 3);
    EXPECT_EQ(f.Grid().rowCount(), 3);
    f.Grid().setCurrentCell(1, 0);
    f.Button("BtnIns")->click();
    EXPECT_EQ(t.table.RowCount(), 4);
    EXPECT_EQ(t.table.Cell(0, 2).AsFloat(), 20) << "the row moved down";
    EXPECT_EQ(t.table.Cell(0, 1).AsFloat(), 0) << "a new row was inserted before it";
    // The slots are called directly, going around the disabled buttons, so the row limit is
    // enforced inside the slots themselves.
    f.form.AddRowClick();
    f.form.InsertRowClick();
    EXPECT_EQ(t.table.RowCount(), 4) << "MaxRows reached";
    f.Grid().setCurrentCell(0, 0);
    f.Button("BtnDel")->click();
    f.Button("BtnDel")->click();
    // A third delete at two rows is refused, because MinRows is 2.
    f.form.DeleteRowClick();
    EXPECT_EQ(t.table.RowCount(), 2) << "MinRows reached";
    EXPECT_EQ(t.table.Cell(0, 0).AsFloat(), 20);
    EXPECT_TRUE(t.table.IsChanged());
}

// The table stores enumeration values counting from 1. Picking index 1 ("Clay") stores 2, and a
// stored 1 shows index 0 ("Sand").
TEST(TableForm, EnumerationIsChosenFromTheDropDown) {
    TGridTable table;
    table.Add<TEnumColumn>({"Type"}, QStringList{"Sand", "Clay"});
    table.Add<TFloatColumn>({"Depth"});
    OpenForm f(table);
    auto* combo = qobject_cast<QComboBox*>(f.Grid().cellWidget(0, 0));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "Sand");
    combo->setCurrentIndex(1);
    // The test emits activated itself, the signal a user's pick would send, after moving the
    // index.
    emit combo->activated(1);
    EXPECT_EQ(table.Cell(0, 0).AsInteger(), 2);
    table.Cell(0, 0).SetInteger(1);
    EXPECT_EQ(combo->currentIndex(), 0) << "a value set by code moves the selection";
}

// The sub-table cell is a button labelled with the row number and the sub-table's caption.
// Clicking it opens a window that TTableForm::Of can find, titled with the caption and the row
// number.
TEST(TableForm, SubTableButtonOpensTheSubTableWindow) {
    TGridTable parameters;
    parameters.SetCaption("Parameters");
    parameters.Add<TFloatColumn>({"Value"});
    TGridTable layers;
    layers.Add<TTableColumn>({"Soil"}, QList<int>{parameters.Identifier()});
    OpenForm f(layers);
    auto* button = qobject_cast<QPushButton*>(f.Grid().cellWidget(0, 0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "1: Parameters");
    button->click();
    TGridTable* sub = layers.Cell(0, 0).AsTable();
    ASSERT_NE(TTableForm::Of(*sub), nullptr);
    EXPECT_EQ(TTableForm::Of(*sub)->windowTitle(), "Parameters  1");
    // Removing the row takes its sub-table window with it. That happens only once pending events
    // have been processed, after which Of returns null.
    layers.SetRowCount(0);
    QApplication::processEvents();
    EXPECT_EQ(TTableForm::Of(*sub), nullptr);
}

// The table's help picture is drawn below the grid; a table without one, or
// naming a picture that does not exist, shows none.
TEST(TableForm, ShowsTheTablesHelpPictureBelowTheGrid) {
    // The three cases are a known picture, no picture, and an unknown name.
    for (const auto& [picture, shown] : {std::pair{"Tieback", true}, {"", false}, {"NoSuchPicture", false}}) {
        LoadTable t;
        t.table.SetHelpPicture(QString::fromLatin1(picture));
        TTableForm form(t.table);
        form.show();
        const auto* drawn = form.findChild<TSketchWidget*>();
        // The result is compared as a bool, so both a missing picture and an unexpected one fail
        // with the picture's name attached.
        ASSERT_EQ(drawn != nullptr, shown) << picture;
        if (!shown) continue;
        EXPECT_EQ(drawn->objectName(), picture);
        // The picture's top edge must lie below the grid's bottom edge.
        EXPECT_GT(drawn->geometry().top(), form.Grid().geometry().bottom());
    }
}

// The depth cell's only neighbour is a sub-table button, yet Enter must still evaluate "3*10" and
// store 30.
TEST(TableForm, EnterInAOneRowTableEntersTheCellWhoseNeighboursAreButtons) {
    TGridTable parameters;
    parameters.Add<TFloatColumn>({"Value"});
    TGridTable layers;
    layers.SetMinRows(1);
    layers.SetMaxRows(1);
    layers.Add<TFloatColumn>({"Depth"});
    layers.Add<TTableColumn>({"Soil"}, QList<int>{parameters.Identifier()});
    OpenForm f(layers);
    f.Type(0, 0, "3*10");
    f.Enter();
    EXPECT_EQ(layers.Cell(0, 0).AsFloat(), 30);
    EXPECT_EQ(f.Grid().item(0, 0)->text(), "30");
    EXPECT_TRUE(layers.IsChanged());
}

// Tab from the drop-down at row 1, column 0 goes to the next column. Backtab from there wraps to
// the last column of the row above.
TEST(TableForm, TabFromADropDownMovesToTheNeighbouringCell) {
    TGridTable table;
    table.Add<TEnumColumn>({"Case"}, QStringList{"Deflection", "Slope"});
    table.Add<TIntColumn>({"Node"}, 0, 0, 100);
    table.Add<TFloatColumn>({"Value"});
    table.SetRowCount(2);
    OpenForm f(table);
    QWidget* secondRowChoice = f.Grid().cellWidget(1, 0);
    secondRowChoice->setFocus();
    QTest::keyClick(secondRowChoice, Qt::Key_Tab);
    EXPECT_EQ(f.Grid().currentRow(), 1);
    EXPECT_EQ(f.Grid().currentColumn(), 1);
    secondRowChoice->setFocus();
    QTest::keyClick(secondRowChoice, Qt::Key_Backtab);
    EXPECT_EQ(f.Grid().currentRow(), 0);
    EXPECT_EQ(f.Grid().currentColumn(), 2);
}

// The caption is drawn, not only held: dark text pixels on the light button.
TEST(TableForm, SubTableButtonsShowTheirCaptionsOnScreen) {
    TGridTable parameters;
    parameters.SetCaption("Sand");
    parameters.Add<TFloatColumn>({"Value"});
    TGridTable layers;
    layers.Add<TFloatColumn>({"Depth"});
    layers.Add<TTableColumn>({"Edit Soil", "Parameters"}, QList<int>{parameters.Identifier()});
    OpenForm f(layers);
    auto* button = qobject_cast<QPushButton*>(f.Grid().cellWidget(0, 1));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "1: Sand");
    const QImage image = button->grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(dark, 10);
}

// The window is sized so that no column is narrower than its header's size hint and the drop-down
// fits in full. Up to ten rows are shown in full, with no room for another row. A vertical scroll
// bar appears only beyond ten rows.
TEST(TableForm, WindowShowsEveryColumnInFullAndAtMostTenRows) {
    for (const int rows : {3, 25}) {
        TGridTable table;
        table.SetUnits(UnitSystem::SI);
        table.Add<TFloatColumn>({"Depth measured from the top of the wall,"}, "L2");
        table.Add<TFloatColumn>({"Lateral", "load,"}, "F/L2");
        table.Add<TEnumColumn>({"Case"}, QStringList{"Specify Deflection", "Specify Slope"});
        table.SetRowCount(rows);
        OpenForm f(table);
        TTableGrid& grid = f.Grid();
        EXPECT_FALSE(grid.horizontalScrollBar()->isVisible()) << rows;
        for (int c = 0; c < grid.columnCount(); ++c)
            EXPECT_GE(grid.columnWidth(c), grid.horizontalHeader()->sectionSizeHint(c)) << "column " << c;
        EXPECT_GE(grid.columnWidth(2), grid.cellWidget(0, 2)->sizeHint().width()) << "the drop-down in full";
        int shownHeight = 0;
        // For example, with 25 rows only the first ten row heights are summed. The viewport must
        // hold them, but not the height of one more row.
        for (int r = 0; r < std::min(rows, 10); ++r) shownHeight += grid.rowHeight(r);
        EXPECT_GE(grid.viewport()->height(), shownHeight) << rows << " rows: every row on show in full";
        EXPECT_LT(grid.viewport()->height(), shownHeight + grid.rowHeight(0)) << rows << " rows: no more than that";
        EXPECT_EQ(grid.verticalScrollBar()->isVisible(), rows > 10);
    }
}

// Widening the window widens column 0, and the columns together fill the viewport, so no
// horizontal scroll bar appears.
TEST(TableForm, ColumnsShareTheRoomOfAWiderWindow) {
    LoadTable t(2);
    OpenForm f(t.table);
    TTableGrid& grid = f.Grid();
    const int narrow = grid.columnWidth(0);
    f.form.resize(f.form.width() + 300, f.form.height() + 200);
    QApplication::processEvents();
    int total = 0;
    for (int c = 0; c < grid.columnCount(); ++c) total += grid.columnWidth(c);
    EXPECT_GT(grid.columnWidth(0), narrow);
    // The tolerance of one pixel per column allows for rounding when the extra width is shared
    // out.
    EXPECT_NEAR(total, grid.viewport()->width(), grid.columnCount());
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
}

// A sub-table's row captions replace the row numbers in its vertical header.
TEST(TableForm, RowCaptionsLabelTheRowsOfSubTables) {
    TGridTable parameters;
    parameters.SetMinRows(2);
    parameters.SetRowCaptions({"Top of Layer", "Bottom of Layer"});
    parameters.Add<TFloatColumn>({"Value"});
    TGridTable layers;
    layers.Add<TTableColumn>({"Soil"}, QList<int>{parameters.Identifier()});
    TGridTable* sub = layers.Cell(0, 0).AsTable();
    ASSERT_NE(sub, nullptr);
    OpenForm f(*sub);
    EXPECT_EQ(f.Grid().verticalHeaderItem(0)->text(), "Top of Layer");
    EXPECT_EQ(f.Grid().verticalHeaderItem(1)->text(), "Bottom of Layer");
}
