#include "core/engine_run.h"

#include "run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace korvex {
namespace {

using test::RunFolder;

// A wall of 10 increments of 12 in, EI 1e9 from 0 to 10, a head load of 1000 lbs,
// with the given restraint and extra blocks; no earth pressure, no curves.
struct Data {
    int ni = 10;
    double dx = 12;
    std::string restraints = "";
    int nRestr = 0;
    int nSect = 1;
    std::string section = "0 10 1 1E9";
    std::string loads = "1\n1 0 0 1000 0 0\n";
    std::string springs = "0\n";
    std::string pyCurves = "";
    int nPy = 0;
    std::string meiCurves = "";
    int nMei = 0;

    std::string text() const {
        std::ostringstream d;
        d << "Test wall\n1 " << nRestr << " " << nSect << " 0 0 0 " << nPy << " 1 " << nMei << " 0\n"
          << ni << " " << dx << " 100 1E-6 0 12\n"
          << restraints << section << "\n" << loads << springs << pyCurves << meiCurves << "0\n";
        return d.str();
    }
};

// A wall of ni increments over 600 in, EI 1e9, head load 1000 lbs.
Data wallOf(int ni) {
    Data d;
    d.ni = ni;
    d.dx = 600.0 / ni;
    d.section = "0 " + std::to_string(ni) + " 1 1E9";
    return d;
}

struct AnalysisRun {
    std::string report, plot;
    explicit AnalysisRun(const Data& data) {
        RunFolder folder;
        folder.writeRunFileList();
        folder.write("wall.rw5d", data.text());
        runEngine(21, folder.path());
        report = folder.read("wall.rw5o");
        plot = folder.read("wall.rw5p");
    }
    // The results-table text, from its heading to the end of the report.
    std::string resultsTable() const {
        const size_t at = report.find("   STA I");
        return at == std::string::npos ? "no results in:\n" + report : report.substr(at);
    }
    // The results rows of the plot-data file (stations 0 to NI + 1): depth,
    // deflection, moment, shear, net reaction.
    std::vector<std::vector<double>> plotRows(int ni) const {
        const std::string header = "\n 1 " + std::to_string(ni + 2) + " 1\n";
        std::istringstream in(plot.substr(std::min(plot.size(), plot.rfind(header) + 1)));
        std::string line;
        std::getline(in, line);
        std::vector<std::vector<double>> rows;
        for (int i = 0; i < ni + 2 && std::getline(in, line); ++i) {
            std::istringstream fields(line);
            rows.emplace_back();
            for (double x; fields >> x;) rows.back().push_back(x);
        }
        return rows;
    }
    // The results-table line of a station.
    std::vector<double> row(int station) const {
        std::istringstream in(report.substr(report.find("   ------    ----")));
        std::string line;
        std::getline(in, line);
        for (int i = 0; i <= station; ++i) std::getline(in, line);
        std::istringstream fields(line);
        std::vector<double> v;
        for (double x; fields >> x;) v.push_back(x);
        return v;
    }
};

TEST(ProblemAnalysis, FixedTipCantileverReportsTheFullTipMomentAndPlotsNIPlusTwoRows) {
    Data d;
    d.nRestr = 1;
    d.restraints = "3 10 0 0\n";
    const AnalysisRun r(d);
    ASSERT_NE(r.report.find("RESULTS -- ITERATION  2"), std::string::npos) << r.report;
    const std::vector<double> tip = r.row(10);
    ASSERT_EQ(tip.size(), 8u);
    EXPECT_NEAR(tip[4], 1000 * 120, 100);  // P L, not half of it
    EXPECT_EQ(tip[7], 0.5e9);              // the EI column keeps the table value
    EXPECT_NE(r.plot.find(" 1 12 1\n"), std::string::npos) << r.plot;
}

// A cantilever fixed at its tip with 1000 lbs at the head, and one fixed at its
// head with the load at the tip: the shear is the load (or the head's reaction
// to it) along the whole wall, the restrained end included, at any number of
// increments, and neither the station next to the fixed end nor the row
// beyond the tip that the plot-data file holds shows more.
TEST(ProblemAnalysis, FixedEndShowsTheShearOfTheWallNotOfItsHalfRigidity) {
    for (int ni : {50, 400}) {
        for (bool fixedHead : {false, true}) {
            Data d = wallOf(ni);
            const std::string tip = std::to_string(ni);
            d.nRestr = 1;
            d.restraints = fixedHead ? "3 0 0 0\n" : "3 " + tip + " 0 0\n";
            if (fixedHead) d.loads = "1\n1 " + tip + " " + tip + " 1000 0 0\n";
            const double shear = fixedHead ? -1000 : 1000;
            const int end = fixedHead ? 0 : ni;
            const int next = fixedHead ? 1 : ni - 1;
            const AnalysisRun r(d);
            const std::string name = std::to_string(ni) + (fixedHead ? " head" : " tip");
            ASSERT_NE(r.report.find("RESULTS -- ITERATION"), std::string::npos) << name << r.report;
            EXPECT_NEAR(r.row(end)[5], shear, 1) << name;
            EXPECT_NEAR(r.row(next)[5], shear, 1) << name;
            EXPECT_NEAR(r.row(next)[6], 0, 1e-3) << name;
            double largest = 0;
            for (const std::vector<double>& row : r.plotRows(ni)) largest = std::max(largest, std::fabs(row.at(3)));
            EXPECT_NEAR(largest, 1000, 0.1) << name;
        }
    }
}

// A rotational spring at the head of a fixed-tip cantilever with 1000 lbs at
// the head holds the head with a couple, its stiffness times the head slope.
// Shear and net reaction take that couple as they take an applied moment: the
// head shows half the head load, as a free head does without the spring, the
// station below it the full load and no reaction, at any number of increments.
TEST(ProblemAnalysis, HeadRotationalSpringActsOnShearAndReactionAsACouple) {
    for (int ni : {60, 240}) {
        Data d = wallOf(ni);
        d.nRestr = 1;
        d.restraints = "3 " + std::to_string(ni) + " 0 0\n";
        d.springs = "1\n0 0 1 0 1E7\n";
        const AnalysisRun r(d);
        ASSERT_NE(r.report.find("RESULTS -- ITERATION"), std::string::npos) << ni << r.report;
        EXPECT_LT(r.row(0)[4], -1e5) << ni;  // the spring's couple at the head
        EXPECT_NEAR(r.row(0)[5], 500, 1) << ni;
        EXPECT_NEAR(r.row(0)[6], 1000, 1) << ni;
        EXPECT_NEAR(r.row(1)[5], 1000, 1) << ni;
        EXPECT_NEAR(r.row(1)[6], 0, 1e-3) << ni;
    }
}

// A moment-stiffness curve that gives the wall its own EI at every moment
// changes nothing: the wall's ends keep half of it in the stiffness table, as
// the section leaves them, and report their moment with the full EI.
TEST(ProblemAnalysis, ConstantMomentStiffnessCurveEqualToTheWallsRigidityChangesNoResult) {
    Data onSprings = wallOf(60);
    onSprings.loads = "1\n1 0 0 1000 300000 0\n";
    onSprings.springs = "1\n0 60 1 2000 0\n";
    Data fixedTip = wallOf(60);
    fixedTip.loads = onSprings.loads;
    fixedTip.nRestr = 1;
    fixedTip.restraints = "3 60 0 0\n";
    for (const Data& plain : {onSprings, fixedTip}) {
        Data curved = plain;
        curved.nMei = 1;
        curved.meiCurves = "0 60 2\n0 1E9\n1E12 1E9\n";
        const AnalysisRun a(plain);
        const AnalysisRun b(curved);
        ASSERT_NE(a.report.find("RESULTS -- ITERATION"), std::string::npos) << a.report;
        EXPECT_EQ(b.resultsTable(), a.resultsTable());
        EXPECT_EQ(b.plotRows(60), a.plotRows(60));
    }
}

struct ErrorCase {
    const char* name;
    Data data;
    const char* reportText;
    // An error met in the solution leaves whole problem sections: no earth
    // pressure, no curves, an empty results block.
    bool inSolution = false;
};

TEST(ProblemAnalysis, DataErrorsEndTheRunWithTheirMessage) {
    Data tooMany;
    tooMany.nRestr = 21;
    for (int i = 0; i < 21; ++i) tooMany.restraints += "1 " + std::to_string(i % 10) + " 0 0\n";
    Data disorder;
    disorder.nRestr = 2;
    disorder.restraints = "1 5 0 0\n1 4 0 0\n";
    Data beyond;
    beyond.section = "0 11 1 1E9";
    Data curves64;
    curves64.nPy = 64;
    for (int i = 0; i < 64; ++i) curves64.pyCurves += std::to_string(i / 7) + " 2 1 1\n-1 10\n1 -10\n";
    Data onePoint;
    onePoint.nPy = 1;  // two points at the same deflection
    onePoint.pyCurves = "5 2 1 1\n0 0\n0 -5\n";
    Data hugeLoad;
    hugeLoad.loads = "1\n1 0 0 1E308 0 0\n";
    Data hugeRigidity;
    hugeRigidity.section = "0 10 1 1E308";
    Data tinyIncrement;
    tinyIncrement.dx = 1e-300;
    const char* notFinite = " IS NOT A FINITE NUMBER: THE LOADS, STIFFNESSES OR INCREMENT LENGTH ARE BEYOND THE RANGE "
                            "OF THE ARITHMETIC\n";
    for (const ErrorCase& c :
         {ErrorCase{"restraints", tooMany, "\n\n     TOO MUCH DATA FOR AVAILABLE STORAGE\n\n\n"},
          ErrorCase{"order", disorder, "\n\n     ERROR STOP -- STATIONS NOT IN ORDER\n"},
          ErrorCase{"beyond", beyond, "\n\n     ERROR -- NON-ZERO TABLE 4 DATA BEYOND END\n"},
          ErrorCase{"64 curves", curves64, "\n\n     TOO MUCH DATA FOR AVAILABLE STORAGE\n\n\n"},
          ErrorCase{"curve", onePoint,
                    "     ERROR -- THE P-Y CURVE AT STATION 5 NEEDS AT LEAST TWO POINTS WITH DIFFERENT DEFLECTIONS\n"},
          ErrorCase{"load 1e308", hugeLoad, "ERROR -- IN ITERATION 1 THE DEFLECTION AT STATION 0", true},
          ErrorCase{"EI 1e308", hugeRigidity, "ERROR -- IN ITERATION 1 THE DEFLECTION AT STATION 0", true},
          ErrorCase{"not finite", hugeLoad, notFinite, true},
          ErrorCase{"dx 1e-300", tinyIncrement,
                    "\n\n     ERROR -- INCREMENT LENGTH OUTSIDE 1E-100 TO 1E+100: ITS POWERS IN THE DIFFERENCE EQUATIONS "
                    "VANISH OR OVERFLOW\n",
                    true}}) {
        const AnalysisRun r(c.data);
        EXPECT_NE(r.report.find(c.reportText), std::string::npos) << c.name << "\n" << r.report;
        EXPECT_EQ(r.report.find("RESULTS -- ITERATION"), std::string::npos) << c.name;
        EXPECT_NE(r.report.find("END OF ANALYSIS"), std::string::npos) << c.name;
        // The plot-data file ends with an empty results block and holds no unprintable value.
        EXPECT_TRUE(r.plot.ends_with(" 1 0 1\n")) << c.name << "\n" << r.plot;
        EXPECT_EQ(r.plot.find('*'), std::string::npos) << c.name << "\n" << r.plot;
        if (c.inSolution) {
            EXPECT_EQ(r.plot, " 0\n 1 0\n 1 0 1\n") << c.name;
        }
    }
}

// Where a station's equation has a zero pivot the recursion takes its
// deflection as zero. With a load that nothing there carries, the results
// rest on that stand-in support and say so; a wall that carries no load
// anywhere has nothing to report.
TEST(ProblemAnalysis, ZeroPivotUnderALoadIsReportedWithItsStation) {
    struct Case {
        const char* name;
        Data data;
        const char* warning;
    };
    Data noRigidity;
    noRigidity.section = "0 10 1 0";
    Data hangingLoad;  // stations 7 to 10 hang free of the wall fixed at its head
    hangingLoad.section = "0 5 1 1E9";
    hangingLoad.nRestr = 1;
    hangingLoad.restraints = "3 0 0 0\n";
    hangingLoad.loads = "1\n1 9 9 1000 0 0\n";
    Data unheld;  // neither spring, soil nor restraint
    Data unloaded = noRigidity;
    unloaded.loads = "0\n";
    for (const Case& c :
         {Case{"EI 0", noRigidity,
               "\n\n     ***** ZERO PIVOT AT STATION   0: NOTHING HOLDS THE WALL AGAINST ITS LOADS THERE *****\n"},
          Case{"load below the rigidity", hangingLoad, "***** ZERO PIVOT AT STATION   9:"},
          Case{"wall not held", unheld, "***** ZERO PIVOT AT STATION  10:"}, Case{"no load", unloaded, nullptr}}) {
        const AnalysisRun r(c.data);
        ASSERT_NE(r.report.find("RESULTS -- ITERATION"), std::string::npos) << c.name << "\n" << r.report;
        if (c.warning) {
            EXPECT_NE(r.report.find(c.warning), std::string::npos) << c.name << "\n" << r.report;
        } else {
            EXPECT_EQ(r.report.find("ZERO PIVOT"), std::string::npos) << c.name;
        }
    }
}

// A wall in soft clay with generated curves, with and without an earth pressure
// given by the user (KEP = 1). Only a generated distribution reaches the curve
// generator, so the curves of the plot-data file are the same in both.
std::string clayPlotData(bool userEarthPressure) {
    std::ostringstream d;
    d << "Clay curves\n1 0 1 0 " << (userEarthPressure ? 1 : 0) << " 2 0 1 0 0\n40 6 10 1E-5 120 12\n"
      << "0 40 1 1E9\n0\n0\n" << (userEarthPressure ? "2\n0 0\n240 500\n" : "")
      << "120 12 12 1000 1000 1 1 0\n0 0 0 0 0 0\n0\n1\n1 600\n0.07 0.5 0 0.01 0 0\n0.07 0.5 0 0.01 0 0\n0\n";
    RunFolder folder;
    folder.writeRunFileList();
    folder.write("wall.rw5d", d.str());
    runEngine(21, folder.path());
    return folder.read("wall.rw5p");
}

// The soil-resistance part: from its record "1 <count>" to the results block.
std::string soilResistancePart(const std::string& plot) {
    const size_t from = plot.find("\n 1 5\n");
    const size_t to = plot.find("\n 1 42 1\n");
    if (from == std::string::npos || to == std::string::npos || to < from) return "missing in:\n" + plot;
    return plot.substr(from, to - from);
}

TEST(ProblemAnalysis, EarthPressureGivenByTheUserLeavesTheGeneratedCurvesAsTheyAre) {
    const std::string without = soilResistancePart(clayPlotData(false));
    const std::string with = soilResistancePart(clayPlotData(true));
    ASSERT_EQ(without.rfind("\n 1 5\n     120.10    33\n", 0), 0u) << without;
    EXPECT_EQ(with, without);
}

// Two walls alike but for their SECTION records, both fixed at the tip (station ni).
struct WallPair {
    AnalysisRun a, b;
};
WallPair fixedAtTheTip(Data a, Data b, int ni) {
    for (Data* d : {&a, &b}) {
        d->nRestr = 1;
        d->restraints = "3 " + std::to_string(ni) + " 0 0\n";
    }
    return {AnalysisRun(a), AnalysisRun(b)};
}

// A section above the top of the wall (stations -2 to 0) makes station 0 an
// inner station that holds the full rigidity already: its moment is the one of
// a single section from -2 to 10.
TEST(ProblemAnalysis, SectionAboveTheTopLeavesTheRigidityAtStationZeroAsItIs) {
    Data joined;
    joined.nSect = 2;
    joined.section = "-2 0 1 1E9\n0 10 1 1E9";
    Data single;
    single.section = "-2 10 1 1E9";
    const auto [a, b] = fixedAtTheTip(joined, single, 10);
    ASSERT_NE(a.report.find("RESULTS -- ITERATION"), std::string::npos) << a.report;
    EXPECT_EQ(a.row(0), b.row(0));
    EXPECT_EQ(a.row(0)[7], 1e9);
}

// A section from above the top (station -1) down to the fixed tip of a
// 60-increment cantilever gives the tip its full rigidity, as the same wall
// does with its section split at station 0: the same results at every
// station, and at the tip the moment and shear that continue those along the
// wall, with no reaction next to it.
TEST(ProblemAnalysis, SectionFromAboveTheTopGivesTheTipItsFullRigidity) {
    Data single = wallOf(60);
    single.section = "-1 60 1 1E9";
    Data split = wallOf(60);
    split.nSect = 2;
    split.section = "-1 0 1 1E9\n0 60 1 1E9";
    const auto [a, b] = fixedAtTheTip(single, split, 60);
    ASSERT_NE(a.report.find("RESULTS -- ITERATION"), std::string::npos) << a.report;
    for (int station = 0; station <= 60; ++station) EXPECT_EQ(a.row(station), b.row(station)) << station;
    const std::vector<double> tip = a.row(60), next = a.row(59);
    const double shear = a.row(30)[5];
    EXPECT_NEAR(tip[4], next[4] + shear * 10, 1e-3 * std::fabs(tip[4]));
    EXPECT_NEAR(tip[5], shear, 1e-3 * std::fabs(shear));
    EXPECT_NEAR(next[5], shear, 1e-3 * std::fabs(shear));
    EXPECT_NEAR(next[6], 0, 1e-3 * std::fabs(shear));
}

}  // namespace
}  // namespace korvex
