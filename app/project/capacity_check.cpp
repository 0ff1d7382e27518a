/*
 * Checks a project against the engine's table capacities before it is called ready, and returns
 * the first breach as a warning whose \r breaks the line. CheckCapacities tests the increment
 * count first. It then tests each table the data file will hold, in the order of its list, and
 * then the point count of every p-y curve and every moment-EI curve. The first failure ends the
 * check. A table whose option is off is skipped, because its rows are not written.
 */
#include "project/capacity_check.h"

#include "project/program_data.h"
#include "table_capacities.h"

#include <QList>

namespace korvex::app {
namespace {

namespace capacity = korvex::shared;

// A table that the data file holds only when its option is on.
struct TCountedTable {
    // True when the table goes into the file, so only then do its rows count against its capacity.
    bool written;
    TGridTable* table;
    int most;
};

QString RowsBeyond(const TGridTable& table, int rows, int most) {
    return QStringLiteral("%1: %2 rows, more than the %3 the analysis can hold.\rPlease check the %1 table")
        .arg(table.Caption())
        .arg(rows)
        .arg(most);
}

// Each row's points (a curve in a cell of the row) between the least and
// the most a curve may have.
std::optional<QString> CheckCurvePoints(TGridTable& curves, int column, int least, int most) {
    for (int row = 0; row < curves.RowCount(); ++row) {
        const TGridTable* points = curves.Cell(column, row).AsTable();
        // A row whose cell holds no curve table counts as zero points, so it fails any least above
        // zero. With the p-y least of 2, a one-point curve in the third row is reported as row 3
        // (row + 1).
        const int count = points ? points->RowCount() : 0;
        if (count < least || count > most)
            return QStringLiteral("%1: the curve in row %2 has %3 points; it may have %4 to %5.\rPlease check the "
                                  "%1 table")
                .arg(curves.Caption())
                .arg(row + 1)
                .arg(count)
                .arg(least)
                .arg(most);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> CheckCapacities(TProgramData& p) {
    TProjectTables& t = p.Tables();
    if (p.Increments < 1 || p.Increments > capacity::kMaxIncrements)
        return QStringLiteral("Number of increments: %1, outside 1 to %2.\rPlease check the Wall Properties window")
            .arg(p.Increments)
            .arg(capacity::kMaxIncrements);
    const bool userPressure = p.UserEarthPressure();
    // The long-term earth-pressure table counts only when the user gives the pressure and a
    // long-term problem is present. Soil layers are always written, so their entry is always
    // checked.
    const QList<TCountedTable> tables = {
        {p.UseRestraints, &t.Restraints(), capacity::kMaxRestraints},
        {p.UseTiebacks, &t.Tiebacks(), capacity::kMaxTiebacks},
        {p.UsePYMod, &t.PyModifiers(), capacity::kMaxPyMods},
        {userPressure, &t.DistributedLoads(), capacity::kMaxEarthPressurePoints},
        {userPressure && p.LongTerm, &t.LongTermDistributedLoads(), capacity::kMaxEarthPressurePoints},
        {p.UseSurcharge, &t.Surcharges(), capacity::kMaxSurcharges},
        {true, &t.SoilLayers(), capacity::kMaxLayers},
        {p.LongTerm, &t.LongTermSoilLayers(), capacity::kMaxLayers},
        {p.UseExtPY, &t.PyCurveSets(), capacity::kMaxCurves},
        {p.UseMEI, &t.MomentCurves(), capacity::kMaxMeiCurves},
    };
    for (const TCountedTable& counted : tables)
        if (counted.written && counted.table->RowCount() > counted.most)
            return RowsBeyond(*counted.table, counted.table->RowCount(), counted.most);
    // p-y curves need at least 2 points and moment-EI curves at least 1. The p-y check runs first,
    // so its fault wins when both tables have one.
    if (p.UseExtPY)
        if (auto fault = CheckCurvePoints(t.PyCurveSets(), TPyCurveSetColumn::Points, 2, capacity::kMaxCurvePoints))
            return fault;
    // Passes the moment-curve result on as it is, which is none when every curve fits.
    if (p.UseMEI) return CheckCurvePoints(t.MomentCurves(), TMomentCurveColumn::Points, 1, capacity::kMaxMeiPoints);
    return std::nullopt;
}

}  // namespace korvex::app
