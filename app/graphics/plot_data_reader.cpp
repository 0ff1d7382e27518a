#include "graphics/plot_data_reader.h"

#include "framework/errors.h"
#include "framework/number_text.h"
#include "framework/unit_tokens.h"
#include "framework/word_reader.h"
#include "graphics/axis_titles.h"
#include "graphics/graph_marks.h"
#include "graphics/stage_analysis_note.h"
#include "graphics/stage_envelope.h"
#include "graphics/tieback_report.h"
#include "graphics/wall_overlay.h"

#include <QDir>
#include <QFileInfo>

namespace korvex::app {

namespace {

constexpr long double kInchesPerFoot = 12;
constexpr long double kUnitsPerKilo = 1000;

// Sets point j of a curve, growing the list as points arrive: the counts in
// the file only bound the reading, so a damaged count cannot reserve more
// than the file holds.
void Put(TGraphPlot& graph, int list, int curve, int j, TFloatPoint point) {
    if (j >= graph.PointCount(list)) graph.SetPointCount(list, j + 1);
    graph.Point(list, curve, j) = point;
}

// Every curve of the list that was filled with fewer points than the list
// holds ends on repeats of its own last point.
void RepeatLastPoints(TGraphPlot& graph, int list, const std::vector<int>& filled) {
    for (int i = 0; i < graph.CurveCount(list) && i < static_cast<int>(filled.size()); ++i)
        graph.Curve(list, i).RepeatLastFilled(filled[i]);
}

// The report written beside the plot-data file by the same run.
QString ReportFileOf(const QString& plotDataFile) {
    const QFileInfo info(plotDataFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".rw5o"));
}

QString DepthText(long double depth) { return FormatGeneral(depth, 4, -4); }

// The layer holding a depth: the first whose bottom lies at or below it; a
// depth below the last layer belongs to the last.
int LayerAt(const std::vector<TPlotLayer>& layers, long double depth) {
    for (int i = 0; i < static_cast<int>(layers.size()); ++i)
        if (depth <= layers[i].Bottom) return i;
    return static_cast<int>(layers.size()) - 1;
}

}  // namespace

void TPlotDataReader::Read(const QString& fileName) {
    ClearGraphs();
    TWordReader words(fileName);
    set_.Interaction.SetCurveCount(kMainCurves, 1);
    std::vector<TPlotDataProblem> problems;
    try {
        ReadPlotDataProblems(words, problems);
    } catch (const EInOutError&) {
        Build(problems);
        throw;
    }
    Build(problems);
    NameProblemCurves(problems.front().ProblemCount.value_or(1));
    EqualiseLengths();
    AddEnvelope(set_.Moment);
    AddEnvelope(set_.Shear);
    GroupPyCurvesByLayer();
    ApplyTiebackForces(ReportFileOf(fileName));
    ApplyAxisTitles(set_, units_);
}

// A new reading starts from empty graphs and results, so that nothing of an
// earlier run (curves, names, overlay lines, panels) survives into this one.
void TPlotDataReader::ClearGraphs() {
    for (TGraphPlot* graph : set_.Graphs())
        for (int list = 0; list < kCurveListCount; ++list) graph->SetCurveCount(list, 0);
    set_.DeflectionMomentShear.WallLineCount = 0;
    for (TGraphPlot* graph : set_.Graphs()) {
        graph->Subject.clear();
        graph->Groups.clear();
        graph->Tiebacks.clear();
    }
    set_.Results().clear();
}

// Problem by problem, each part as far as it was read. The distribution
// graph holds one curve per problem of the run, which the first results
// block counts.
void TPlotDataReader::Build(const std::vector<TPlotDataProblem>& problems) {
    for (int problem = 0; problem < static_cast<int>(problems.size()); ++problem) {
        const TPlotDataProblem& read = problems[static_cast<std::size_t>(problem)];
        set_.Results().emplace_back();
        AddEarthPressure(problem, read, problem == 0 ? 1 : problems.front().ProblemCount.value_or(1));
        if (!read.Units) return;
        units_ = *read.Units;
        AddPyCurves(read);
        if (!read.ProblemCount) return;
        AddResults(problem, read);
        if (problem == 0 && read.RowsComplete) BuildWallOverlay(set_.DeflectionMomentShear, project_);
    }
}

