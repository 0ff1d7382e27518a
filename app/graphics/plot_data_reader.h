// TPlotDataReader: fills the result graphs and the per-problem results from
// the plot-data file of a run. The file's problems are read first; the
// graphs and results are then built from them. Every read failure is raised
// as EInOutError and leaves what was read in the graphs.
#pragma once

#include "graphics/graph_set.h"
#include "graphics/plot_data_file.h"

#include <QString>
#include <vector>

namespace korvex::app {

class TPlotDataReader {
public:
    TPlotDataReader(TGraphSet& graphs, const TPlotProject& project) : set_(graphs), project_(project) {}

    void Read(const QString& fileName);

private:
    void ClearGraphs();
    void Build(const std::vector<TPlotDataProblem>& problems);
    void AddEarthPressure(int problem, const TPlotDataProblem& read, int curveCount);
    void AddPyCurves(const TPlotDataProblem& read);
    void NamePyCurve(TLine& curve, const TPyCurveOfFile& read);
    void AddResults(int problem, const TPlotDataProblem& read);
    void GroupPyCurvesByLayer();
    void ApplyTiebackForces(const QString& reportFile);
    void NameProblemCurves(int problems);
    void EqualiseLengths();

    TGraphSet& set_;
    const TPlotProject& project_;
    // The units code of the problem being built, as the file holds it; once
    // all are built, that of the last.
    UnitSystem units_ = UnitSystem::English;
};

}  // namespace korvex::app
