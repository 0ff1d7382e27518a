#include "core/problem_analysis.h"

#include "core/beam_results.h"
#include "core/boundary_marks.h"
#include "core/curve_setup.h"
#include "core/data_error.h"
#include "core/data_messages.h"
#include "core/earth_pressure_loads.h"
#include "core/input_echo.h"
#include "core/moment_stiffness.h"
#include "core/nonlinear_iteration.h"
#include "core/results_report.h"
#include "core/station_tables.h"
#include "design/design_checks_report.h"

#include <algorithm>

namespace korvex {
namespace {

// The earth pressure as loads at the stations, with its echo and plot-data
// part; returns the distribution for the curve generator.
std::vector<EarthPressureRow> applyEarthPressure(RunContext& ctx, const ProblemInput& input, InputEcho& echo,
                                                 StationTables& tables) {
    const Wall& wall = input.wall;
    std::vector<EarthPressureRow> rows;
    if (input.control.userEarthPressure()) {
        rows = userEarthPressure(input);
        echo.specifiedEarthPressureHeading();
        echo.earthPressureHeading();
        for (const DistLoadPoint& pt : input.distLoads) echo.earthPressurePoint(pt.depth, pt.load);
        writeEarthPressurePlot(ctx.plot, rows);
        if (!rows.empty()) addEarthPressureLoads(rows, rows.back().depth, wall.dx, tables.transverseLoad);
    } else if (input.control.generateEarthPressure()) {
        const SupportDepths supports{ctx.carried.topSupportDepth, ctx.carried.bottomSupportDepth,
                                     static_cast<int>(input.loads.size() + input.springs.size() +
                                                      input.tiebacks.size())};
        generateEarthPressure(ctx, input, supports);
        rows = readEarthPressureFile(ctx.scratchFile(kEarthPressureFileName));
        applyLoadedWidths(rows, wall.freeHeight, input.soil.earth.wa, input.soil.earth.wp);
        std::vector<EarthPressureRow> selected;
        for (size_t k : selectPlotRows(rows.size(), input.control.units)) selected.push_back(rows[k]);
        echo.earthPressureHeading();
        for (const EarthPressureRow& r : selected) echo.earthPressurePoint(r.depth, r.total);
        writeEarthPressurePlot(ctx.plot, selected);
        addEarthPressureLoads(rows, wall.freeHeight, wall.dx, tables.transverseLoad);
    } else {
        ctx.plot.list({0});
    }
    return rows;
}

// The curve generator sees the generated distribution only: a distribution
// given by the user acts on the wall but leaves the curves as they
// are without earth pressure.
std::vector<EarthPressureLoad> loadsForCurveGenerator(const Control& control,
                                                      const std::vector<EarthPressureRow>& rows) {
    std::vector<EarthPressureLoad> loads;
    if (!control.generateEarthPressure()) return loads;
    for (const EarthPressureRow& r : rows) loads.push_back({r.depth, r.total});
    return loads;
}

StationArray carriedDeflections(const std::vector<double>& carried, int ni) {
    StationArray y(ni);
    for (size_t k = 0; k < y.values().size() && k < carried.size(); ++k) y.values()[k] = carried[k];
    return y;
}

// The top or tip of the wall. Its full rigidity: the half value the
// distribution rule or a moment-stiffness curve took off there is put back,
// unless the rigidity goes on past that station (a section above the top),
// which then already holds both halves and is no end of the wall.
WallEnd wallEnd(const StationTables& t, const std::vector<Restraint>& restraints, int station) {
    if (!wallEndsAt(t.ei, station)) return {t.ei[station], false};
    const bool specified =
        std::any_of(restraints.begin(), restraints.end(), [station](const Restraint& r) { return r.station == station; });
    return {t.ei[station] + t.eiEndHalves[station], specified};
}

void storeResults(RunContext& ctx, const std::vector<StationResult>& rows, const StationArray& y) {
    ctx.results.clear();
    for (const StationResult& r : rows) {
        if (r.station >= 0) ctx.results.push_back({r.x, r.deflection, r.moment, r.shear, r.reaction});
    }
    ctx.carried.deflections = y.values();
}

}  // namespace

void analyseProblem(RunContext& ctx, const ProblemInput& input) {
    const Wall& wall = input.wall;
    InputEcho echo(ctx.report, ctx.unitWords);
    echo.wall(wall);
    const BoundaryConditions boundary = makeBoundaryConditions(input.restraints, wall.ni);
    echo.restraints(input.restraints);
    StationTables tables = buildStationTables(input, echo, ctx.carried);

    const std::vector<EarthPressureRow> earthPressure = applyEarthPressure(ctx, input, echo, tables);
    if (dataBeyondTip(tables) != 0) throw DataError(messages::kDataBeyondEnd);
    const std::vector<SoilCurve> curves =
        setUpSoilCurves(ctx, input, echo, loadsForCurveGenerator(input.control, earthPressure));

    checkMomentStiffnessCurves(input.meiCurves, wall.ni);
    updateMomentStiffness(input.meiCurves, carriedDeflections(ctx.carried.deflections, wall.ni), wall.dx, tables.ei,
                          tables.eiEndHalves);

    // The difference equations take dx to the third power and divide by its
    // square: beyond these bounds the loads vanish or overflow. Checked once
    // the earth-pressure and soil-resistance parts of the plot-data file are
    // written, so that the file stays whole.
    if (wall.dx < 1e-100 || wall.dx > 1e100) throw DataError(messages::kIncrementLengthOutOfRange);
    CurveSpreadOptions options;
    if (input.control.generateEarthPressure()) options.excavationStation = nearestStation(wall.freeHeight, wall.dx);
    StationArray y(wall.ni);
    const IterationOutcome outcome =
        solveNonlinear({wall, tables, boundary, curves, options, input.meiCurves}, y, ctx.notes);

    const std::vector<StationResult> rows =
        beamResults(y, {wall.dx, tables.ei, tables.rotationalStiffness, tables.moments,
                        wallEnd(tables, input.restraints, 0), wallEnd(tables, input.restraints, wall.ni)});
    writeResultsReport(ctx, input, outcome, rows, tables.tiebacks, y);
    design::writeDesignChecks(ctx.report, ctx.unitWords,
                              design::designChecks({input, curves, y, rows, tables.tiebacks}, ctx.design));
    storeResults(ctx, rows, y);
}

}  // namespace korvex