// The earth-pressure rows of one problem: its curve of the distribution
// graph, and the total with its parts from soil and from surcharge in the
// combined graph, which shows the last problem read. The units code of the
// run decides the depth scaling of the distribution curve, the project's
// that of the combined graph.
void TPlotDataReader::AddEarthPressure(int problem, const TPlotDataProblem& read, int curveCount) {
    TGraphPlot& distribution = set_.EarthPressure;
    TGraphPlot& combined = set_.EarthPressureCombined;
    distribution.SetCurveCount(kMainCurves, curveCount);
    combined.SetCurveCount(kMainCurves, 3);
    combined.SetPointCount(kMainCurves, 0);
    combined.Curve(kMainCurves, 0).Name = QStringLiteral("Total Earth Pressure");
    combined.Curve(kMainCurves, 1).Name = QStringLiteral("from Soils ");
    combined.Curve(kMainCurves, 2).Name = QStringLiteral("from Surcharge Loads");
    const long double combinedScale = project_.Units == UnitSystem::English ? kInchesPerFoot : 1;
    auto& rows = set_.Results()[static_cast<std::size_t>(problem)].EarthPressure;
    for (int j = 0; j < static_cast<int>(read.EarthPressure.size()); ++j) {
        TEarthPressureRow row = read.EarthPressure[static_cast<std::size_t>(j)];
        Put(distribution, kMainCurves, problem, j, {row.Total, row.Depth});
        row.Depth /= combinedScale;
        Put(combined, kMainCurves, 0, j, {row.Total, row.Depth});
        Put(combined, kMainCurves, 1, j, {row.FromSoil, row.Depth});
        Put(combined, kMainCurves, 2, j, {row.FromSurcharge, row.Depth});
        rows.push_back(row);
    }
    if (read.Units != UnitSystem::English) return;
    for (int j = 0; j < static_cast<int>(rows.size()); ++j)
        distribution.Point(kMainCurves, problem, j).Y /= kInchesPerFoot;
}

// The p-y curves of a problem replace those of the one before. Each curve
// keeps its own points; once all are read, the shorter ones are extended by
// their last point.
void TPlotDataReader::AddPyCurves(const TPlotDataProblem& read) {
    TGraphPlot& py = set_.PyCurves;
    py.SetCurveCount(kMainCurves, 0);
    std::vector<int> filled;
    for (int i = 0; i < static_cast<int>(read.PyCurves.size()); ++i) {
        const TPyCurveOfFile& curve = read.PyCurves[static_cast<std::size_t>(i)];
        py.SetCurveCount(kMainCurves, i + 1);
        NamePyCurve(py.Curve(kMainCurves, i), curve);
        for (int j = 0; j < static_cast<int>(curve.Points.size()); ++j)
            Put(py, kMainCurves, i, j, curve.Points[static_cast<std::size_t>(j)]);
        filled.push_back(static_cast<int>(curve.Points.size()));
    }
    if (read.PyCurvesComplete) RepeatLastPoints(py, kMainCurves, filled);
}

// A generated curve's header holds its depth (in or m), a user's curve its
// station, which lies at its number of increments. The curve is named by
// its depth in ft or m; a station of a wall whose increment is not known
// keeps its number and is named by it.
void TPlotDataReader::NamePyCurve(TLine& curve, const TPyCurveOfFile& read) {
    const long double scale = units_ == UnitSystem::English ? kInchesPerFoot : 1;
    if (read.Station && project_.IncrementLength <= 0) {
        curve.Number = read.Number;
        curve.Name = QStringLiteral("Station ") + FormatReal15(read.Number);
        return;
    }
    curve.Number = (read.Station ? read.Number * project_.IncrementLength : read.Number) / scale;
    curve.Name = QStringLiteral("Depth ") + DepthText(curve.Number) + QLatin1Char(' ') + DepthUnit(units_);
}

// English runs are written in inches and pounds; the graphs show depth in
// ft, moment in in-kips and shear in kips. Deflection and reaction stay.
// The rows are the stations 0 to NI, so the wall is drawn as long as it is.
void TPlotDataReader::AddResults(int problem, const TPlotDataProblem& read) {
    const int problems = *read.ProblemCount;
    for (TGraphPlot* graph : set_.DepthGraphs()) graph->SetCurveCount(kMainCurves, problems);
    TGraphPlot& panels = set_.DeflectionMomentShear;
    for (int list : {kMainCurves, kSecondPanel, kThirdPanel}) panels.SetCurveCount(list, problems);
    panels.ShowThree = true;
    const bool english = units_ == UnitSystem::English;
    auto& rows = set_.Results()[static_cast<std::size_t>(problem)].Rows;
    for (int j = 0; j < static_cast<int>(read.Rows.size()); ++j) {
        TResultRow row = read.Rows[static_cast<std::size_t>(j)];
        row.Depth /= english ? kInchesPerFoot : 1;
        row.Moment /= english ? kUnitsPerKilo : 1;
        row.Shear /= english ? kUnitsPerKilo : 1;
        Put(set_.Deflection, kMainCurves, problem, j, {row.Deflection, row.Depth});
        Put(set_.Moment, kMainCurves, problem, j, {row.Moment, row.Depth});
        Put(set_.Shear, kMainCurves, problem, j, {row.Shear, row.Depth});
        Put(set_.NetReaction, kMainCurves, problem, j, {row.Reaction, row.Depth});
        Put(panels, kMainCurves, problem, j, {row.Deflection, row.Depth});
        Put(panels, kSecondPanel, problem, j, {row.Moment, row.Depth});
        Put(panels, kThirdPanel, problem, j, {row.Shear, row.Depth});
        rows.push_back(row);
    }
}

