/*
 * Picks the graphs to export and writes them: ChosenGraphs keeps graph i of the export order when
 * flag i is set, preserving order, and WriteGraphWorkbook plans the workbook, then writes it.
 */
#include "graphics/widgets/spreadsheet_export.h"

#include "graphics/graph_set.h"
#include "graphics/widgets/spreadsheet_layout.h"
#include "graphics/widgets/xlsx_writer.h"

namespace korvex::app {

std::vector<const TGraphPlot*> ChosenGraphs(TGraphSet& graphs, const TExportChoice& chosen) {
    std::vector<const TGraphPlot*> result;
    const auto all = graphs.ExportGraphs();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (chosen[i]) result.push_back(all[i]);
    }
    return result;
}

QString WriteGraphWorkbook(const std::vector<const TGraphPlot*>& graphs, const QString& fileName) {
    return WriteWorkbook(PlanWorkbook(graphs), fileName);
}

}  // namespace korvex::app
