#include "project/control_codes.h"

#include "project/program_data.h"

namespace korvex::app {

namespace {

void EmptyUnless(bool option, TGridTable& table) {
    if (!option) table.SetRowCount(0);
}

// Long-term earth pressure is always generated with the triangular shape.
int EarthPressureCode(TProgramData& p, TSection section) {
    if (p.UserEarthPressure) {
        p.GeneratedEarthPressure = 0;
        return 1;
    }
    if (p.GeneratePY || p.GeneratedEarthPressure) return section == TSection::LongTerm ? 2 : p.EarthShape;
    return 0;
}

}  // namespace

void DeriveControlCodes(TProgramData& p, TSection section) {
    TProjectTables& t = p.Tables();
    EmptyUnless(p.UseRestraints, t.Restraints());
    EmptyUnless(p.UseLoads, t.Loads());
    EmptyUnless(p.UseSprings, t.Springs());
    EmptyUnless(p.UseTiebacks, t.Tiebacks());
    EmptyUnless(p.UsePYMod, t.PyModifiers());
    EmptyUnless(p.UseSurcharge, t.Surcharges());
    EmptyUnless(p.UseExtPY, t.PyCurveSets());
    p.KEP = EarthPressureCode(p, section);
    p.KPY = p.GeneratePY ? 2 : (p.UseExtPY ? 1 : 0);
    p.MEICount = p.UseMEI ? t.MomentCurves().RowCount() : 0;
    p.TiebackCount = p.UseTiebacks ? t.Tiebacks().RowCount() : 0;
    TGridTable& sections = t.Sections();
    if (sections.RowCount() > 0)
        sections.Cell(TSectionColumn::Interpolation, sections.RowCount() - 1).SetInteger(kConstantOverRange);
}

}  // namespace korvex::app