// The p-y curves are grouped by the soil layer their depth lies in, so that
// the curves of a soft layer can be read apart from those of a far stiffer
// one. Only layers that hold a curve are offered.
void TPlotDataReader::GroupPyCurvesByLayer() {
    TGraphPlot& py = set_.PyCurves;
    const std::vector<TPlotLayer>& layers = project_.Layers;
    if (layers.empty() || project_.IncrementLength <= 0) return;
    std::vector<int> groupOfLayer(layers.size(), -1);
    for (int c = 0; c < py.CurveCount(kMainCurves); ++c) {
        TLine& curve = py.Curve(kMainCurves, c);
        const int layer = LayerAt(layers, curve.Number);
        int& group = groupOfLayer[static_cast<std::size_t>(layer)];
        if (group < 0) {
            group = static_cast<int>(py.Groups.size());
            const long double top = layer > 0 ? layers[static_cast<std::size_t>(layer) - 1].Bottom : 0;
            py.Groups << LayerName(layers[static_cast<std::size_t>(layer)].SoilType, layer + 1).trimmed() +
                             QStringLiteral(", ") + DepthText(top) + QStringLiteral(" - ") +
                             DepthText(layers[static_cast<std::size_t>(layer)].Bottom) + QLatin1Char(' ') +
                             DepthUnit(units_);
        }
        curve.Group = group;
    }
}

// Tieback forces from the run's report, on the shear curves of their
// problems at the depth where each acts; in English runs brought to ft and
// kips like the shear axis.
void TPlotDataReader::ApplyTiebackForces(const QString& reportFile) {
    const bool english = units_ == UnitSystem::English;
    const auto problems = ReadTiebackResults(reportFile);
    const int curves = set_.Shear.CurveCount(kMainCurves);
    for (int k = 0; k < static_cast<int>(problems.size()) && k < curves; ++k)
        for (const TReportTieback& row : problems[static_cast<std::size_t>(k)]) {
            const long double depth = row.ActingDepth / (english ? kInchesPerFoot : 1);
            const long double force = row.Force / (english ? kUnitsPerKilo : 1);
            set_.Shear.Tiebacks.push_back({kMainCurves, k, row.Number, depth, force});
            set_.DeflectionMomentShear.Tiebacks.push_back({kThirdPanel, k, row.Number, depth, force});
        }
}

// Every graph names the problems alike: "Stage: k", or "Short-Term" and
// "Long-Term". The graphs that hold the curves of one problem only (the
// last read) say so in their caption; the results of a staged run say in
// theirs that each stage starts from an unloaded wall.
void TPlotDataReader::NameProblemCurves(int problems) {
    if (problems < 2) return;
    auto name = [&](int i) {
        if (project_.LongTerm && i < 2) return i == 0 ? QStringLiteral("Short-Term") : QStringLiteral("Long-Term");
        return QStringLiteral("Stage: %1").arg(i + 1);
    };
    for (TGraphPlot* graph : set_.DepthGraphs())
        for (int i = 0; i < problems; ++i) graph->Curve(kMainCurves, i).Name = name(i);
    for (int list : {kMainCurves, kSecondPanel, kThirdPanel})
        for (int i = 0; i < problems; ++i) set_.DeflectionMomentShear.Curve(list, i).Name = name(i);
    for (int i = 0; i < problems && i < set_.EarthPressure.CurveCount(kMainCurves); ++i)
        set_.EarthPressure.Curve(kMainCurves, i).Name = name(i);
    set_.EarthPressureCombined.Subject = name(problems - 1);
    set_.PyCurves.Subject = name(problems - 1);
    if (project_.LongTerm) return;
    for (TGraphPlot* graph : set_.DepthGraphs()) graph->Subject = QLatin1String(kStageCaptionNote);
    set_.DeflectionMomentShear.Subject = QLatin1String(kStageCaptionNote);
}

void TPlotDataReader::EqualiseLengths() {
    std::vector<int> pressureRows, resultRows;
    for (const TProblemResults& results : set_.Results()) {
        pressureRows.push_back(static_cast<int>(results.EarthPressure.size()));
        resultRows.push_back(static_cast<int>(results.Rows.size()));
    }
    RepeatLastPoints(set_.EarthPressure, kMainCurves, pressureRows);
    for (TGraphPlot* graph : set_.DepthGraphs()) RepeatLastPoints(*graph, kMainCurves, resultRows);
    for (int list : {kMainCurves, kSecondPanel, kThirdPanel})
        RepeatLastPoints(set_.DeflectionMomentShear, list, resultRows);
}

}  // namespace korvex::app
