/*
 * Reads one problem's records from the data input in a fixed order, turning each into fields of
 * ProblemInput. Counts, stations and sizes out of range are refused with a PlainDataError that
 * names the offending line. readControl supplies the counts that decide how many restraint,
 * section, tieback, modifier and curve records the later readers take, while some record groups
 * carry a count record of their own instead. readWall must run before any station check, because
 * the bounds depend on the wall's increment count. Tieback lengths and surcharge distances are
 * converted to base units as they are read.
 */
#include "core/problem_reader.h"

#include <string>

namespace korvex {
namespace {

constexpr double kFeetToInches = 12.0;
constexpr double kMillimetresToMetres = 1000.0;

}  // namespace

// The reported line is the one before the next unread line, that is, the last record read, so
// checks placed right after a read point at that record.
void ProblemReader::fail(const std::string& message) const {
    throw PlainDataError(message + " (LINE " + std::to_string(in_.nextLineNumber() - 1) + ")");
}

std::string ProblemReader::readTitle() {
    // The title is a 70-character text: cut or padded with blanks.
    std::string title = in_.readLine("TITLE");
    title.resize(70, ' ');
    return title;
}

Control ProblemReader::readControl() {
    auto r = in_.read("CONTROL");
    Control c;
    c.units = static_cast<shared::UnitSystem>(r.integer());
    c.restraintCount = r.integer();
    c.sectionCount = r.integer();
    c.pyModifierCount = r.integer();
    c.earthPressure = static_cast<shared::EarthPressureMode>(r.integer());
    c.pyCurveOption = r.integer();
    c.userCurveCount = r.integer();
    c.stageCount = r.integer();
    c.momentStiffnessCurveCount = r.integer();
    c.tiebackCount = r.integer();
    r.finish();
    // The counts are checked only after the whole record is read, so a failure cites the CONTROL
    // line; units, earth-pressure mode and curve option are not among these checks.
    const int counts[] = {c.restraintCount, c.sectionCount, c.pyModifierCount, c.userCurveCount,
                          c.stageCount, c.momentStiffnessCurveCount, c.tiebackCount};
    for (int n : counts)
        if (n < 0) fail("NEGATIVE COUNT " + std::to_string(n) + " IN CONTROL");
    // Only these three counts have upper limits here, and a value equal to its limit passes.
    if (c.pyModifierCount > kMaxPyMods) fail("MORE THAN " + std::to_string(kMaxPyMods) + " P-Y MODIFICATION FACTORS");
    if (c.momentStiffnessCurveCount > kMaxMeiCurves)
        fail("MORE THAN " + std::to_string(kMaxMeiCurves) + " MOMENT-STIFFNESS CURVES");
    if (c.tiebackCount > kMaxTiebacks) fail("MORE THAN " + std::to_string(kMaxTiebacks) + " TIEBACKS");
    return c;
}

// The order of calls is the order the record groups must take in the file; readWall comes first
// because every station check measures against its increment count.
void ProblemReader::readBody(ProblemInput& p) {
    readWall(p);
    readRestraints(p);
    readSections(p);
    readLoads(p);
    readSpringsAndTiebacks(p);
    readPyMods(p);
    // Distributed-load points are read only when the control asks for a user earth pressure, and
    // the soil block only when readsSoilBlock says so; hasSoilBlock keeps that choice for later
    // steps.
    if (p.control.userEarthPressure()) readDistLoads(p);
    p.hasSoilBlock = p.control.readsSoilBlock();
    if (p.hasSoilBlock) readSoilBlock(p);
    readUserCurves(p);
    readMeiCurves(p);
}

int ProblemReader::readContinuation() {
    // At the end of the input there is no further problem, reported as 0; otherwise the first
    // integer of the NEXT record is returned as it stands.
    if (in_.atEnd()) return 0;
    auto r = in_.read("NEXT");
    return r.integer();
}

int ProblemReader::readCount(const char* record, int capacity) {
    auto r = in_.read(record);
    const int n = r.integer();
    r.finish();
    if (n < 0) fail("NEGATIVE COUNT " + std::to_string(n) + " OF " + record + " RECORDS");
    // A capacity of 0 means no upper limit, which is what LOADS and SPRINGS pass; with a capacity
    // of 20, a count of 25 fails as MORE THAN 20 ... RECORDS (25).
    if (capacity > 0 && n > capacity)
        fail("MORE THAN " + std::to_string(capacity) + " " + record + " RECORDS (" + std::to_string(n) + ")");
    return n;
}

void ProblemReader::checkStation(int station, const ProblemInput& p, const char* record) const {
    // Stations may lie up to kStationMargin beyond either end of the wall, from -kStationMargin to
    // ni + kStationMargin, both ends included.
    if (station < -kStationMargin || station > p.wall.ni + kStationMargin)
        fail("STATION " + std::to_string(station) + " IN " + record + " OUTSIDE -3 TO " +
             std::to_string(p.wall.ni + kStationMargin));
}

void ProblemReader::readWall(ProblemInput& p) {
    auto r = in_.read("WALL");
    Wall& w = p.wall;
    w.ni = r.integer();
    w.dx = r.real();
    w.maxDeflection = r.real();
    w.closureTolerance = r.real();
    w.freeHeight = r.real();
    w.wa = r.real();
    r.finish();
    if (w.ni < 1 || w.ni > kMaxIncrements)
        fail("NUMBER OF INCREMENTS " + std::to_string(w.ni) + " OUTSIDE 1 TO " + std::to_string(kMaxIncrements));
    // The test is written as not-greater-than-zero so that a NaN length fails too; the other wall
    // values are taken without checks.
    if (!(w.dx > 0)) fail("INCREMENT LENGTH MUST BE GREATER THAN ZERO");
}

void ProblemReader::readRestraints(ProblemInput& p) {
    // Restraints and sections take their counts from CONTROL and have no count record of their
    // own.
    for (int i = 0; i < p.control.restraintCount; ++i) {
        auto r = in_.read("RESTRAINT");
        Restraint s;
        s.caseCode = r.integer();
        s.station = r.integer();
        s.deflection = r.real();
        s.slope = r.real();
        r.finish();
        checkStation(s.station, p, "RESTRAINT");
        p.restraints.push_back(s);
    }
}

void ProblemReader::readSections(ProblemInput& p) {
    for (int i = 0; i < p.control.sectionCount; ++i) {
        auto r = in_.read("SECTION");
        SectionRecord s;
        s.from = r.integer();
        s.to = r.integer();
        s.interpolation = r.integer();
        s.ei = r.real();
        r.finish();
        checkStation(s.from, p, "SECTION");
        checkStation(s.to, p, "SECTION");
        p.sections.push_back(s);
    }
}

void ProblemReader::readLoads(ProblemInput& p) {
    // Loads and springs are preceded by their own count record, which has no upper limit.
    const int n = readCount("LOADS", 0);
    for (int i = 0; i < n; ++i) {
        auto r = in_.read("LOADS");
        LoadRecord l;
        l.interpolation = r.integer();
        l.from = r.integer();
        l.to = r.integer();
        l.lateralLoad = r.real();
        l.moment = r.real();
        l.axialLoad = r.real();
        r.finish();
        checkStation(l.from, p, "LOADS");
        checkStation(l.to, p, "LOADS");
        p.loads.push_back(l);
    }
}

void ProblemReader::readSpringsAndTiebacks(ProblemInput& p) {
    const int n = readCount("SPRINGS", 0);
    for (int i = 0; i < n; ++i) {
        auto r = in_.read("SPRINGS");
        SpringRecord s;
        s.from = r.integer();
        s.to = r.integer();
        s.interpolation = r.integer();
        s.kLateral = r.real();
        s.kRotational = r.real();
        r.finish();
        checkStation(s.from, p, "SPRINGS");
        checkStation(s.to, p, "SPRINGS");
        p.springs.push_back(s);
    }
    // Depth, unbonded length and spacing are given in feet in English units.
    const double toBase = p.control.units == shared::UnitSystem::English ? kFeetToInches : 1.0;
    // Area, modulus, angle and prestress stay as given, while with English units a depth of 10
    // becomes 120. Tieback depths are real depths rather than stations, so they are not
    // station-checked.
    for (int i = 0; i < p.control.tiebackCount; ++i) {
        auto r = in_.read("TIEBACK");
        TiebackRecord t;
        t.depth = r.real() * toBase;
        t.area = r.real();
        t.modulus = r.real();
        t.unbondedLength = r.real() * toBase;
        t.angle = r.real();
        t.spacing = r.real() * toBase;
        t.prestress = r.real();
        r.finish();
        p.tiebacks.push_back(t);
    }
}

void ProblemReader::readPyMods(ProblemInput& p) {
    for (int i = 0; i < p.control.pyModifierCount; ++i) {
        auto r = in_.read("PYMOD");
        PyModFactor m;
        m.depth = r.real();
        m.pMult = r.real();
        m.yMult = r.real();
        r.finish();
        p.pyMods.push_back(m);
    }
}

void ProblemReader::readDistLoads(ProblemInput& p) {
    const int n = readCount("DISTLOAD", kMaxEarthPressurePoints);
    for (int i = 0; i < n; ++i) {
        auto r = in_.read("DISTLOAD");
        DistLoadPoint d;
        d.depth = r.real();
        d.load = r.real();
        r.finish();
        p.distLoads.push_back(d);
    }
}

void ProblemReader::readSoilBlock(ProblemInput& p) {
    SoilBlock& s = p.soil;
    {
        auto r = in_.read("EARTH");
        EarthRecord& e = s.earth;
        e.freeHeight = r.real();
        e.wa = r.real();
        e.wp = r.real();
        e.backfillWaterDepth = r.real();
        e.excavationWaterDepth = r.real();
        e.activePressureFactor = r.real();
        e.carriedOption = r.integer();
        e.backfillSlope = r.real();
    }
    {
        auto r = in_.read("SURFACE");
        SurfaceRecord& f = s.surface;
        f.uniformLoad = r.real();
        f.legacyDistance = r.real();
        f.legacyPointLoad = r.real();
        f.legacyLineLoad = r.real();
        f.legacyStripLoad = r.real();
        f.legacyStripWidth = r.real();
    }
    // Surcharge distances and widths are given in millimetres in SI units.
    const double divisor = p.control.units == shared::UnitSystem::SI ? kMillimetresToMetres : 1.0;
    const int n = readCount("SURCHARGE", kMaxSurcharges);
    for (int i = 0; i < n; ++i) {
        auto r = in_.read("SURCHARGE");
        SurchargeLoad l;
        l.type = static_cast<shared::SurchargeType>(r.integer());
        l.magnitude = r.real();
        // In SI units a distance of 2500 becomes 2.5; in English units the divisor is 1 and the
        // values stay as given.
        l.x = r.real() / divisor;
        l.width = r.real() / divisor;
        s.surcharges.push_back(l);
    }
    readLayers(p);
}

void ProblemReader::readLayers(ProblemInput& p) {
    // Each layer takes three LAYERS lines: the soil type and bottom depth, then the properties at
    // the layer's top, then those at its bottom.
    const int n = readCount("LAYERS", kMaxLayers);
    for (int i = 0; i < n; ++i) {
        SoilLayer layer;
        int soilType = 0;
        {
            auto r = in_.read("LAYERS");
            soilType = r.integer();
            layer.bottomDepth = r.real();
        }
        // The type is range-checked as an integer before the cast, so no value outside the
        // enumeration's first and last soil types is stored.
        if (soilType < static_cast<int>(shared::SoilType::SoftClay) ||
            soilType > static_cast<int>(shared::SoilType::WeakRock))
            fail("SOIL TYPE " + std::to_string(soilType) + " OUTSIDE 1 TO 7");
        layer.soilType = static_cast<shared::SoilType>(soilType);
        for (auto* values : {&layer.topProperties, &layer.bottomProperties}) {
            auto r = in_.read("LAYERS");
            // Every element of the property array is filled from this one line, so each of the two
            // lines supplies one real per element of the array.
            for (double& v : *values) v = r.real();
        }
        p.soil.layers.push_back(layer);
    }
}

void ProblemReader::readUserCurves(ProblemInput& p) {
    for (int i = 0; i < p.control.userCurveCount; ++i) {
        UserPyCurve c;
        int points = 0;
        {
            auto r = in_.read("PYCURVES");
            c.station = r.integer();
            points = r.integer();
            c.pMult = r.real();
            c.yMult = r.real();
        }
        // Station and point count are checked before any point is read, so a failure cites the
        // PYCURVES header line; a curve needs at least two points.
        checkStation(c.station, p, "PYCURVES");
        if (points < 2 || points > kMaxCurvePoints)
            fail("P-Y CURVE AT STATION " + std::to_string(c.station) + " HAS " + std::to_string(points) +
                 " POINTS, 2 TO " + std::to_string(kMaxCurvePoints) + " EXPECTED");
        // Each point is a line of its own, giving deflection y first and resistance p second.
        for (int k = 0; k < points; ++k) {
            auto r = in_.read("PYCURVES");
            CurvePoint pt;
            pt.y = r.real();
            pt.p = r.real();
            c.points.push_back(pt);
        }
        p.userCurves.push_back(std::move(c));
    }
}

void ProblemReader::readMeiCurves(ProblemInput& p) {
    for (int i = 0; i < p.control.momentStiffnessCurveCount; ++i) {
        MeiCurve c;
        int points = 0;
        {
            auto r = in_.read("MEICURVES");
            c.from = r.integer();
            c.to = r.integer();
            points = r.integer();
        }
        checkStation(c.from, p, "MEICURVES");
        checkStation(c.to, p, "MEICURVES");
        // A moment-stiffness curve may have a single point, unlike a p-y curve, which needs two.
        if (points < 1 || points > kMaxMeiPoints)
            fail("MOMENT-STIFFNESS CURVE HAS " + std::to_string(points) + " POINTS, 1 TO " +
                 std::to_string(kMaxMeiPoints) + " EXPECTED");
        for (int k = 0; k < points; ++k) {
            auto r = in_.read("MEICURVES");
            MomentStiffnessPoint pt;
            pt.moment = r.real();
            pt.ei = r.real();
            c.points.push_back(pt);
        }
        p.meiCurves.push_back(std::move(c));
    }
}

}  // namespace korvex
