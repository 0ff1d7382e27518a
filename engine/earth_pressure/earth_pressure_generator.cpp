/*
 * Generates a problem's active earth pressure and writes each stage as a section of the report. It
 * checks the wall data, subdivides the soil layers into a profile, and computes effective
 * overburden, coefficients, per-layer resultants and water pressures in that order. The resulting
 * pressure table goes to a scratch file. Bad data end the run with a DataError; a profile overflow
 * is reported in the run's own words, then ends it with AlreadyReported. readEarthPressureFile
 * reads that file back, applyLoadedWidths scales its rows by the loaded widths, and selectPlotRows
 * thins the rows for a plot.
 */
#include "earth_pressure/earth_pressure_generator.h"

#include "core/data_error.h"
#include "core/file_text.h"
#include "core/list_reader.h"
#include "core/output_file.h"
#include "core/water_unit_weight.h"
#include "earth_pressure/method_constants.h"
#include "earth_pressure/pressure_distribution.h"
#include "earth_pressure/soil_profile.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

namespace korvex {

using namespace earth_pressure;

namespace {

// Banner of a report section: the framed title between two rows of 50 "*".
void banner(fortran::FormattedWriter& out, std::string_view framed) {
    // Two blank lines, a row of 50 asterisks indented six columns, the framed title, another row,
    // then a blank line.
    out.write("(/,/,6X,50\"*\",/,6X,A,/,6X,50\"*\",/)", {framed});
}

// Frames a title in 50 characters, centred (an odd blank goes to the right).
std::string framed(std::string_view title) {
    // A longer title is cut to 48 characters. "SOIL INFORMATION" (16) gets 16 blanks on each side,
    // while a 17-character title gets 15 on the left and 16 on the right.
    const size_t inner = 48;
    const size_t used = title.size() < inner ? title.size() : inner;
    const size_t left = (inner - used) / 2;
    std::string line(inner + 2, ' ');
    line.front() = '*';
    line.back() = '*';
    // The title starts just after the leading '*' plus its left padding.
    line.replace(1 + left, used, title.substr(0, used));
    return line;
}

// Unit labels built from the unit words of the problem.
struct Labels {
    std::string length;          // L3
    std::string force;           // F4
    std::string forcePerLength;  // F4/L2
    std::string pressure;        // F4/L2**2
    std::string unitWeight;      // F4/L2**3, the cube piece "3  " with its two blanks
};

Labels labelsFor(const UnitWords& w) {
    // The per-length label is the force word, a slash and the length word; pressure and unit
    // weight append "**2" and "**3  ".
    const std::string perLength = w.force4 + "/" + w.length2;
    return {w.length3, w.force4, perLength, perLength + "**2", perLength + "**3  "};
}

struct Setup {
    shared::UnitSystem units = shared::UnitSystem::English;
    bool trapezoid = false;
    double freeHeight = 0, wa = 0, wp = 0;
    double waterTable = 0, excavationWater = 0;  // as given (reported)
    // waterTable and excavationWater keep the depths as given for the report; waterInSoil is the
    // clamped copy used in every computation.
    double waterInSoil = 0;  // backfill water table for the computation: at the surface when above it
    double gammaW = 0;
    double uniformLoad = 0, backfillSlope = 0, activePressureFactor = 1;
    double wallLength = 0;
};

Setup setUp(const ProblemInput& input) {
    Setup s;
    const EarthRecord& e = input.soil.earth;
    s.units = input.control.units;
    s.trapezoid = input.control.earthPressure == shared::EarthPressureMode::Trapezoidal;
    s.freeHeight = e.freeHeight;
    s.wa = e.wa;
    s.wp = e.wp;
    s.waterTable = e.backfillWaterDepth;
    // A negative depth, meaning water above the surface, is set to 0 for the computation while the
    // report keeps the given value.
    s.waterInSoil = std::max(e.backfillWaterDepth, 0.0);
    s.excavationWater = e.excavationWaterDepth;
    s.gammaW = waterUnitWeight(s.units);
    s.uniformLoad = input.soil.surface.uniformLoad;
    s.backfillSlope = e.backfillSlope;
    s.activePressureFactor = e.activePressureFactor;
    s.wallLength = input.wall.length();
    // Written as !(x > 0) so a NaN is refused along with zero and negative values.
    if (!(s.freeHeight > 0.0))
        throw DataError("ERROR -- THE FREE HEIGHT OF THE WALL MUST BE GREATER THAN ZERO "
                        "TO GENERATE THE ACTIVE EARTH PRESSURE");
    if (!(s.wallLength > 0.0))
        throw DataError("ERROR -- THE WALL LENGTH (NUMBER OF INCREMENTS TIMES INCREMENT LENGTH) MUST BE "
                        "GREATER THAN ZERO TO GENERATE THE ACTIVE EARTH PRESSURE");
    return s;
}

// A length with its unit word, for a message: "4133280.00 IN".
std::string lengthText(double length, const std::string& unit) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2f", length);
    // Leading blanks of the unit word are dropped, so a length of 4133280 with unit "  IN" gives
    // "4133280.00 IN".
    const size_t first = unit.find_first_not_of(' ');
    return std::string(digits) + " " + (first == std::string::npos ? "" : unit.substr(first));
}

// The table runs from the top of the wall down to the wall tip (or the
// excavation level, when that lies deeper). A depth that would need more rows
// than a table may hold ends the run before anything is generated, naming
// the length that drives it.
void checkTableSize(const Setup& s, const Labels& u) {
    // The deeper of wall length and free height fixes how many rows the table needs, and the
    // message names that length.
    const bool byWall = s.wallLength >= s.freeHeight;
    const double depth = byWall ? s.wallLength : s.freeHeight;
    const int steps = rowsPerLengthUnit(s.units);
    // The row count is rows per length unit times the depth, and it must not exceed
    // kMaxPressureRows.
    if (steps * depth <= kMaxPressureRows) return;
    throw DataError(std::string("ERROR -- THE ") + (byWall ? "WALL LENGTH" : "FREE HEIGHT") + " OF " +
                    lengthText(depth, u.length) +
                    " IS TOO GREAT FOR THE GENERATED ACTIVE EARTH PRESSURE, WHICH REACHES AT MOST " +
                    lengthText(kMaxPressureRows / steps, u.length) + " (" +
                    std::to_string(static_cast<long long>(kMaxPressureRows)) +
                    " ROWS): CHECK THE NUMBER AND LENGTH OF THE INCREMENTS");
}

void writeWallInformation(fortran::FormattedWriter& out, const Setup& s, const Labels& u) {
    banner(out, "*                WALL INFORMATION                *");
    // Each line holds a label, a value in E10.3 and a unit word; slope and factor pass an empty
    // unit.
    const char* line = "(6X,A,E10.3,A)";
    out.write(line, {"FREE HEIGHT OF WALL                    = ", s.freeHeight, u.length});
    out.write(line, {"WIDTH FOR EARTH PRESSURE, WA           = ", s.wa, u.length});
    out.write(line, {"WIDTH FOR SOIL RESISTANCE, WP          = ", s.wp, u.length});
    out.write(line, {"DEPTH TO THE WATER TABLE AT BACKFILL   = ", s.waterTable, u.length});
    out.write(line, {"DEPTH TO THE WATER TABLE AT EXCAVATION = ", s.excavationWater, u.length});
    out.write(line, {"UNIT WEIGHT OF WATER                   = ", s.gammaW, u.unitWeight});
    out.write(line, {"SLOPE OF THE BACKFILL (deg.)           = ", s.backfillSlope, ""});
    out.write(line, {"MODIFICATION FOR ACTIVE EARTH PRESSURE = ", s.activePressureFactor, ""});
}

// Writes the surcharge section. The current surcharge starts as the single
// surcharge of the SURFACE record and takes each listed load in turn, so it
// ends as the last listed load.
void writeSurchargeInformation(fortran::FormattedWriter& out, const ProblemInput& input, const Labels& u,
                               CurrentSurcharge& current) {
    banner(out, "*              SURCHARGE INFORMATION             *");
    out.write("(6X,A,E10.3,A)", {"UNIFORM SURFACE PRESSURE     =", input.soil.surface.uniformLoad, u.pressure});
    // Loads are numbered from 1 in the order listed.
    int number = 0;
    for (const SurchargeLoad& load : input.soil.surcharges) {
        ++number;
        // Each listed load clears `current` first, so only the last load's fields survive; with no
        // listed loads, `current` keeps the SURFACE record's values.
        current = CurrentSurcharge{};
        current.x = load.x;
        current.width = load.width;
        out.line();
        out.write("(6X,A,I10)", {"SURCHARGE LOADING NO.        = ", number});
        if (load.type == shared::SurchargeType::Strip) {
            current.strip = load.magnitude;
            out.write("(6X,A,E10.3,A)", {"STRIP LOAD                   = ", load.magnitude, u.pressure});
            out.write("(6X,A,E10.3,A)", {"WIDTH OF THE STRIP LOAD      = ", load.width, u.length});
            out.write("(6X,A,E10.3,A)", {"HORIZONTAL DISTANCE BETWEEN  = ", load.x, u.length});
            out.write("(6X,A)", {"WALL AND MIDDLE OF STRIP WIDTH          "});
        } else {
            // Any load that is not a strip is a line load or otherwise a point load, each with its
            // own unit.
            const bool line = load.type == shared::SurchargeType::Line;
            if (line) {
                current.line = load.magnitude;
                out.write("(6X,A,E10.3,A)", {"LINE LOAD                    = ", load.magnitude, u.forcePerLength});
            } else {
                current.point = load.magnitude;
                out.write("(6X,A,E10.3,A)", {"POINT LOAD                   = ", load.magnitude, u.force});
            }
            out.write("(6X,A,E10.3,A)", {"HORIZONTAL DISTANCE BETWEEN  = ", load.x, u.length});
            out.write("(6X,A)", {"THE WALL AND SURCHARGE         "});
        }
    }
}

void writeSoilInformation(fortran::FormattedWriter& out, const SoilProfile& profile, shared::UnitSystem units) {
    banner(out, framed("SOIL INFORMATION"));
    const bool english = units == shared::UnitSystem::English;
    // For other unit systems the banner is still written, but the table is not.
    if (!english && units != shared::UnitSystem::SI) return;  // the table is given in feet or metres only
    out.write("(6X,A)", {"         TOTAL   COHESION/       TOTAL UNIT"});
    out.write("(6X,A)", {"LAYER  THICKNESS STRENGTH    PHI   WEIGHT   DRAINED  ZTOP"});
    if (english)
        out.write("(7X,A3,A10,A11,A8,A9,2X,A6,A8)", {"NO.", "FT", "PSI", "DEG", "PCI", "T OR F", "FT"});
    else
        out.write("(7X,A3,A10,A11,A8,A9,2X,A6,A8)", {"NO.", " M", "kPa", "DEG", "kN/M^3", "T OR F", " M"});
    // English lengths are held in inches and shown in feet: 120 becomes 10.00.
    const double lengthScale = english ? 12.0 : 1.0;  // inches to feet
    int number = 0;
    // The braced list is evaluated left to right, so ++number gives 1 for the first layer.
    for (const WorkingLayer& l : profile.layers)
        out.write("(7X,I3,F10.2,F11.1,F8.1,F9.3,5X,A1,F10.2)",
                  {++number, l.thickness / lengthScale, l.strength, l.phi, l.gamma, l.drained ? "T" : "F",
                   l.ztop / lengthScale});
}

void writeOverburden(fortran::FormattedWriter& out, const SoilProfile& profile, const Labels& u) {
    banner(out, framed("EFFECTIVE OVERBURDEN STRESS"));
    out.write("(6X,A)", {"          DEPTH                     STRESS       "});
    out.write("(12X,A10,17X,A10)", {u.length, u.pressure});
    // One row per layer: the depth of its top and the effective overburden stored there.
    for (const WorkingLayer& l : profile.layers) out.write("(12X,E10.3,17X,E10.3)", {l.ztop, l.overburden});
}

// Coefficients of every layer, with the report table; a backfill slope not
// smaller than the friction angle of a layer whose top lies above the
// excavation level is warned about in the run notes and the report each time
// it is met.
void computeCoefficients(RunContext& ctx, SoilProfile& profile, double beta, double freeHeight) {
    fortran::FormattedWriter& out = ctx.report;
    banner(out, "* ACTIVE AND PASSIVE EARTH PRESSURE COEFFICIENT  *");
    out.write("(6X,A)", {"  LAYER         ACTIVE EARTH     PASSIVE EARTH     OPTIONAL EARTH"});
    out.write("(6X,A)", {"   NO.          COEFFICIENT      COEFFICIENT       COEFFICIENT   "});
    for (int i = 0; i < static_cast<int>(profile.layers.size()); ++i) {
        WorkingLayer& l = profile.layers[i];
        const Coefficients c = earthPressureCoefficients(l.phi, beta);
        l.ka = c.ka;
        l.rootKa = c.rootKa;
        l.kp = c.kp;
        // Warned once per layer whose top lies above the excavation level, in both the run notes
        // and the report; deeper layers are not warned about.
        if (c.slopeTooSteep && l.ztop < freeHeight) {
            const char* warning = "(/,6X,A,/,6X,A)";
            const char* first = "**** WARNING ******";
            const char* second = "THE BACKFILL SLOPE ANGLE SHOULD BE LESS THAN THE 'INTERNAL FRICTION ANGLE OF SAND.";
            ctx.notes.write(warning, {first, second});
            out.write(warning, {first, second});
        }
        // The row shows the computed Ka and Kp beside the optional coefficient, before any
        // substitution.
        out.write("(10X,I2,9X,E10.3,8X,E10.3,8X,E10.3)", {i + 1, l.ka, l.kp, l.optionalK});
        // Substituted only after the row is written, so the report keeps the computed Ka. Setting
        // rootKa to 0 drops the cohesion term from the later resultants.
        if (l.optionalK > kOptionalCoefficientGiven) {
            l.ka = l.optionalK;  // the user's coefficient, without a cohesion term
            l.rootKa = 0.0;
        }
    }
}

void writeResultants(fortran::FormattedWriter& out, const SoilProfile& profile, const Labels& u) {
    banner(out, "*      ACTIVE EARTH PRESSURE OF EACH LAYER       *");
    out.write("(6X,A)", {" LAYER    PA1     Z1       PA2     Z2         PA3     Z3        PA4"});
    out.write("(8X,3(1X,A10,1X,A6),1X,A10)",
              {u.forcePerLength, u.length, u.forcePerLength, u.length, u.forcePerLength, u.length, u.forcePerLength});
    // Only layers above the excavation level have resultants.
    for (int i = 0; i < profile.layersAboveExcavation(); ++i) {
        const WorkingLayer& l = profile.layers[i];
        out.write("(6X,I2,3(1X,F10.2,1X,F6.2),1X,F10.2)", {i + 1, l.pa1, l.z1, l.pa2, l.z2, l.pa3, l.z3, l.pa4});
    }
}

void writeWaterPressures(fortran::FormattedWriter& out, const SoilProfile& profile, const Labels& u) {
    banner(out, framed("ACTIVE WATER PRESSURE OF EACH LAYER"));
    out.write("(6X,A)", {" LAYER    PW1     Z1       PW2      Z2                "});
    out.write("(8X,2(1X,A10,1X,A6))", {u.forcePerLength, u.length, u.forcePerLength, u.length});
    const int first = firstWaterLayer(profile);
    // Starts at the first water layer and lists only drained layers below the water table.
    for (int i = first; i < profile.layersAboveExcavation(); ++i) {
        const WorkingLayer& l = profile.layers[i];
        if (!l.drained || !l.belowWater) continue;
        out.write("(6X,I2,2(1X,F10.2,1X,F6.2))", {i + 1, l.pw1, l.zw1, l.pw2, l.zw2});
    }
}

void writeEarthPressureFile(const std::filesystem::path& path, const PressureTable& table) {
    OutputFile file;
    // An existing file of that name is written over.
    if (!file.open(path, OutputFile::kDefaultCapacity, Replace::WriteOver))
        throw DataError("ERROR -- THE EARTH-PRESSURE FILE " + path.string() + " CANNOT BE CREATED");
    fortran::FormattedWriter out(file);
    // The row count comes first, so readEarthPressureFile knows how many rows follow.
    out.list({static_cast<long long>(table.rows.size())});
    for (const PressureRow& r : table.rows)
        out.write("(5X,E10.3,4X,E10.3,4X,E10.3,4X,E10.3)", {r.depth, r.total, r.soil, r.surcharge});
    // Closing is checked because a write that failed in the buffer may only show at close.
    if (!file.close()) throw DataError("ERROR -- THE EARTH-PRESSURE FILE " + path.string() + " CANNOT BE WRITTEN");
}

}  // namespace

