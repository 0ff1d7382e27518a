/*
 * Builds the p-y curves of every soil layer below the excavation and writes them both to the
 * report and to the soil-data scratch file. The constructor derives the soil profile, then the
 * property lookup built on it, then the multiplier rule, each once. run writes the report headings
 * and opens the file sized for the user curves plus five generated curves per layer. It copies the
 * user curves, then walks the layers top-down, passing each layer the resistance the layers above
 * it have built up. For every curve a site is assembled, and the layer's soil model builds an
 * excavation branch and a backfill branch; each branch must be finite before it is written.
 */
#include "py_curves/py_curve_generator.h"

#include "core/data_error.h"
#include "core/water_unit_weight.h"
#include "py_curves/curve_modifiers.h"
#include "py_curves/profile_report.h"
#include "py_curves/py_constants.h"
#include "py_curves/soil_model.h"
#include "py_curves/soil_properties.h"
#include "py_curves/soildata_file.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace korvex {
namespace {

using namespace py;

// Sand and silt are the frictional soil types; every other type gives false.
bool usesFriction(shared::SoilType type) { return type == shared::SoilType::Sand || type == shared::SoilType::Silt; }

// A single NaN or infinite deflection or resistance anywhere in a branch makes the whole branch
// fail.
bool finite(const BranchPoints& points) {
    for (const CurvePoint& pt : points)
        if (!std::isfinite(pt.y) || !std::isfinite(pt.p)) return false;
    return true;
}

class CurveGenerator {
public:
    // When wp is zero, the ratio passed to the multiplier rule falls back to 0 instead of dividing
    // by zero; the width itself is checked later, in makeSite.
    CurveGenerator(RunContext& ctx, const ProblemInput& input, const std::vector<EarthPressureLoad>& earthPressure)
        : ctx_(ctx),
          input_(input),
          earthPressure_(earthPressure),
          units_(UnitLabels::from(ctx.unitWords)),
          freeHeight_(input.wall.freeHeight),
          width_(input.soil.earth.wp),
          profile_(buildSoilProfile(input.soil.layers, profileFrame())),
          properties_(profile_),
          multipliers_(input.pyMods, freeHeight_, width_ != 0.0 ? input.soil.earth.wa / width_ : 0.0) {}

    void run() {
        writeProfileReport(ctx_.report, units_, freeHeight_, profile_);
        writeModificationFactors(ctx_.report, input_.pyMods);
        ctx_.report.write("(/,/,6X,\"P-Y CURVES DATA\")");
        // Each layer yields exactly five curves, so the file's curve count is known before any
        // curve is built; for example, 3 layers and 2 user curves declare 2 + 15 = 17 curves.
        const int generated = 5 * static_cast<int>(profile_.layers.size());
        SoilDataWriter file(ctx_.scratchFile(kSoilDataFile), static_cast<int>(input_.userCurves.size()) + generated);
        // User curves are written first, ahead of every generated curve.
        for (const UserPyCurve& curve : input_.userCurves) file.userCurve(curve);
        double resistanceAbove = 0.0;
        // The running sum starts at zero for the top layer, and layer i receives the total of
        // layers 0 to i-1, so the layers must be processed top-down.
        for (size_t i = 0; i < profile_.layers.size(); ++i) resistanceAbove += generateLayer(i, resistanceAbove, file);
    }

private:
    RunContext& ctx_;
    const ProblemInput& input_;
    const std::vector<EarthPressureLoad>& earthPressure_;
    UnitLabels units_;
    double freeHeight_;
    double width_;
    // Members are initialised in declaration order: profile_ needs freeHeight_ and input_ through
    // profileFrame, properties_ needs profile_, and multipliers_ needs freeHeight_ and width_, so
    // they must stay declared after those members.
    SoilProfile profile_;
    SoilProperties properties_;
    MultiplierRule multipliers_;

    // The last value is the wall length plus twice dx, less the free height; for example, length
    // 20, dx 0.5 and free height 6 give 15.
    ProfileFrame profileFrame() const {
        const Wall& w = input_.wall;
        return {freeHeight_, input_.soil.earth.backfillWaterDepth, waterUnitWeight(ctx_.units),
                w.length() + 2.0 * w.dx - freeHeight_};
    }

