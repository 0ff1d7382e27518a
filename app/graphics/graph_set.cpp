/*
 * Builds the twelve result graphs of a run with their object names, captions, curve names, axis
 * captions and unit tokens, records each graph's decorations as its defaults, and loads plot data
 * into them from a file. Graphs() fixes the order used both to record the defaults and to restore
 * them, so the two stay paired by position. A reading failure is caught here: its message is kept
 * and a notice may be signalled, so the exception does not reach the caller.
 */
#include "graphics/graph_set.h"

#include "framework/errors.h"
#include "graphics/plot_data_reader.h"
#include "graphics/wall_overlay.h"

namespace korvex::app {

namespace {

// One constant row describing a graph; its Latin-1 strings are copied into the graph's fields by
// Describe.
struct TGraphDescription {
    const char* name;
    const char* caption;
    const char* curveName;
    const char* xCaption;
    const char* xUnits;
    const char* yCaption;
    const char* yUnits;
    bool xOnTop;
};

void Describe(TGraphPlot& graph, const TGraphDescription& d) {
    graph.setObjectName(QString::fromLatin1(d.name));
    graph.Caption = QString::fromLatin1(d.caption);
    graph.CurveName = QString::fromLatin1(d.curveName);
    graph.XCaption = QString::fromLatin1(d.xCaption);
    graph.XUnits = QString::fromLatin1(d.xUnits);
    graph.YCaption = QString::fromLatin1(d.yCaption);
    graph.YUnits = QString::fromLatin1(d.yUnits);
    graph.XOnTop = d.xOnTop;
}

}  // namespace

TGraphSet::TGraphSet() {
    // The object names are the graphs' own names, by which their windows are known.
    Describe(EarthPressure,
             {"pltLD", "Earth Pressure Distribution", "Curve #", "Distributed load", "F/L", "Depth", "", true});
    Describe(EarthPressureCombined,
             {"PltCombine", "Earth Pressure Combined", "Curve #", "Distributed Load", "F/L", "Depth", "L2", true});
    Describe(PyCurves, {"pltPY", "p-y Curves", "Depth ", "y", "L", "p", "F/L", false});
    // The depth graphs put the X axis on top; the moment and shear graphs carry empty X unit
    // tokens, and their X captions are replaced by ApplyAxisTitles.
    Describe(Deflection, {"pltDef", "Deflection vs Depth", "Load #", "Deflection", "L", "Depth", "", true});
    Describe(Moment, {"pltMom", "Moment vs Depth", "Load #", "Bending Moment", "", "Depth", "", true});
    Describe(Shear, {"pltShear", "Shear vs Depth", "Load #", "Shear", "", "Depth", "", true});
    Describe(NetReaction, {"pltSoil", "Net Reaction vs Depth", "Load #", "Reaction", "F", "Depth", "", true});
    Describe(DeflectionMomentShear,
             {"pltDMS", "Deflection, Moment, Shear vs Depth", "Curve #", "Deflection", "L", "Depth", "", true});
    Describe(EIVsMoment, {"pltMomEi", "EI vs Moment", "Axial Load ", "Moment", "", "EI", "", false});
    Describe(MomentVsCurvature,
             {"pltMomCurv", "Moment vs Curvature", "Axial Load ", "Curvature (rad)", "", "Moment", "", false});
    Describe(Interaction,
             {"pltInter", "Interaction Diagram", "Curve #", "Bending Moment", "", "Axial Load", "", false});
    Describe(LoadVsMaxMoment,
             {"pltLM", "Load vs Max Bending Moment", "Curve #", "Max Bending Moment", "", "Lateral Load", "", false});
    // Set before the defaults are taken below, so a reset keeps the interaction diagram without
    // its legend.
    Interaction.ShowLegend = false;
    // The deflection, moment and shear graphs mark their peak values.
    for (TGraphPlot* graph : {&Deflection, &Moment, &Shear, &DeflectionMomentShear}) graph->PeakValues = true;
    // The defaults are captured only after every adjustment above; defaults_ is indexed in the
    // order of Graphs().
    const auto graphs = Graphs();
    for (std::size_t i = 0; i < graphs.size(); ++i) defaults_[i] = graphs[i]->Decorations();
}

void TGraphSet::ResetDecorations() {
    const auto graphs = Graphs();
    // Restores by the same positions the constructor recorded, so each graph gets back its own
    // defaults.
    for (std::size_t i = 0; i < graphs.size(); ++i) graphs[i]->SetDecorations(defaults_[i]);
}

void TGraphSet::RebuildWallOverlay(const TPlotProject& project) {
    // Only the combined deflection, moment and shear graph gets the wall overlay, and changed is
    // emitted so that anything connected to that graph learns of the new data.
    BuildWallOverlay(DeflectionMomentShear, project);
    emit DeflectionMomentShear.changed();
}

TGraphSet::~TGraphSet() = default;

std::array<TGraphPlot*, 12> TGraphSet::Graphs() {
    return {&EarthPressure, &EarthPressureCombined, &PyCurves,   &Deflection,        &Moment,      &Shear,
            &NetReaction,   &DeflectionMomentShear, &EIVsMoment, &MomentVsCurvature, &Interaction, &LoadVsMaxMoment};
}

std::array<TGraphPlot*, 7> TGraphSet::ExportGraphs() {
    // A subset of seven graphs in an order of its own, different from the order of Graphs().
    return {&PyCurves, &Deflection, &Shear, &Moment, &NetReaction, &EarthPressure, &EarthPressureCombined};
}

std::array<TGraphPlot*, 4> TGraphSet::DepthGraphs() { return {&Deflection, &Moment, &Shear, &NetReaction}; }

bool TGraphSet::LoadPlotData(const QString& fileName, const TPlotProject& project, bool reportErrors) {
    // Cleared first so that a successful read leaves no message from an earlier failure.
    lastReadError_.clear();
    try {
        // A temporary reader fills this set's graphs; only EInOutError is caught, and any other
        // exception passes on to the caller.
        TPlotDataReader(*this, project).Read(fileName);
        return true;
    } catch (const EInOutError& error) {
        lastReadError_ = error.Message();
        // The signalled notice is fixed text; the reader's own message stays in lastReadError_.
        if (reportErrors) emit information(QStringLiteral("An error occured in running the main program."));
        return false;
    }
}

}  // namespace korvex::app
