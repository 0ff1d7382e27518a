/*
 * Groups table rows into node ranges: a row whose choice is kInterpolateToNext takes its end from
 * the following row, and that row is then skipped.
 */
#include "views/node_ranges.h"

#include "framework/grid_table.h"
#include "project/table_columns.h"

#include <algorithm>

namespace korvex::app {

std::vector<TNodeRange> NodeRanges(const TGridTable& table, int choiceColumn, int startColumn, int endColumn) {
    std::vector<TNodeRange> ranges;
    for (int i = 0; i < table.RowCount(); ++i) {
        const int first = table.Cell(startColumn, i).AsInteger();
        int endRow = i;
        if (table.Cell(choiceColumn, i).AsInteger() == kInterpolateToNext && i + 1 < table.RowCount()) endRow = i + 1;
        // The end never lies below the start.
        ranges.push_back({i, first, std::max(first, table.Cell(endColumn, endRow).AsInteger())});
        i = endRow;
    }
    return ranges;
}

}  // namespace korvex::app
