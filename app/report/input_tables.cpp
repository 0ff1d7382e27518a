/*
 * Collects the input of the displayed problem as report tables, in the order the report prints
 * them. The wall, configuration, earth pressure and options become value tables built row by row;
 * the other grid tables are converted by TableText, and some are reshaped with extra columns.
 * TInputTables holds the project, its tables and the growing list. Each step appends through Add,
 * and Make moves the list out, so one builder serves one call. Stored lengths are divided, and
 * loads per area multiplied, by the English-unit factor before display.
 */
#include "report/input_tables.h"

#include "framework/grid_table.h"
#include "framework/number_text.h"
#include "framework/unit_tokens.h"
#include "project/program_data.h"
#include "report/grid_table_text.h"
#include "report/problem_outcome.h"

#include <algorithm>
#include <map>

namespace korvex::app {
namespace {

using TRows = std::vector<std::pair<QString, QString>>;

// Depths and heights are entered in ft under English units and kept in in;
// under the other systems both are the same unit.
long double InchesPerDisplayedLength(UnitSystem units) { return units == UnitSystem::English ? 12 : 1; }

QString Number(long double value) { return FormatReal8(value); }
QString YesNo(bool on) { return on ? QStringLiteral("Yes") : QStringLiteral("No"); }

// How the problem gets its earth pressure, as "Generated, trapezoidal".
// The long-term problem always takes the triangular shape.
QString EarthPressureText(const TProgramData& project, bool longTerm) {
    // The user pressure is checked first, so it shows even when generation is also on. With
    // neither generated p-y curves nor a generated pressure, the text is None.
    if (project.UserEarthPressure()) return QStringLiteral("Specified by the user (distributed loads)");
    if (!project.GeneratePY && !project.GeneratedEarthPressure()) return QStringLiteral("None");
    const bool trapezoidal = !longTerm && project.EarthPressure == korvex::shared::EarthPressureMode::Trapezoidal;
    return trapezoidal ? QStringLiteral("Generated, trapezoidal") : QStringLiteral("Generated, triangular");
}

class TInputTables {
public:
    explicit TInputTables(const TProgramData& project) : p_(project), t_(project.Tables()) {}

    std::vector<TReportTable> Make();

private:
    QString Units(const char* token) const { return UnitLabel(QLatin1String(token), p_.Units); }
    QString WithUnits(const QString& quantity, const char* token) const {
        return quantity + QStringLiteral(" (") + Units(token) + QLatin1Char(')');
    }
    // Under English units a stored 240 shows as 20; under the other systems the value is
    // unchanged.
    long double Displayed(long double inches) const { return inches / InchesPerDisplayedLength(p_.Units); }
    // Soil layers matter when either the p-y curves or the earth pressure are generated from them.
    // This gate is shared by the layer tables, the extra configuration rows, the earth-pressure
    // rows and the surcharges.
    bool UsesSoilLayers() const { return p_.GeneratePY || p_.GeneratedEarthPressure(); }

    void Add(TReportTable table) { tables_.push_back(std::move(table)); }
    void Wall();
    void Configuration();
    void EarthPressure();
    void Options();
    void SoilLayers(const TGridTable& layers, const QString& caption);
    void SoilProperties(const TGridTable& layers, const QString& caption);
    void Surcharges();
    void CurveSets();
    void MomentCurves();

