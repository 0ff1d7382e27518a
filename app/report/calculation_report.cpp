/*
 * Builds a run's PDF calculation report in memory. TReportMaker checks the result files, reads the
 * report's facts and the plot-data graphs, collects each problem's input tables and outcome, then
 * lays out and paints the pages. Any step that returns an error text stops the chain, and Refused
 * turns that text into a report with no document and zero pages. The steps share the maker's
 * facts, graphs and content, so they must run in the order Make calls them.
 */
#include "report/calculation_report.h"

#include "graphics/graph_set.h"
#include "graphics/plot_project.h"
#include "graphics/tieback_report.h"
#include "korvex_shared.h"
#include "project/program_data.h"
#include "report/analysed_project.h"
#include "report/figure_painter.h"
#include "report/input_tables.h"
#include "report/page_flow.h"
#include "report/page_painter.h"
#include "report/pdf_dates.h"
#include "report/report_document.h"
#include "report/report_fonts.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace korvex::app {
namespace {

// Fine enough that the graph painters' whole pixels make smooth curves.
constexpr int kDotsPerInch = 1200;
// 1200 / 72 gives about 16.67 device pixels per typographic point. Layout measures in points, and
// painting scales by this factor.
constexpr double kPixelsPerPoint = kDotsPerInch / 72.0;

// An empty document, the message, and a page count of 0.
TCalculationReport Refused(const QString& error) { return {{}, error, 0}; }

class TReportMaker {
public:
    TReportMaker(TAnalysedProject& project, const TRunFiles& files, TPaper paper)
        : project_(project), files_(files), paper_(paper) {}

    TCalculationReport Make();

private:
    QString ReadResults();
    QString Collect();
    TCalculationReport Render();
    std::vector<TReportPage> LayOut(const TTextMetrics& metrics) const;

