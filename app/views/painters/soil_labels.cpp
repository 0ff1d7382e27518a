/*
 * Produces the texts beside each soil layer: a name looked up by type code, and a strength line.
 * For each type the line picks the cohesion, friction angle or compressive strength column, adds
 * the unit weight, and reads every value from the table's second row.
 */
#include "views/painters/soil_labels.h"

#include "framework/grid_table.h"
#include "framework/number_text.h"
#include "project/table_columns.h"

#include "korvex_shared.h"

namespace korvex::app {

namespace {

using korvex::shared::SoilType;

// The values of the bottom of the layer stand in the second row; they are
// shown as the table shows them, to eight significant digits.
constexpr int kBottomRow = 1;

QString Value(const TGridTable& properties, int column) {
    // A table too short or too narrow for the column yields an empty value instead of a read out
    // of range.
    if (properties.RowCount() <= kBottomRow || properties.ColumnCount() <= column) return {};
    return FormatReal8(properties.Cell(column, kBottomRow).AsFloat());
}

const QString kPhi = QStringLiteral("\u00F8= ");

}  // namespace

QString SoilName(int soilType) {
    static const QString names[] = {QStringLiteral("Soft clay"), QStringLiteral("Stiff clay w/free water"),
                                    QStringLiteral("Stiff clay w/o free water"), QStringLiteral("Sand"),
                                    QStringLiteral("Silt"), QStringLiteral("Rock"), QStringLiteral("Weak Rock")};
    // Codes start at 1, so code 4 gives names[3], "Sand".
    return soilType >= 1 && soilType <= 7 ? names[soilType - 1] : QString();
}

QString StrengthLine(int soilType, const TGridTable& t) {
    const QString gamma = QStringLiteral("; gamma= ") + Value(t, TClayColumn::UnitWeight);
    switch (static_cast<SoilType>(soilType)) {
    case SoilType::SoftClay:
    case SoilType::StiffClayFreeWater:
    case SoilType::StiffClayNoFreeWater: return QStringLiteral("c= ") + Value(t, TClayColumn::Cohesion) + gamma;
    case SoilType::Sand: return kPhi + Value(t, TSandColumn::Friction) + gamma;
    case SoilType::Silt:
        return kPhi + Value(t, TSiltColumn::Friction) + QStringLiteral("; c= ") + Value(t, TSiltColumn::Cohesion) +
               gamma;
    case SoilType::StrongRock:
        return QStringLiteral("compressive strength= ") + Value(t, TStrongRockColumn::Compressive) + gamma;
    case SoilType::WeakRock:
        return QStringLiteral("compressive strength= ") + Value(t, TWeakRockColumn::Compressive) + gamma;
    }
    // A code that matches none of the cases gives an empty line.
    return {};
}

}  // namespace korvex::app