void generateEarthPressure(RunContext& ctx, const ProblemInput& input, const SupportDepths& supports) {
    // 1. Set-up.
    const Setup s = setUp(input);
    const Labels labels = labelsFor(ctx.unitWords);
    // Runs before any report section is written, so a table too large ends the run with no partial
    // output.
    checkTableSize(s, labels);
    const SurchargePressure surcharge(input.soil.surcharges, s.freeHeight, s.wallLength);
    const SurfaceRecord& surface = input.soil.surface;
    // The SURFACE record's single surcharge seeds `current`, and writeSurchargeInformation then
    // replaces it with each listed load.
    CurrentSurcharge current{surface.legacyPointLoad, surface.legacyLineLoad, surface.legacyStripLoad,
                             surface.legacyDistance, surface.legacyStripWidth};

    // 2. Profile.
    SoilProfile profile = subdivide(inputLayers(input), s.freeHeight, s.waterInSoil, s.activePressureFactor);

    // 3. Report of the input; the profile must reach below the excavation.
    writeWallInformation(ctx.report, s, labels);
    // Must come before the resultants below, which read the `current` this call leaves behind.
    writeSurchargeInformation(ctx.report, input, labels, current);
    writeSoilInformation(ctx.report, profile, s.units);
    // Checked after the soil table is written, so the report shows the profile that overflowed.
    if (profile.overflow) {
        // The method's own message for the overflow; the run then ends without another.
        ctx.report.write("(/,/,5X,A,/,5X,A)", {"EXECUTION HAS BEEN TERMINATED BECAUSE SUBDIVISION OF",
                                               "A LAYER HAS LED TO CREATION OF MORE THAN 20 LAYERS."});
        throw AlreadyReported();
    }
    // A negative index means no layer starts at the free height.
    if (profile.excavationLayer < 0)
        throw DataError("ERROR -- NO SOIL LAYER STARTS AT THE EXCAVATION LEVEL: THE FREE HEIGHT OF THE WALL LIES "
                        "AT OR BELOW THE BOTTOM OF THE SOIL PROFILE");

    // 4. The per-layer result fields start cleared (WorkingLayer's initial values).
    // 5. Effective overburden and coefficients.
    const double excavationOverburden = computeOverburden(profile, s.uniformLoad, s.waterInSoil, s.gammaW);
    // Kept on the context for later use in the run.
    ctx.carried.excavationOverburden = excavationOverburden;
    writeOverburden(ctx.report, profile, labels);
    useTotalStressInUndrainedLayers(profile, s.waterInSoil, s.gammaW);
    // Needs the overburden already computed; the profile's Ka, rootKa and Kp are filled only here.
    computeCoefficients(ctx, profile, s.backfillSlope, s.freeHeight);

    // 6. Resultants, water pressures, the net-force check and the pressure table.
    for (int i = 0; i < profile.layersAboveExcavation(); ++i) {
        // Layer i's bottom is the top of layer i + 1, which gives the overburden there and the
        // depth passed below.
        const double svNext = overburdenAtBottom(profile, i, s.waterInSoil, s.gammaW);
        computeLayerResultants(profile.layers[i], svNext, profile.layers[i + 1].ztop, s.gammaW, current, s.freeHeight,
                               i + 1);
    }
    writeResultants(ctx.report, profile, labels);
    // The water section appears only when computeWaterPressures returns true.
    if (computeWaterPressures(profile, s.waterInSoil, s.gammaW)) writeWaterPressures(ctx.report, profile, labels);
    // A net active force below the limit is only warned about, on the console and in the report;
    // the table is still built and written.
    if (netActiveForce(profile) < kNetForceLimit) {
        std::cerr << "Net active pressure is negative." << std::endl;
        ctx.report.write("(/,6X,A)", {"Net active pressure is negative."});
    }

    TableInput in;
    in.units = s.units;
    in.trapezoid = s.trapezoid;
    in.freeHeight = s.freeHeight;
    in.wallLength = s.wallLength;
    // The table uses the clamped water table, not the depth as given.
    in.waterTable = s.waterInSoil;
    in.excavationWater = s.excavationWater;
    in.uniformLoad = s.uniformLoad;
    in.gammaW = s.gammaW;
    in.excavationOverburden = excavationOverburden;
    in.supportCount = supports.recordCount;
    in.firstSupport = supports.top;
    in.lastSupport = supports.bottom;
    // The support count and the top and bottom support depths go with the profile and surcharge
    // into the table.
    const PressureTable table = buildPressureTable(profile, in, surcharge);
    writeEarthPressureFile(ctx.scratchFile(kEarthPressureFileName), table);
}

