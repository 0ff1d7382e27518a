// TProjectTables: the project's data-entry tables with their identifiers,
// captions, row limits, columns, defaults, unit tokens and help texts,
// defined once here. The object plays the main window's part as owner of
// the tables and holder of the modified flag. Table identifiers are
// process-wide, so one instance lives at a time, as one main window does.
#pragma once

#include "framework/grid_table.h"
#include "framework/grid_table_chart.h"
#include "project/table_columns.h"

#include <QList>

namespace korvex::app {

class TProjectTables {
public:
    TProjectTables();
    TProjectTables(const TProjectTables&) = delete;
    TProjectTables& operator=(const TProjectTables&) = delete;

    TGridTable& Sections() { return sections_; }
    TGridTable& Restraints() { return restraints_; }
    TGridTable& Loads() { return loads_; }
    TGridTable& Springs() { return springs_; }
    TGridTable& Tiebacks() { return tiebacks_; }
    TGridTable& PyModifiers() { return pyModifiers_; }
    TGridTable& DistributedLoads() { return distributedLoads_; }
    TGridTable& LongTermDistributedLoads() { return longTermDistributedLoads_; }
    TGridTable& Surcharges() { return surcharges_; }
    TGridTable& SoilLayers() { return soilLayers_; }
    TGridTable& LongTermSoilLayers() { return longTermSoilLayers_; }
    TGridTableChart& PyCurveSets() { return pyCurveSets_; }
    TGridTableChart& MomentCurves() { return momentCurves_; }

    // The eleven plain project tables and the two chart-backed ones.
    QList<TGridTable*> PlainTables();
    QList<TGridTable*> ChartTables();
    QList<TGridTable*> AllTables();
    // The sub-table templates (soil parameters, curve points).
    QList<TGridTable*> Templates();

    // Every project table in English units; the plain tables with their
    // minimum number of rows of default values, the chart-backed ones empty.
    void ResetForNewProject();
    void SetUnits(UnitSystem system);
    void Empty();
    // Gives every plain table with fewer rows than its minimum that minimum.
    void TopUpToMinimum();

    // The project counts as modified when the flag is set or a table holds a
    // changed cell; clearing it clears the change marks of every table.
    bool IsModified();
    void SetModified(bool modified);

private:
    void DefineTemplates();
    void DefineTables();
    void DefineSoilTable(TGridTable& table);

    // The templates of the sub-tables: a soil layer's parameters, one per
    // kind of soil, and the points of a p-y curve and of a moment-EI curve.
    TGridTable clayParameters_, sandParameters_, siltParameters_, strongRockParameters_, weakRockParameters_;
    TGridTableChart pyCurvePoints_, momentCurvePoints_;
    TGridTable sections_, restraints_, loads_, springs_, tiebacks_, pyModifiers_, distributedLoads_,
        longTermDistributedLoads_, surcharges_, soilLayers_, longTermSoilLayers_;
    TGridTableChart pyCurveSets_, momentCurves_;
    bool modified_ = false;
};

}  // namespace korvex::app
