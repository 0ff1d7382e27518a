/*
 * Checks the spreadsheet export at two levels. PlanWorkbook turns a list of chosen graphs into a
 * plan: a Legend sheet plus one data sheet and one chart for each graph. WriteGraphWorkbook writes
 * such a list to an .xlsx file, returning an empty string on success and a message otherwise.
 * Written parts are read back through the external unzip tool. Before each test the fixture
 * reloads the two-stage SI graphs, and Choose turns positions in the export choice into the graph
 * list that ChosenGraphs returns.
 */
#include "graphics/widgets/spreadsheet_export.h"

#include "graphics/graph_set.h"
#include "graphics/widgets/spreadsheet_layout.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvex::app {
namespace {

QString Fixture(const char* name) { return QStringLiteral(KORVEX_GRAPH_FIXTURES "/") + QString::fromLatin1(name); }

// Positions in the export choice. Position 0 is the p-y curves graph, as the ReverseY check below
// shows.
constexpr std::size_t kShear = 2, kEarthPressure = 5, kCombined = 6;

QString CellText(const TWorksheetPlan& sheet, int row, int column) {
    const TSheetCell* cell = sheet.Cell(row, column);
    return cell != nullptr ? cell->Text : QStringLiteral("<none>");
}

// One member of the written .xlsx package (a zip archive) as text.
QString PackagePart(const QString& workbook, const char* part) {
    // Needs unzip on the PATH; -p writes the member to standard output. A failed or slow run
    // leaves an empty string after the 10-second wait, and the contains checks then fail.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), workbook, QString::fromLatin1(part)});
    EXPECT_TRUE(unzip.waitForFinished(10000));
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

class SpreadsheetExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        TPlotProject project;
        project.Units = UnitSystem::SI;
        ASSERT_TRUE(graphs_.LoadPlotData(Fixture("two_stages_si.rw5p"), project, false));
    }

    // The choice is a value-initialised flag array indexed by position, so the order of the
    // positions passed here is lost. Graphs come out ordered by position.
    std::vector<const TGraphPlot*> Choose(std::initializer_list<std::size_t> positions) {
        TExportChoice chosen{};
        for (std::size_t p : positions) chosen[p] = true;
        return ChosenGraphs(graphs_, chosen);
    }

    TGraphSet graphs_;
};

// Columns are numbered from 1 in base 26 with no zero digit: 27 is AA, 60 is 2 × 26 + 8, so BH,
// and 702 is 26 × 26 + 26, so ZZ.
TEST(ExcelColumns, OneAndTwoLetterColumns) {
    EXPECT_EQ(GetExcelCol(1), QStringLiteral("A"));
    EXPECT_EQ(GetExcelCol(26), QStringLiteral("Z"));
    EXPECT_EQ(GetExcelCol(27), QStringLiteral("AA"));
    EXPECT_EQ(GetExcelCol(28), QStringLiteral("AB"));
    EXPECT_EQ(GetExcelCol(31), QStringLiteral("AE"));
    EXPECT_EQ(GetExcelCol(60), QStringLiteral("BH"));
    EXPECT_EQ(GetExcelCol(702), QStringLiteral("ZZ"));
}

TEST_F(SpreadsheetExportTest, CombinedEarthPressureGivesOnePageWithThreeCurves) {
    const TWorkbookPlan plan = PlanWorkbook(Choose({kCombined}));
    const TWorksheetPlan& legend = plan.Legend;
    EXPECT_EQ(legend.Name, QStringLiteral("Legend"));
    // Row 1 is the bold header row. Row 2 lists the one chosen graph: its number, title, a link to
    // its data sheet, its chart's name and a status.
    EXPECT_EQ(CellText(legend, 1, 1), QStringLiteral("     N    "));
    EXPECT_TRUE(legend.Cell(1, 5)->Bold);
    EXPECT_EQ(legend.Cell(2, 1)->Number, 1.0);
    EXPECT_EQ(CellText(legend, 2, 2), QStringLiteral("Earth Pressure Combined (Stage: 2)")) << "the stage it shows";
    EXPECT_EQ(legend.Cell(2, 3)->Link, QStringLiteral("Page_1!A1"));
    EXPECT_EQ(CellText(legend, 2, 4), QStringLiteral("Plot_1"));
    EXPECT_EQ(CellText(legend, 2, 5), QStringLiteral("Complete"));

    ASSERT_EQ(plan.Graphs.size(), 1u);
    const TWorksheetPlan& data = plan.Graphs[0].Data;
    EXPECT_EQ(data.Name, QStringLiteral("Page_1"));
    EXPECT_EQ(data.Cell(0, 6)->Link, QStringLiteral("Legend!A1"));
    EXPECT_EQ(CellText(data, 0, 6), QStringLiteral("Go to Legend Page"));
    EXPECT_EQ(CellText(data, 3, 0), QStringLiteral("Total Earth Pressure"));
    EXPECT_EQ(CellText(data, 3, 2), QStringLiteral("from Soils "));
    EXPECT_EQ(CellText(data, 3, 4), QStringLiteral("from Surcharge Loads"));
    EXPECT_EQ(CellText(data, 4, 5), QStringLiteral("Y"));
    const TGraphPlot& combined = graphs_.EarthPressureCombined;
    const int m = combined.PointCount(kMainCurves);
    ASSERT_GT(m, 1);
    // Data rows start at row 5, so point m - 1 lands in row 5 + m - 1, and nothing is written
    // below it.
    EXPECT_DOUBLE_EQ(*data.Cell(5 + m - 1, 1)->Number, static_cast<double>(combined.Point(kMainCurves, 0, m - 1).Y));
    EXPECT_EQ(data.Cell(5 + m, 0), nullptr);

    const TChartPlan& chart = plan.Graphs[0].Chart;
    EXPECT_EQ(chart.Name, QStringLiteral("Plot_1"));
    ASSERT_EQ(chart.Series.size(), 3u);
    // The third curve's values sit in columns E and F. The formula uses 1-based sheet rows, so
    // planned rows 5 to 5 + m - 1 become $6 to $(m + 5); for m = 10 that is $E$6:$E$15.
    EXPECT_EQ(chart.Series[2].XValues, QStringLiteral("=Page_1!$E$6:$E$%1").arg(m + 5));
    EXPECT_EQ(chart.Series[2].YValues, QStringLiteral("=Page_1!$F$6:$F$%1").arg(m + 5));
    // The depth axis runs downward in the chart.
    EXPECT_TRUE(chart.ReverseY);
}

