/*
 * Writes the generated soil-resistance curves to the plot-data file: the units code and curve
 * count first, then each curve's header followed by its (y, p) points, one list record per point.
 */
#include "py_curves/py_plot_data.h"

namespace korvex {

void writeSoilResistancePlotData(fortran::FormattedWriter& plot, shared::UnitSystem units,
                                 const std::vector<SoilDataCurve>& curves, bool withUserCurves) {
    // The unit system is written as its integer code.
    plot.list({static_cast<int>(units), static_cast<int>(curves.size())});
    for (const SoilDataCurve& curve : curves) {
        const int count = static_cast<int>(curve.points.size());
        if (withUserCurves)
            plot.list({curve.station, count});
        else
            plot.write("(1X,F10.2,1X,I5)", {curve.depth, count});
        for (const CurvePoint& pt : curve.points) plot.list({pt.y, pt.p});
    }
}

}  // namespace korvex
