// TGraphSet: the result graphs of the main window with their settings, and
// the results of every problem of the last run read from the plot-data
// file. It stands in for the main window as owner of the graph components
// until that window exists, and knows nothing of windows itself.
#pragma once

#include "graphics/graph_plot.h"
#include "graphics/plot_project.h"
#include "graphics/problem_results.h"

#include <QObject>
#include <QString>
#include <array>
#include <vector>

namespace korvex::app {

class TGraphSet : public QObject {
    Q_OBJECT

public:
    TGraphSet();
    ~TGraphSet() override;

    // Reads the plot-data file of a run into the graphs and the results.
    // Returns whether the file was read completely; on a failure the graphs
    // keep what was read until then and, when errors are to be reported,
    // information() is raised with the message for the user.
    bool LoadPlotData(const QString& fileName, const TPlotProject& project, bool reportErrors);

    // The twelve graphs in the order of the main window.
    std::array<TGraphPlot*, 12> Graphs();
    // The graphs offered for export to a spreadsheet, in the export order.
    std::array<TGraphPlot*, 7> ExportGraphs();
    // The four graphs of a result against depth, one curve per problem.
    std::array<TGraphPlot*, 4> DepthGraphs();

    // Every graph back to the decorations it started with: a project opened
    // or started anew shows none of the titles, fonts and widths set on the
    // graphs of the one before.
    void ResetDecorations();
    // The soil-layer and wall column of the deflection-moment-shear graph
    // built again from the project, when another stage comes on display.
    void RebuildWallOverlay(const TPlotProject& project);

    std::vector<TProblemResults>& Results() { return results_; }
    // The reader's message for the last failed reading (line and item), for
    // tools that show more than the message for the user; empty after a
    // complete reading.
    const QString& LastReadError() const { return lastReadError_; }

    // The earth pressure of every problem, and its parts from soil and from
    // surcharge loads for the last problem; the p-y curves of the last problem.
    TGraphPlot EarthPressure, EarthPressureCombined, PyCurves;
    // Results against depth, one curve per problem, and the three of them
    // side by side with the soil layers and the wall.
    TGraphPlot Deflection, Moment, Shear, NetReaction, DeflectionMomentShear;
    // Graphs of a section's behaviour, which the plot-data file gives no
    // curves for; they keep their captions and axis titles.
    TGraphPlot EIVsMoment, MomentVsCurvature, Interaction, LoadVsMaxMoment;

signals:
    void information(const QString& message);

private:
    std::vector<TProblemResults> results_;
    std::array<TGraphDecorations, 12> defaults_;
    QString lastReadError_;
};

}  // namespace korvex::app
