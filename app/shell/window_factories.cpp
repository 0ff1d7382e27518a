/*
 * Sets all six factories, each to a lambda or function that builds the window or dialog of one
 * linked layer.
 */
#include "shell/window_factories.h"

#include "framework/widgets/table_form.h"
#include "framework/widgets/table_windows.h"
#include "graphics/widgets/export_dialog.h"
#include "graphics/widgets/plot_canvas.h"
#include "graphics/widgets/plot_form.h"
#include "shell/staged_dialog.h"
#include "views/profile_form.h"
#include "views/view3d_form.h"

namespace korvex::app {

// Each window layer enables its commands here with one assignment.
TWindowFactories AvailableWindowFactories() {
    TWindowFactories factories;
    // The table form is released from its owning pointer, so the caller takes over the widget; the
    // parent argument is not used here.
    factories.table = [](TGridTable& table, QWidget*) { return CreateTableForm(table).release(); };
    factories.plot = [](TGraphPlot& graph, QWidget* parent) -> QWidget* {
        // A graph that CanDrawGraph rejects gets no window: the factory returns nullptr.
        return CanDrawGraph(graph) ? new TPlotForm(graph, parent) : nullptr;
    };
    factories.profile = [](TProgramData& project, QWidget* parent) { return new TProfileForm(project, parent); };
    factories.view3d = [](TProgramData& project, const TGraphSet& graphs, QWidget* parent) {
        return new T3DForm(project, graphs, parent);
    };
    factories.stagedDialog = ShowStagedDialog;
    factories.exportGraphs = [](TGraphSet& graphs, std::function<bool(int)> available, TWorkbookSaver save, QWidget* parent) {
        // exec runs the export dialog modally, and the dialog is destroyed when the call returns.
        TDlgExport(graphs, std::move(available), std::move(save), parent).exec();
    };
    return factories;
}

}  // namespace korvex::app