TEST_F(SpreadsheetExportTest, GraphsAreNumberedInTheOrderChosenAndTitledWithTheirUnits) {
    const TWorkbookPlan plan = PlanWorkbook(Choose({kEarthPressure, kShear}));
    ASSERT_EQ(plan.Graphs.size(), 2u);
    // Although earth pressure is listed first, shear has the lower position and so becomes Page_1.
    EXPECT_EQ(CellText(plan.Graphs[0].Data, 0, 0), QStringLiteral("Shear vs Depth (each stage from an unloaded wall)"));
    EXPECT_EQ(CellText(plan.Graphs[0].Data, 1, 1), graphs_.Shear.XTitle());
    EXPECT_EQ(CellText(plan.Graphs[0].Data, 2, 1), QStringLiteral("Depth (m)"));
    EXPECT_EQ(plan.Graphs[1].Data.Name, QStringLiteral("Page_2"));
    EXPECT_EQ(CellText(plan.Graphs[1].Data, 0, 0), QStringLiteral("Earth Pressure Distribution"));
    EXPECT_EQ(PlanWorkbook(Choose({0})).Graphs[0].Chart.ReverseY, false) << "p-y curves grow upwards";
}

TEST_F(SpreadsheetExportTest, WrittenWorkbookHoldsTheSheetsCellsAndChart) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plots.xlsx"));
    // An empty string means the workbook was written.
    ASSERT_EQ(WriteGraphWorkbook(Choose({kShear, kCombined}), file), QString());
    const QString workbook = PackagePart(file, "xl/workbook.xml");
    const qsizetype legend = workbook.indexOf(QStringLiteral("name=\"Legend\""));
    // Sheets must appear as Legend, Page_1, Plot_1, Page_2, Plot_2: each graph's data sheet is
    // followed by its chart.
    const qsizetype page2 = workbook.indexOf(QStringLiteral("name=\"Page_2\""));
    const qsizetype plot2 = workbook.indexOf(QStringLiteral("name=\"Plot_2\""));
    EXPECT_GE(legend, 0);
    EXPECT_LT(legend, workbook.indexOf(QStringLiteral("name=\"Page_1\"")));
    EXPECT_LT(workbook.indexOf(QStringLiteral("name=\"Plot_1\"")), page2);
    EXPECT_LT(page2, plot2);
    const QString strings = PackagePart(file, "xl/sharedStrings.xml");
    EXPECT_TRUE(strings.contains(QStringLiteral("Total Earth Pressure")));
    EXPECT_TRUE(strings.contains(QStringLiteral("Go to Legend Page")));
    const QString chart = PackagePart(file, "xl/charts/chart2.xml");
    // Combined earth pressure is the second graph here, so its chart reads column C of Page_2.
    EXPECT_TRUE(chart.contains(QStringLiteral("Page_2!$C$6:$C$"))) << chart.left(400).toStdString();
    // maxMin is the chart-XML orientation of a reversed axis, here the downward depth axis.
    EXPECT_TRUE(chart.contains(QStringLiteral("maxMin")));
    // The chart's legend is framed in black and filled white.
    const QString chartLegend = chart.mid(chart.indexOf(QStringLiteral("<c:legend>")));
    EXPECT_TRUE(chartLegend.contains(QStringLiteral("<a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill>"
                                               "<a:ln><a:solidFill><a:srgbClr val=\"000000\"/>")))
        << chartLegend.left(300).toStdString();
    EXPECT_TRUE(PackagePart(file, "xl/worksheets/sheet1.xml").contains(QStringLiteral("<sheetData>")))
        << "the other parts come through unchanged";
}

TEST_F(SpreadsheetExportTest, WorkbookThatCannotBeWrittenSaysWhereAndLeavesNothing) {
    QTemporaryDir dir;
    // The folder does not exist, so the write must fail, name the path in its message and leave no
    // partial file behind.
    const QString file = dir.filePath(QStringLiteral("missing folder/plots.xlsx"));
    const QString error = WriteGraphWorkbook(Choose({kShear}), file);
    EXPECT_TRUE(error.contains(file)) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
}

}  // namespace
}  // namespace korvex::app
