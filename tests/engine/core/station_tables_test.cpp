/*
 * Tests buildStationTables, which turns a problem's section, load, spring and tieback records into
 * per-station tables, echoes each record to the report and updates the support depths carried from
 * the previous problem. It also tests tiebackForces and dataBeyondTip, which read those tables.
 * Each test fills a Fixture's ProblemInput, builds, and checks table entries, echoed lines,
 * carried depths or the DataError thrown.
 */
#include "core/station_tables.h"
#include "core/data_error.h"
#include "core/single_precision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace korvex {
namespace {

const UnitWords kEnglish{" IN", " LBS", "IN", "LBS"};

// Routes an English-unit echo into a string stream so tests can read the echoed lines. The problem
// has 20 increments of 6 in, width Wa 12, and one section of EI 1000 over stations 0 to 20.
struct Fixture {
    ProblemInput input;
    std::ostringstream text;
    fortran::FormattedWriter report{text};
    InputEcho echo{report, kEnglish};
    CarriedState carried;

    Fixture() {
        input.wall.ni = 20;
        input.wall.dx = 6;
        input.wall.wa = 12;
        input.sections = {{0, 20, 1, 1000}};
    }
    StationTables build() { return buildStationTables(input, echo, carried); }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::istringstream in(text.str());
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
};

TEST(StationTables, LoadsFeedLoadCoupleAndReversedAxialTablesAndListTheMoment) {
    Fixture f;
    // The second load spans stations 4 to 8, and its end stations get half values: Q 2 gives 1 at
    // station 4 and 2 at station 6, and the torque 30 gives 15 at station 8. The axial 7 is stored
    // reversed as -7, and the moment list holds one entry at station 4 worth 30 / 12.
    f.input.loads = {{1, 0, 0, 500, 0, 0}, {1, 4, 8, 2, 30, 7}};
    const StationTables t = f.build();
    EXPECT_EQ(t.transverseLoad[0], 500);
    EXPECT_EQ(t.transverseLoad[4], 1);
    EXPECT_EQ(t.transverseLoad[6], 2);
    EXPECT_EQ(t.couple[8], 15);
    EXPECT_EQ(t.axialLoad[6], -7);
    ASSERT_EQ(t.moments.size(), 1u);
    EXPECT_EQ(t.moments[0].station, 4);
    EXPECT_DOUBLE_EQ(t.moments[0].value, 30 / 12.0);
}

// An inclined tieback is an axial member: a horizontal movement y of its head
// stretches it by y cos(angle), and the horizontal part of the force that
// follows is A E cos^2(angle) y / L per tieback. The prestress acts along the
// tieback, so its horizontal part is F0 cos(angle).
TEST(StationTables, TiebackIsASpringAndALoadAtItsStation) {
    struct Case {
        double angle, prestress;
    };
    for (const Case& k : {Case{15, 40000}, Case{30, 0}, Case{0, 40000}}) {
        Fixture f;
        // 10 ft deep, 20 ft unbonded, 8 ft spacing, all already in inches.
        f.input.tiebacks = {{120, 1.5, 29e6, 240, k.angle, 96, k.prestress}};
        const StationTables t = f.build();
        ASSERT_EQ(t.tiebacks.size(), 1u);
        // The cosine uses the same single-precision 3.1416 for the angle conversion, so the 1e-9
        // tolerances hold.
        const double c = std::cos(k.angle * nearestFloat(3.1416f) / 180);
        const double axialStiffness = 1.5 * 29e6 / 240;  // per tieback
        const double perStation = 12 / 96.0;             // share of one tieback in the width Wa
        EXPECT_EQ(t.tiebacks[0].station, 20);
        // At angle 0 the spring is 181250 x 0.125 = 22656.25, and with a prestress of 40000 the
        // load is -5000.
        EXPECT_NEAR(t.springStiffness[20], axialStiffness * c * c * perStation, 1e-9 * axialStiffness) << k.angle;
        EXPECT_NEAR(t.transverseLoad[20], -perStation * c * k.prestress, 1e-9 * 40000) << k.angle;
        // Without prestress, 0.1 in toward the excavation stretches the tieback by 0.1 cos(angle).
        const double y = 0.1;
        const TiebackForces forces = tiebackForces(t.tiebacks[0], y, 12);
        const double axialForce = -k.prestress - axialStiffness * y * c;  // tension negative
        EXPECT_NEAR(forces.perTieback, axialForce, 1e-9 * 40000) << k.angle;
        EXPECT_NEAR(forces.horizontalPerStation, axialForce * c * perStation, 1e-9 * 40000) << k.angle;
    }
}

TEST(StationTables, TiebackThatWouldDivideByZeroIsRefusedWithItsNumber) {
    for (TiebackRecord rec : {TiebackRecord{120, 1, 1, 0, 0, 96, 0}, TiebackRecord{120, 1, 1, 240, 0, 0, 0}}) {
        Fixture f;
        f.input.tiebacks = {{60, 1, 1, 240, 0, 96, 0}, rec};
        // The inner catch checks the message, which names the tieback by its 1-based place, and
        // then rethrows so that EXPECT_THROW still sees the DataError.
        EXPECT_THROW(
            try { f.build(); } catch (const DataError& e) {
                EXPECT_STREQ(e.what(), "ERROR -- TIEBACK 2: UNBONDED LENGTH, SPACING AND WIDTH WA MUST NOT BE ZERO");
                throw;
            },
            DataError);
    }
    Fixture f;
    // A zero width Wa is refused as well, even when the tieback record itself is sound.
    f.input.wall.wa = 0;
    f.input.tiebacks = {{60, 1, 1, 240, 0, 96, 0}};
    EXPECT_THROW(f.build(), DataError);
}

TEST(StationTables, SupportDepthsComeFromSingleStationRecordsAndOthersKeepThePreviousProblemValue) {
    Fixture f;
    f.carried.topSupportDepth = 7;
    f.carried.bottomSupportDepth = 9;
    f.input.loads = {{1, 2, 5, 1, 0, 0}, {1, 3, 3, 1, 0, 0}};
    // Only the load at station 3 is single-station, so the bottom depth becomes 3 x 6 = 18 while
    // the top keeps the carried 7.
    f.build();
    EXPECT_EQ(f.carried.topSupportDepth, 7);
    EXPECT_EQ(f.carried.bottomSupportDepth, 18);

    f.input.springs = {{4, 4, 1, 10, 0}, {6, 9, 1, 10, 0}};
    f.input.tiebacks = {{60, 1, 1, 240, 0, 96, 0}};  // station 10, the last of all
    // The fixture is reused. With single-station records at stations 3, 4 and 10, the top depth
    // comes out at 4 x 6 = 24 and the bottom at 10 x 6 = 60.
    f.build();
    EXPECT_EQ(f.carried.topSupportDepth, 24);
    EXPECT_EQ(f.carried.bottomSupportDepth, 60);
}

TEST(StationTables, EchoesEachRecordInTheLayoutOfItsSpan) {
    Fixture f;
    f.input.sections = {{0, 0, 2, 100}, {0, 20, 1, 200}};  // EI = 100 + 5 i
    f.input.loads = {{1, 5, 5, 10, 0, -3}};
    f.input.springs = {{3, 4, 2, 50, 0}};
    f.input.tiebacks = {{60, 1, 1, 240, 0, 96, 0}};
    f.build();
    const std::vector<std::string> l = f.lines();
    // The records are echoed last, so the six closing lines are the units heading followed by one
    // line per record.
    ASSERT_GE(l.size(), 6u);
    EXPECT_EQ(l[l.size() - 6], "                   LBS-IN**2     LBS     LBS/IN    IN-LBS   IN-LBS     LBS");
    EXPECT_EQ(l[l.size() - 5], "        0      1  0.100E+03 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00");
    EXPECT_EQ(l[l.size() - 4], "           20  0  0.200E+03 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00");
    EXPECT_EQ(l[l.size() - 3], "        5   5  0  0.125E+03 0.100E+02 0.000E+00 0.000E+00 0.000E+00-0.300E+01");
    EXPECT_EQ(l[l.size() - 2], "        3      1  0.115E+03 0.000E+00 0.500E+02 0.000E+00 0.000E+00 0.000E+00");
    // The tieback's S is 1 x 1 / 240 x 12 / 96 = 0.000521, and its EI is 100 + 5 x 10 = 150.
    EXPECT_EQ(l[l.size() - 1], "           10  0  0.150E+03 0.000E+00 0.521E-03 0.000E+00 0.000E+00 0.000E+00");
}

TEST(StationTables, DataBeyondTheTipIsSummed) {
    Fixture f;
    EXPECT_EQ(dataBeyondTip(f.build()), 0);
    // A section reaching station 21, one past the tip at 20, leaves 500 there: half of EI 1000 at
    // the span's end station.
    f.input.sections = {{0, 21, 1, 1000}};
    EXPECT_EQ(dataBeyondTip(f.build()), 500);
}

}  // namespace
}  // namespace korvex
