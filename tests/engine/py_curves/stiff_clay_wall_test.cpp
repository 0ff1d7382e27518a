// A whole run of a cantilever in stiff clay with free water: the generated
// curves must resist the wall where it moves, right below the excavation too.
#include "core/engine_run.h"
#include "core/run_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using korvex::test::RunFolder;

struct StationResult {
    double depth = 0;
    double deflection = 0;
    double reaction = 0;  // net soil reaction per station
};

// The rows of the results table: station, depth, deflection, slope, moment,
// shear, net reaction, EI.
std::vector<StationResult> resultsTable(const std::string& report) {
    std::vector<StationResult> rows;
    std::istringstream in(report);
    std::string line;
    while (std::getline(in, line) && line.find("STA I") == std::string::npos) {
    }
    std::getline(in, line);  // units
    std::getline(in, line);  // dashes
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int station = 0;
        double slope = 0, moment = 0, shear = 0;
        StationResult r;
        if (!(fields >> station >> r.depth >> r.deflection >> slope >> moment >> shear >> r.reaction)) break;
        rows.push_back(r);
    }
    return rows;
}

// SI units: 100 increments of 0.1 m, free height 1 m, EI 50 000 kN m2, 100 kN
// at the head; no earth pressure; stiff clay (c = 100 kPa, E50 = 0.005,
// k = 135 MN/m3) with the water table at the surface.
const char* const kCantilever =
    "Cantilever in stiff clay with free water\r\n"
    "2 0\t1\t0\t0\t2 0 1 0 0\r\n"
    "100 0.1\t0.5\t1E-5\t1\t1\r\n"
    "0\t100\t1\t50000\r\n"
    "1\r\n"
    "1\t0\t0\t100\t0\t0\r\n"
    "0\r\n"
    "1\t1\t1\t0\t0\t1\t1\t0\r\n"
    "0\t0\t0\t0\t0\t0\r\n"
    "0\r\n"
    "1\r\n"
    "2 20 \r\n"
    "19 100 0.0  0.005 135000 0 \r\n"
    "19 100 0.0  0.005 135000 0 \r\n"
    "0\r\n";

TEST(StiffClayWithFreeWaterWall, CantileverMovesWithItsHeadLoadAndTheSoilResistsIt) {
    RunFolder folder;
    folder.writeRunFileList();
    folder.write("wall.rw5d", kCantilever);
    ASSERT_EQ(korvex::runEngine(21, folder.path()), 0);
    const std::string report = folder.read("wall.rw5o");
    EXPECT_EQ(report.find("NOT CLOSED"), std::string::npos);
    EXPECT_EQ(report.find("MAX ALLOWABLE DEFLECTION EXCEEDED"), std::string::npos);

    const std::vector<StationResult> rows = resultsTable(report);
    ASSERT_EQ(rows.size(), 101u);
    EXPECT_GT(rows.front().deflection, 0.0);
    EXPECT_LT(rows.front().deflection, 0.5);
    for (const StationResult& r : rows)
        if (r.depth > 1.0 - 1e-9) { EXPECT_LE(r.reaction * r.deflection, 1e-9) << "soil pushes the wall at " << r.depth << " m"; }
}

}  // namespace
