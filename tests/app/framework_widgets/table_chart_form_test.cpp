/*
 * Tests TTableChartForm, a window that shows a TGridTableChart as a grid beside a chart of one
 * column against another, and that fills the table from a text file or the clipboard. CurveTable
 * builds a two-column float table with the chart on and file import enabled. Each test builds the
 * form over it and checks the table, the grid and the chart's curve together. Importing replaces
 * the rows with the parsed lines, skips a non-numeric header, stops at the table's maximum rows
 * and marks the table changed.
 */
#include "framework/widgets/table_chart_form.h"

#include "framework/float_column.h"
#include "framework/grid_table_chart.h"
#include "framework/widgets/curve_chart.h"
#include "message_catcher.h"
#include "project/project_tables.h"
#include "qstring_printer.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QValueAxis>
#include <gtest/gtest.h>

using namespace korvex::app;

namespace {

// A p-y curve table: two real columns, the chart on, file import offered.
struct CurveTable {
    explicit CurveTable(int rows, int maxRows = 0) {
        table.SetCaption("p-y Curve");
        // A maxRows of 0 does not stop the three-line read in the first test, while 2 holds a
        // three-line file to two rows.
        table.SetMaxRows(maxRows);
        table.SetGetDataFromFile(true);
        // Column 0 is plotted along x and column 1 along y, and their captions become the bottom
        // and left axis titles.
        table.SetGraphic({.chartOn = true, .xColumn = 0, .yColumn = 1});
        table.Add<TFloatColumn>({"y"});
        table.Add<TFloatColumn>({"p"});
        table.SetRowCount(rows);
    }

    TGridTableChart table;
};

QString WriteFile(const QTemporaryDir& dir, const QByteArray& text) {
    const QString name = dir.filePath("curve.txt");
    QFile file(name);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return name;
}

// Reads a point's y as plotted, which the flat-curve test shows can differ from the stored value.
double Y(const TTableChartForm& form, int point) { return form.Chart().Curve().at(point).y(); }

}  // namespace

TEST(TableChartForm, ReadingAFileFillsTheTableAndTheChart) {
    CurveTable t(5);
    TTableChartForm form(t.table);
    QTemporaryDir dir;
    // Values may be split by blanks, commas or tabs; the header line y p is skipped and the five
    // rows shrink to the three read.
    form.FileNameEdit().setText(WriteFile(dir, "y p\n0 0\n0.5,100\n1\t150\n"));
    ASSERT_TRUE(form.findChild<QPushButton*>("BtnRead")->isEnabled());
    form.findChild<QPushButton*>("BtnRead")->click();
    ASSERT_EQ(t.table.RowCount(), 3) << "the header is skipped, the surplus rows deleted";
    // Cell(column, row): column 0 of row 1 is the y value 0.5.
    EXPECT_EQ(t.table.Cell(0, 1).AsFloat(), 0.5);
    EXPECT_EQ(t.table.Cell(1, 2).AsFloat(), 150);
    EXPECT_EQ(form.Grid().rowCount(), 3);
    EXPECT_EQ(form.Grid().item(2, 1)->text(), "150");
    ASSERT_EQ(form.Chart().Curve().count(), 3);
    EXPECT_EQ(form.Chart().Curve().at(1), QPointF(0.5, 100));
    EXPECT_TRUE(t.table.IsChanged());
}

TEST(TableChartForm, FileWithMoreLinesThanMaxRowsFillsMaxRows) {
    CurveTable t(1, 2);
    TTableChartForm form(t.table);
    QTemporaryDir dir;
    form.FileNameEdit().setText(WriteFile(dir, "1 1\n2 2\n3 3\n"));
    // Calls the read handler directly; a file of three lines fills only the two rows the table
    // allows.
    form.ReadClick();
    EXPECT_EQ(t.table.RowCount(), 2);
}

TEST(TableChartForm, ReadButtonsNeedAnExistingFile) {
    CurveTable t(1);
    TTableChartForm form(t.table);
    form.FileNameEdit().setText("/no/such/file.txt");
    // The read and edit buttons both stay disabled while the name points to no file.
    EXPECT_FALSE(form.findChild<QPushButton*>("BtnRead")->isEnabled());
    EXPECT_FALSE(form.findChild<QPushButton*>("BtnEdit")->isEnabled());
}

