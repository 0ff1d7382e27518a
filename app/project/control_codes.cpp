/*
 * Brings the CONTROL codes in line with the option switches before a section is written. Each
 * table whose option is off is emptied, so its rows leave the project and not just the file.
 */
#include "project/control_codes.h"

#include "project/program_data.h"

namespace korvex::app {

namespace {

using korvex::shared::EarthPressureMode;

void EmptyUnless(bool option, TGridTable& table) {
    if (!option) table.SetRowCount(0);
}

// Long-term earth pressure is always generated with the triangular shape.
EarthPressureMode EarthPressureCode(const TProgramData& p, TSection section) {
    if (p.UserEarthPressure()) return EarthPressureMode::UserSpecified;
    // When the pressure is neither user-given nor generated and no p-y curves are generated, the
    // section has no earth pressure. Past that point, section S keeps the project's chosen mode.
    if (!p.GeneratePY && !p.GeneratedEarthPressure()) return EarthPressureMode::None;
    return section == TSection::LongTerm ? EarthPressureMode::Triangular : p.EarthPressure;
}

}  // namespace

void DeriveControlCodes(TProgramData& p, TSection section) {
    TProjectTables& t = p.Tables();
    // Tables are emptied before the counts below are taken, so a switched-off tieback table yields
    // a count of 0 either way.
    EmptyUnless(p.UseRestraints, t.Restraints());
    EmptyUnless(p.UseLoads, t.Loads());
    EmptyUnless(p.UseSprings, t.Springs());
    EmptyUnless(p.UseTiebacks, t.Tiebacks());
    EmptyUnless(p.UsePYMod, t.PyModifiers());
    EmptyUnless(p.UseSurcharge, t.Surcharges());
    EmptyUnless(p.UseExtPY, t.PyCurveSets());
    TControlCodes& codes = p.ControlCodes;
    codes.earthPressure = EarthPressureCode(p, section);
    // Generated p-y curves win over the user's, so with both switches on the code is 2.
    codes.pyCurves = p.GeneratePY ? kGeneratedPyCurves : (p.UseExtPY ? kUserPyCurves : kNoPyCurves);
    codes.momentCurves = p.UseMEI ? t.MomentCurves().RowCount() : 0;
    codes.tiebacks = p.UseTiebacks ? t.Tiebacks().RowCount() : 0;
    TGridTable& sections = t.Sections();
    // This runs on every derivation, so whatever interpolation the user chose for the last section
    // row is replaced.
    if (sections.RowCount() > 0)
        sections.Cell(TSectionColumn::Interpolation, sections.RowCount() - 1).SetInteger(kConstantOverRange);
}

bool HasSoilRecords(const TControlCodes& codes) {
    // Earth-pressure codes 0 and 1 alone need no soil records. A p-y code of 2 needs them whatever
    // the earth-pressure code is.
    return static_cast<int>(codes.earthPressure) > 1 || codes.pyCurves > kUserPyCurves;
}

}  // namespace korvex::app