    // Generates the five curves of a layer; returns its cumulative resistance.
    double generateLayer(size_t i, double resistanceAbove, SoilDataWriter& file) {
        const ProfileLayer& layer = profile_.layers[i];
        // A fresh model is made for each layer, so the resistance it accumulates covers only this
        // layer's curves.
        std::unique_ptr<SoilModel> model = makeSoilModel(layer.soilType);
        const std::array<double, 5> depths = curveDepths(layer, depthOffset(ctx_.units));
        double equivalentTop = 0.0;
        for (int j = 0; j < 5; ++j) {
            CurveSite site = makeSite(i, j, depths[static_cast<size_t>(j)]);
            // The equivalent depth is found once, at the layer's first curve, and only when the
            // layers above resist something; it is then reused for the other four curves, and it
            // stays 0 for the top layer.
            if (j == 0 && resistanceAbove > 0.0) equivalentTop = model->equivalentDepth(site, resistanceAbove);
            site.equivalentTop = equivalentTop;
            model->beginCurve(site);
            // One active offset per site is shared by both branches.
            const double offset = model->activeOffset(site);
            // Excavation must come before backfill, because writeBranch starts the file record
            // only on the excavation side.
            for (Side side : {Side::Excavation, Side::Backfill}) {
                const BranchPoints points = model->branch(site, side, offset, {ctx_.report, units_});
                // A non-finite branch stops generation with a DataError that names the layer
                // number and the depth x.
                if (!finite(points))
                    throw DataError("ERROR -- THE P-Y CURVE OF SOIL LAYER " + std::to_string(site.layerNumber) +
                                    " AT X =" + fortran::formatF(site.x, 10, 2) +
                                    " CANNOT BE FORMED FROM THE SOIL DATA");
                writeBranch(site, side, points, model->style(), file);
            }
        }
        return model->cumulativeResistance();
    }

    CurveSite makeSite(size_t i, int j, double x) const {
        const ProfileLayer& layer = profile_.layers[i];
        CurveSite s;
        // Layers are numbered from 1 in messages and reports.
        s.layerNumber = static_cast<int>(i) + 1;
        s.curveInLayer = j;
        s.x = x;
        s.freeHeight = freeHeight_;
        s.layerTop = layer.top;
        s.layerBottom = layer.bottom;
        s.b = width_;
        if (s.b <= 0.0) undefinedCurve(s, "WIDTH FOR SOIL RESISTANCE, WP", s.b);
        // The ratio is wa / wp but never less than 1; for example, wa 0.6 and wp 1.2 give 1.
        s.ratio = std::max(input_.soil.earth.wa / width_, 1.0);
        properties_.at(usesFriction(layer.soilType) ? Strength::Phi : Strength::Cohesion, x);
        // Strength values are taken at x, the depth below the excavation.
        s.c = properties_.at(Strength::Cohesion, x);
        s.phi = properties_.at(Strength::Phi, x);
        s.e50 = properties_.at(Strength::E50, x);
        s.coefficient = properties_.at(Strength::Coefficient, x);
        s.averageCohesion = properties_.averageCohesion(i, x);
        s.gamma = properties_.averageUnitWeight(x);
        s.kpy = layer.kpy;
        s.excavationOverburden = ctx_.carried.excavationOverburden;
        // The earth load and the multipliers are looked up at x plus the free height, not at x
        // alone.
        s.earthLoad = earthLoadAt(earthPressure_, freeHeight_ + x);
        s.multipliers = multipliers_.at(freeHeight_ + x);
        return s;
    }

    void writeBranch(const CurveSite& site, Side side, const BranchPoints& points, const BranchStyle& style,
                     SoilDataWriter& file) {
        // Report rows list (y, p).
        for (const CurvePoint& pt : points) ctx_.report.write(style.reportRow, {pt.y, pt.p});
        if (style.multiplierLine)
            ctx_.report.write("(/,21X,\" P-Multiplier = \",E10.3,\" Y-Multiplier = \",E10.3)",
                              {site.multipliers.p, site.multipliers.y});
        // Only the excavation branch starts a curve record, at depth freeHeight_ + x; the backfill
        // points are written after it without a record of their own.
        if (side == Side::Excavation) file.generatedCurve(freeHeight_ + site.x);
        int number = 0;
        // File records list (p, y), numbered from 1 within each branch.
        for (const CurvePoint& pt : points) file.point(style.fileRecord, ++number, pt.p, pt.y);
    }
};

}  // namespace

void generatePyCurves(RunContext& ctx, const ProblemInput& input, const std::vector<EarthPressureLoad>& earthPressure) {
    // A progress line goes to standard error before the curves are built.
    std::cerr << " READ SOIL DATA....\n";
    CurveGenerator(ctx, input, earthPressure).run();
}

}  // namespace korvex