TEST(TableChartForm, PastingTakesOnlyLinesThatEnd) {
    CurveTable t(4);
    TTableChartForm form(t.table);
    // Both \r\n and a lone \r end a line; the last line has no ending and is dropped, leaving two
    // rows.
    QGuiApplication::clipboard()->setText("1 10\r\n2 20\r3 30");
    form.ClipClick();
    ASSERT_EQ(t.table.RowCount(), 2);
    EXPECT_EQ(t.table.Cell(1, 1).AsFloat(), 20);
}

TEST(TableChartForm, PastingWithoutTextIsReported) {
    CurveTable t(2);
    TTableChartForm form(t.table);
    QGuiApplication::clipboard()->clear();
    TMessageCatcher catcher;
    form.ClipClick();
    // An empty clipboard gives a message and leaves the two rows in place.
    EXPECT_EQ(catcher.Messages(), QStringList{"There is no text on the Clipboard"});
    EXPECT_EQ(t.table.RowCount(), 2);
}

TEST(TableChartForm, FlatCurveGetsAnAxisAroundItsValue) {
    CurveTable t(3);
    for (int r = 0; r < 3; ++r) {
        t.table.Cell(0, r).SetFloat(r);
        t.table.Cell(1, r).SetFloat(100);
    }
    TTableChartForm form(t.table);
    // With every p at 100 the left axis runs 10 below and above it, and point 1 is plotted at
    // 100.1 although the table holds 100.
    EXPECT_DOUBLE_EQ(form.Chart().LeftAxis().min(), 90);
    EXPECT_DOUBLE_EQ(form.Chart().LeftAxis().max(), 110);
    EXPECT_DOUBLE_EQ(Y(form, 1), 100.1);
    EXPECT_EQ(form.Chart().LeftAxis().titleText(), "p");
    EXPECT_EQ(form.Chart().BottomAxis().titleText(), "y");
}

TEST(TableChartForm, ChartFollowsTypedValues) {
    CurveTable t(2);
    TTableChartForm form(t.table);
    t.table.Cell(1, 1).SetFloat(7);
    // Setting a cell after the form is built updates the plotted curve.
    EXPECT_EQ(Y(form, 1), 7);
}

TEST(TableChartForm, OKCancelButtonsTakeThePlaceOfAddAndInsert) {
    CurveTable t(2);
    t.table.SetOKCancelButtons(true);
    TTableChartForm form(t.table);
    form.show();
    EXPECT_TRUE(form.findChild<QPushButton*>("BtnOK")->isVisible());
    EXPECT_TRUE(form.findChild<QPushButton*>("BtnCancel")->isVisible());
    EXPECT_FALSE(form.findChild<QPushButton*>("BtnAdd")->isVisible());
    EXPECT_FALSE(form.findChild<QPushButton*>("BtnIns")->isVisible());
    // Delete stays shown in this mode, and OK closes the form.
    EXPECT_TRUE(form.findChild<QPushButton*>("BtnDel")->isVisible());
    form.findChild<QPushButton*>("BtnOK")->click();
    EXPECT_FALSE(form.isVisible());
}

// The points of a p-y curve set, pasted from a spreadsheet into the curve's
// own window as the project's tables define it.
TEST(TableChartForm, PyCurveOfTheProjectIsPastedFromTheClipboard) {
    TProjectTables tables;
    tables.PyCurveSets().SetRowCount(1);
    // Column 1 of a p-y curve set row holds its curve, which must be a TGridTableChart to open in
    // this form.
    TGridTable* curve = tables.PyCurveSets().Cell(1, 0).AsTable();
    ASSERT_NE(curve, nullptr);
    auto* chartCurve = dynamic_cast<TGridTableChart*>(curve);
    ASSERT_NE(chartCurve, nullptr);
    TTableChartForm form(*chartCurve);
    ASSERT_NE(form.findChild<QPushButton*>("BtnClip"), nullptr) << "the import controls are shown";
    // A header line with units, then four tab-separated points; the header is skipped.
    QGuiApplication::clipboard()->setText("y (in)\tp (lb/in)\r\n-1\t200\r\n0\t0\r\n1\t-200\r\n2\t-250\r\n");
    form.findChild<QPushButton*>("BtnClip")->click();
    ASSERT_EQ(curve->RowCount(), 4);
    EXPECT_EQ(curve->Cell(0, 0).AsFloat(), -1);
    EXPECT_EQ(curve->Cell(1, 0).AsFloat(), 200);
    EXPECT_EQ(curve->Cell(1, 3).AsFloat(), -250);
    // Pasting into the curve marks the whole project modified.
    EXPECT_TRUE(tables.IsModified());
    EXPECT_EQ(form.Chart().Curve().count(), 4);
}