    const TProgramData& p_;
    TProjectTables& t_;
    std::vector<TReportTable> tables_;
};

// The order of the calls sets the order of the tables in the report; each long-term table follows
// its short-term one.
std::vector<TReportTable> TInputTables::Make() {
    Wall();
    Add(TableText(t_.Sections(), t_.Sections().Caption()));
    Configuration();
    EarthPressure();
    Options();
    if (UsesSoilLayers()) {
        SoilLayers(t_.SoilLayers(), t_.SoilLayers().Caption());
        if (p_.LongTerm) SoilLayers(t_.LongTermSoilLayers(), t_.LongTermSoilLayers().Caption());
    }
    if (p_.UserEarthPressure()) {
        Add(TableText(t_.DistributedLoads(), t_.DistributedLoads().Caption()));
        if (p_.LongTerm) Add(TableText(t_.LongTermDistributedLoads(), t_.LongTermDistributedLoads().Caption()));
    }
    // Surcharges need the soil layers as well as their own switch, the same condition Options uses
    // when it counts them.
    if (p_.UseSurcharge && UsesSoilLayers()) Surcharges();
    if (p_.UseTiebacks) Add(TableText(t_.Tiebacks(), t_.Tiebacks().Caption()));
    if (p_.UseLoads) Add(TableText(t_.Loads(), t_.Loads().Caption()));
    if (p_.UseSprings) Add(TableText(t_.Springs(), t_.Springs().Caption()));
    if (p_.UseRestraints) Add(TableText(t_.Restraints(), t_.Restraints().Caption()));
    if (p_.UsePYMod) Add(TableText(t_.PyModifiers(), t_.PyModifiers().Caption()));
    if (p_.UseExtPY) CurveSets();
    if (p_.UseMEI) MomentCurves();
    return std::move(tables_);
}

// The wall's own values as the wall-properties window names them; the
// wall length follows from the increments.
void TInputTables::Wall() {
    // The wall length is derived: 40 increments of 6 give 240, which shows as 20 under English
    // units. The increment length, the deflection and the tolerance are printed as stored, with
    // the L unit.
    Add(ValueTable(QStringLiteral("Wall Properties"),
                   {{QStringLiteral("Increments (nodes)"), QString::number(p_.Increments)},
                    {WithUnits(QStringLiteral("Increment Length"), "L"), Number(p_.IncrementLength)},
                    {WithUnits(QStringLiteral("Wall Length"), "L2"), Number(Displayed(p_.Increments * p_.IncrementLength))},
                    {WithUnits(QStringLiteral("Free Height of Wall"), "L2"), Number(Displayed(p_.FreeHeight))},
                    {WithUnits(QStringLiteral("Maximum Allowable Deflection"), "L"), Number(p_.MaxDeflection)},
                    {WithUnits(QStringLiteral("Deflection Closure Tolerance"), "L"), Number(p_.Tolerance)}}));
}

// Widths and water tables; the water tables count only where the soil
// layers are used.
void TInputTables::Configuration() {
    // Without the soil layers only the active width is shown, under the shorter title.
    TRows rows{{WithUnits(QStringLiteral("Width for Active Earth Pressure Calculation, Wa"), "L"), Number(p_.WidthActive)}};
    if (!UsesSoilLayers()) {
        Add(ValueTable(QStringLiteral("Wall Configuration"), rows));
        return;
    }
    rows.push_back({WithUnits(QStringLiteral("Width for Generating p-y Soil Resistance, Wp"), "L"), Number(p_.WidthPY)});
    rows.push_back({WithUnits(QStringLiteral("Depth to the Water Table in Backfill Side, DWb"), "L2"),
                    Number(Displayed(p_.WaterBackfill))});
    rows.push_back({WithUnits(QStringLiteral("Depth to the Water Table in Excavation Side, DWe"), "L2"),
                    Number(Displayed(p_.WaterExcavation))});
    Add(ValueTable(QStringLiteral("Wall Configuration and Water Tables"), rows));
}

// The uniform load, slope and factor shape only a generated earth pressure.
void TInputTables::EarthPressure() {
    TRows rows{{QStringLiteral("Earth Pressure"), EarthPressureText(p_, false)}};
    if (p_.LongTerm) rows.push_back({QStringLiteral("Earth Pressure (Long-Term)"), EarthPressureText(p_, true)});
    if (UsesSoilLayers() && !p_.UserEarthPressure()) {
        // A load per area needs the square of the length factor: under English units 12 × 12 =
        // 144, so a stored 0.5 shows as 72. The other systems keep the stored value.
        const long double perArea = InchesPerDisplayedLength(p_.Units) * InchesPerDisplayedLength(p_.Units);
        rows.push_back({WithUnits(QStringLiteral("Uniform Distributed Load at the Top of Backfill Side"), "F/L2^2"),
                        Number(p_.UniformLoad * perArea)});
        rows.push_back({QStringLiteral("Slope of the Backfill, Beta (deg.)"), Number(p_.BackfillSlope)});
        rows.push_back({QStringLiteral("Modification Factor for Active Earth Pressure"), Number(p_.ActiveFactor)});
    }
    Add(ValueTable(QStringLiteral("Earth Pressure"), rows));
}

void TInputTables::Options() {
    // An option that is off prints No. One that is on prints its table's row count, as "Yes, 1
    // set" or "Yes, 3 sets", and "Yes, 0 sets" for an empty table.
    const auto count = [](bool on, const TGridTable& table, const char* what) {
        if (!on) return QStringLiteral("No");
        const int rows = table.RowCount();
        return QStringLiteral("Yes, %1 %2%3").arg(rows).arg(QLatin1String(what), rows == 1 ? QString() : QStringLiteral("s"));
    };
    Add(ValueTable(QStringLiteral("Analysis Options"),
                   {{QStringLiteral("Analysis"), AnalysisName(p_.StageCount, p_.LongTerm)},
                    {QStringLiteral("Generate p-y Curves from the Soil Layers"), YesNo(p_.GeneratePY)},
                    {QStringLiteral("User-Specified p-y Curves (External)"), count(p_.UseExtPY, t_.PyCurveSets(), "set")},
                    {QStringLiteral("External p-y Modification Factors"), count(p_.UsePYMod, t_.PyModifiers(), "depth")},
                    {QStringLiteral("Additional Surcharge Loads"),
                     count(p_.UseSurcharge && UsesSoilLayers(), t_.Surcharges(), "load")},
                    {QStringLiteral("Tiebacks (Ground Anchors)"), count(p_.UseTiebacks, t_.Tiebacks(), "row")},
                    {QStringLiteral("Concentrated Loads on the Wall"), count(p_.UseLoads, t_.Loads(), "line")},
                    {QStringLiteral("Lateral Springs and Rotational Restraints"), count(p_.UseSprings, t_.Springs(), "line")},
                    {QStringLiteral("Restraints on Deflection or Slope"), count(p_.UseRestraints, t_.Restraints(), "node")},
                    {QStringLiteral("Nonlinear Moment vs EI Curves"), count(p_.UseMEI, t_.MomentCurves(), "curve")}}));
}

// The layers with their top and bottom, then their properties.
void TInputTables::SoilLayers(const TGridTable& layers, const QString& caption) {
    TReportTable table;
    table.Caption = caption;
    const QString depth = QStringLiteral("(") + Units("L2") + QLatin1Char(')');
    table.Header = {{QStringLiteral("Layer")}, {QStringLiteral("Soil Type")}, {QStringLiteral("Top"), depth},
                    {QStringLiteral("Bottom"), depth}};
    // Each layer's top is the bottom of the one above, and the first starts at 0: bottoms 10 and
    // 25 give the rows 0 to 10 and 10 to 25.
    long double top = 0;
    for (int row = 0; row < layers.RowCount(); ++row) {
        const long double bottom = layers.Cell(TSoilLayerColumn::Bottom, row).AsFloat();
        table.Rows.push_back(
            {QString::number(row + 1), CellText(layers, TSoilLayerColumn::Type, row), Number(top), Number(bottom)});
        top = bottom;
    }
    Add(table);
    // The property tables of the same layers follow right after their list.
    SoilProperties(layers, caption);
}

// One table per soil type, its layers' values at the top and the bottom of
// each layer in the columns of the type's parameter window.
void TInputTables::SoilProperties(const TGridTable& layers, const QString& caption) {
    // Keyed by soil type, so the tables come out in ascending type number rather than in the order
    // the types first appear.
    std::map<int, TReportTable> byType;
    for (int row = 0; row < layers.RowCount(); ++row) {
        const TGridTable* properties = layers.Cell(TSoilLayerColumn::Parameters, row).AsTable();
        // A layer without a properties table adds no rows.
        if (!properties) continue;
        // With row labels, each property row begins with its label, under the blank header cell
        // that follows the inserted Layer column.
        const TReportTable values = TableText(*properties, {}, true);
        const int type = layers.Cell(TSoilLayerColumn::Type, row).AsInteger();
        auto [entry, fresh] = byType.try_emplace(type);
        TReportTable& table = entry->second;
        // The first layer of a type fixes the table's caption and header. Later layers of that
        // type only add rows, so their property columns must match the first layer's.
        if (fresh) {
            table.Caption = caption + QStringLiteral(": ") + CellText(layers, TSoilLayerColumn::Type, row);
            table.Header = values.Header;
            table.Header.insert(table.Header.begin(), {QStringLiteral("Layer")});
        }
        for (QStringList cells : values.Rows) {
            // Every row of a layer carries that layer's number, counted from 1.
            cells.prepend(QString::number(row + 1));
            table.Rows.push_back(cells);
        }
    }
    for (auto& [type, table] : byType) Add(std::move(table));
}

// The magnitude's unit follows the load type: a force, a force per length
// or a force per area.
void TInputTables::Surcharges() {
    const TGridTable& loads = t_.Surcharges();
    TReportTable table = TableText(loads, loads.Caption());
    // The header index equals the column index only while every column before Magnitude is
    // reported. TableText drops hidden and sub-table columns, and no row labels are added here.
    table.Header[TSurchargeColumn::Magnitude] = {QStringLiteral("Load Magnitude")};
    table.Header.insert(table.Header.begin() + TSurchargeColumn::Magnitude + 1, {QStringLiteral("Unit")});
    static const char* const kMagnitudeUnits[] = {"F", "F/L", "F/L^2"};
    for (int row = 0; row < loads.RowCount(); ++row) {
        // Clamping keeps the index inside kMagnitudeUnits: a type out of range takes the unit of
        // the nearer end.
        const int type =
            std::clamp(loads.Cell(TSurchargeColumn::Type, row).AsInteger(), int(kPointLoad), int(kStripLoad));
        // The unit cell goes right after the magnitude, matching the header inserted above.
        table.Rows[row].insert(TSurchargeColumn::Magnitude + 1, Units(kMagnitudeUnits[type - kPointLoad]));
    }
    Add(table);
}

// The sets with their nodes, multipliers and point counts; their points
// are echoed in the text report.
void TInputTables::CurveSets() {
    const TGridTable& sets = t_.PyCurveSets();
    // The report leaves out the column of the points' table; their count
    // stands in its place.
    TReportTable table = TableText(sets, sets.Caption());
    // TableText dropped the sub-table column, so inserting at its index puts the count where that
    // column would stand, as long as the columns before it are all reported.
    table.Header.insert(table.Header.begin() + TPyCurveSetColumn::Points, {QStringLiteral("Points")});
    for (int row = 0; row < sets.RowCount(); ++row) {
        const TGridTable* points = sets.Cell(TPyCurveSetColumn::Points, row).AsTable();
        // A set without a points table counts 0.
        table.Rows[row].insert(TPyCurveSetColumn::Points, QString::number(points ? points->RowCount() : 0));
    }
    table.Note = QStringLiteral("The points of every curve are listed in the text report (appendix).");
    Add(table);
}

// The node ranges of the curves, then each curve's moment and EI pairs.
void TInputTables::MomentCurves() {
    const TGridTable& curves = t_.MomentCurves();
    Add(TableText(curves, curves.Caption()));
    for (int row = 0; row < curves.RowCount(); ++row) {
        const TGridTable* points = curves.Cell(TMomentCurveColumn::Points, row).AsTable();
        // A curve without a points table gets no table of its own.
        if (!points) continue;
        // The points table's own caption followed by ", Nodes 1 to 10", taken from the curve's
        // From and To cells.
        const QString caption = QStringLiteral("%1, Nodes %2 to %3")
                                    .arg(points->Caption(), CellText(curves, TMomentCurveColumn::From, row),
                                         CellText(curves, TMomentCurveColumn::To, row));
        Add(TableText(*points, caption));
    }
}

}  // namespace

// A fresh builder for each call, since Make moves the collected tables out.
std::vector<TReportTable> InputTables(const TProgramData& project) { return TInputTables(project).Make(); }

}  // namespace korvex::app
