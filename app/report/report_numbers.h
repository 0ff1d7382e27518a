// How the calculation report writes result values: four significant digits,
// the precision of the plot-data file the values come from, in plain fixed
// notation as long as that stays short (moments of a few hundred thousand
// lbs-in read as such, not in powers of ten).
#pragma once

#include "framework/unit_tokens.h"

#include <QString>

namespace korvex::app {

QString ReportNumber(long double value);

// The unit names of the engine's report and of `korvex run` for a unit
// system: in and lbs, m and kN, or L and F for other consistent units.
struct TResultUnits {
    QString Length;
    QString Force;
    QString Moment() const { return Force + QLatin1Char('-') + Length; }
};

TResultUnits ResultUnits(UnitSystem units);

}  // namespace korvex::app