std::vector<EarthPressureRow> readEarthPressureFile(const std::filesystem::path& path) {
    std::string text;
    if (!readFileText(path, text))
        throw DataError("ERROR -- THE EARTH-PRESSURE FILE " + path.string() + " CANNOT BE OPENED");
    ListReader reader(std::move(text));
    int count = 0;
    {
        auto read = reader.read("THE ROW COUNT OF THE EARTH-PRESSURE FILE");
        count = read.integer();
    }
    // A negative count is refused; zero gives an empty result.
    if (count < 0) throw DataError("ERROR -- THE EARTH-PRESSURE FILE ANNOUNCES A NEGATIVE NUMBER OF ROWS");
    std::vector<EarthPressureRow> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto read = reader.read("A ROW OF THE EARTH-PRESSURE FILE");
        EarthPressureRow row;
        // Each row is read in the order written: depth, total, soil, surcharge.
        row.depth = read.real();
        row.total = read.real();
        row.soil = read.real();
        row.surcharge = read.real();
        rows.push_back(row);
    }
    return rows;
}

void applyLoadedWidths(std::vector<EarthPressureRow>& rows, double freeHeight, double wa, double wp) {
    bool below = false;
    for (EarthPressureRow& row : rows) {
        // Once a row lies below the free height, every later row takes wp, so rows are expected in
        // order of depth. A row exactly at the free height still takes wa.
        if (row.depth > freeHeight) below = true;
        const double width = below ? wp : wa;
        row.total *= width;
        row.soil *= width;
        row.surcharge *= width;
    }
}

std::vector<std::size_t> selectPlotRows(std::size_t count, shared::UnitSystem units) {
    std::vector<std::size_t> rows;
    if (count == 0) return rows;
    std::size_t step = 1;
    // Fifty rows or fewer are all kept. Above that, every sixth row is kept in English units,
    // every fourth in SI, and every row otherwise.
    if (count > 50) step = units == shared::UnitSystem::English ? 6 : units == shared::UnitSystem::SI ? 4 : 1;
    for (std::size_t i = 0; i < count; i += step) rows.push_back(i);
    // The last row is always kept: 53 rows at step 6 give 0, 6, ... 48, then 52.
    if (rows.back() != count - 1) rows.push_back(count - 1);
    return rows;
}

}  // namespace korvex
