/*
 * Sets the axis captions of the result graphs for the run's unit system, picking the English or
 * the SI title for each axis, then copies the deflection, moment and shear captions and unit
 * tokens into the three panels of the combined graph and hands the unit system to every graph. The
 * combined graph reads its captions from the single graphs, so those must be set before it, as
 * they are here.
 */
#include "graphics/axis_titles.h"

#include "framework/unit_tokens.h"
#include "graphics/graph_set.h"

namespace korvex::app {

namespace {

// English runs are shown in ft, in-kips and kips; SI runs and runs in other
// units both get the SI titles, as no titles exist for the other units.
QString Title(UnitSystem units, const char* english, const char* si) {
    return QString::fromLatin1(units == UnitSystem::English ? english : si);
}

}  // namespace

void ApplyAxisTitles(TGraphSet& g, UnitSystem units) {
    const QString depth = Title(units, "Depth (ft)", "Depth (m)");
    const QString moment = Title(units, "Bending Moment (in-kips)", "Bending Moment (m-kN)");
    g.EIVsMoment.XCaption = Title(units, "Moment (in-kips)", "Moment (m-kN)");
    g.EIVsMoment.YCaption = Title(units, "EI (kips-in^2)", "EI (kN-m^2)");
    g.MomentVsCurvature.YCaption = Title(units, "Moment (in-kips)", "Moment (m-kN)");
    g.Interaction.XCaption = moment;
    g.Interaction.YCaption = Title(units, "Axial Load (kips)", "Axial Load (kN)");
    g.Deflection.YCaption = depth;
    g.NetReaction.YCaption = depth;
    g.EarthPressure.YCaption = depth;
    g.Moment.XCaption = moment;
    g.Moment.YCaption = depth;
    g.Shear.XCaption = Title(units, "Shear (kips)", "Shear (kN)");
    g.Shear.YCaption = depth;
    g.LoadVsMaxMoment.XCaption = Title(units, "Maximum Moment (in-kips)", "Maximum Moment (m-kN)");
    g.LoadVsMaxMoment.YCaption = Title(units, "Lateral Load (kips)", "Lateral Load (kN)");

    TGraphPlot& dms = g.DeflectionMomentShear;
    // Comma operators chain the three assignments of each panel; the X unit tokens are not set in
    // this function, so each panel takes whatever token its single graph already holds.
    dms.XCaption = g.Deflection.XCaption, dms.YCaption = g.Deflection.YCaption, dms.XUnits = g.Deflection.XUnits;
    dms.XCaption2 = g.Moment.XCaption, dms.YCaption2 = g.Moment.YCaption, dms.XUnits2 = g.Moment.XUnits;
    dms.XCaption3 = g.Shear.XCaption, dms.YCaption3 = g.Shear.YCaption, dms.XUnits3 = g.Shear.XUnits;

    // SetUnits runs last and for all twelve graphs of the set, the combined one included, so the
    // unit labels follow the same system as the captions.
    for (TGraphPlot* graph : g.Graphs()) graph->SetUnits(units);
}

}  // namespace korvex::app