    TAnalysedProject& project_;
    const TRunFiles& files_;
    TPaper paper_;
    TRunFacts facts_;
    TGraphSet graphs_;
    TReportContent content_;
};

TCalculationReport TReportMaker::Make() {
    // The file check comes before any read, so a missing or unusable result set is refused without
    // opening anything.
    if (const auto fault = ResultsFault(files_)) return Refused(*fault);
    if (QString error = ReadResults(); !error.isEmpty()) return Refused(error);
    if (QString error = Collect(); !error.isEmpty()) return Refused(error);
    return Render();
}

// The report's facts and the graphs of the plot-data file, as the graph
// windows read them; a run that ended on a data error has no results to
// report, and results of another number of problems belong to another
// version of the project.
QString TReportMaker::ReadResults() {
    QFile report(files_.Report);
    if (!report.open(QIODevice::ReadOnly))
        return QStringLiteral("The report %1 cannot be read.").arg(files_.ShownResult(run::ResultKind::Report));
    facts_ = ReadRunFacts(ReportLines(report.readAll()));
    if (!facts_.DataError.isEmpty())
        return QStringLiteral("The last analysis ended on a data error:\n%1\nCorrect the data and analyse the "
                              "project again.")
            .arg(facts_.DataError);
    // Shows the first problem before the plot data is loaded, so PlotProjectOf describes the
    // tables of problem 0.
    if (QString error = project_.Show(0); !error.isEmpty()) return error;
    if (!graphs_.LoadPlotData(files_.PlotData, PlotProjectOf(project_.Project()), false))
        return QStringLiteral("The plot-data file %1 cannot be read:\n%2")
            .arg(files_.ShownResult(run::ResultKind::PlotData), QString(graphs_.LastReadError()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    const int problems = project_.ProblemCount();
    // Both counts must match. For example, a project now set to long-term has 2 problems, while a
    // run made without it reports 1, so that run is refused.
    if (static_cast<int>(facts_.Problems.size()) != problems || static_cast<int>(graphs_.Results().size()) != problems)
        return QStringLiteral("The results do not belong to the project as it is: the run has %1 problems, the "
                              "project %2. Analyse the project again.")
            .arg(facts_.Problems.size())
            .arg(problems);
    return {};
}

// Every problem's input and outcome; a staged project shows its stages in
// turn.
QString TReportMaker::Collect() {
    TProgramData& project = project_.Project();
    content_.Title = project.Title;
    content_.File = files_.ShownProject;
    content_.RunDate = facts_.RunDate;
    content_.Units = project.Units;
    content_.StageCount = project.StageCount;
    content_.LongTerm = project.LongTerm;
    content_.HasEarthPressure = CanDrawFigure(graphs_, TFigureKind::EarthPressure);
    const auto tiebacks = ReadTiebackResults(files_.Report);
    for (int k = 0; k < project_.ProblemCount(); ++k) {
        // Each problem is brought into the tables before its input tables are read.
        if (QString error = project_.Show(k); !error.isEmpty()) return error;
        // An unstaged project holds all its problems in one set of tables, so its input is
        // collected once. A staged project gets one set of input per stage.
        if (k == 0 || project.StageCount > 1) content_.Inputs.push_back(InputTables(project));
        TProblemOutcome& outcome = content_.Outcomes.emplace_back();
        outcome.Name = project_.ProblemName(k);
        outcome.Facts = facts_.Problems[static_cast<std::size_t>(k)];
        outcome.Peaks = ProblemPeaks(graphs_.Results()[static_cast<std::size_t>(k)], project.Units, k);
        // The report may list tiebacks for fewer problems than there are, and the rest keep an
        // empty list.
        if (k < static_cast<int>(tiebacks.size())) outcome.Tiebacks = tiebacks[static_cast<std::size_t>(k)];
        // A single tieback force that cannot be read refuses the whole report.
        for (const TReportTieback& tieback : outcome.Tiebacks)
            if (!tieback.Readable())
                return QStringLiteral("The report of the run gives no number for the force of tieback %1 of "
                                      "problem %2. Analyse the project again.")
                    .arg(tieback.Number)
                    .arg(k + 1);
    }
    return {};
}

// Laid out twice: the contents on the first page show the pages the first
// layout gave the sections, in figures of the width the placeholders took.
std::vector<TReportPage> TReportMaker::LayOut(const TTextMetrics& metrics) const {
    const TPageFrame frame = PageFrame(paper_);
    // The first pass uses no section pages, so the contents entries are laid out as placeholders.
    // The second pass fills them with the pages the draft gave each section.
    const TFlowedReport draft = FlowPages(ReportBlocks(content_, {}), frame, metrics);
    TFlowedReport report = FlowPages(ReportBlocks(content_, draft.SectionPages), frame, metrics);
    // Title blocks are placed after the final flow, onto the pages it produced.
    PlaceTitleBlocks(report.Pages, {content_.Title, content_.File, content_.RunDate}, frame, metrics);
    return std::move(report.Pages);
}

TCalculationReport TReportMaker::Render() {
    // The PDF is written into this memory buffer, not into a file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kDotsPerInch);
    writer.setPageSize(QPageSize(paper_ == TPaper::A4 ? QPageSize::A4 : QPageSize::Letter));
    writer.setPageMargins(QMarginsF());
    writer.setTitle(content_.Title);
    writer.setCreator(QStringLiteral("KORVEX ") + QLatin1String(shared::kVersionText));
    // A scale of 1 / kPixelsPerPoint makes the metrics measure text in points, matching the page
    // frame.
    const std::vector<TReportPage> pages = LayOut(TDeviceTextMetrics(&writer, 1 / kPixelsPerPoint));
    const TFigurePainter figures(graphs_, project_);
    QPainter painter(&writer);
    for (std::size_t n = 0; n < pages.size(); ++n) {
        // The writer opens with one page, so a new page is started only before the second and each
        // later one.
        if (n > 0) writer.newPage();
        if (QString error = PaintPage(painter, pages[n], figures, kPixelsPerPoint); !error.isEmpty()) return Refused(error);
    }
    // The painter is ended before the buffer is read, so the PDF is finished by then.
    painter.end();
    return {WithReproducibleDates(buffer.data()), {}, static_cast<int>(pages.size())};
}

}  // namespace

// The one entry point; each call makes a fresh maker, so nothing carries over between reports.
TCalculationReport MakeCalculationReport(TAnalysedProject& project, const TRunFiles& files, TPaper paper) {
    return TReportMaker(project, files, paper).Make();
}

}  // namespace korvex::app
