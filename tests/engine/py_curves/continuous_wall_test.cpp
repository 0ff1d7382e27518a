// Whole runs of a cantilever sheet pile retaining 4 m of dry sand (phi 32,
// 18 kN/m3, Rankine earth pressure, generated curves): a continuous wall whose
// embedment is below even the Coulomb limit-equilibrium depth (2.41 m) cannot
// stand and must not be shown as standing; with ample embedment the wall
// stands.
#include "core/engine_run.h"
#include "core/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

namespace {

using korvex::test::RunFolder;

// SI units, increments of 0.1 m, EI 50 000 kN m2, maximum allowable deflection 1 m.
std::string cantilever(double embedment) {
    const int ni = static_cast<int>(std::lround((4.0 + embedment) / 0.1));
    char text[512];
    std::snprintf(text, sizeof text,
                  "Cantilever sheet pile, 4 m of dry sand, %.1f m embedment\r\n"
                  "2 0\t1\t0\t2\t2 0 1 0 0\r\n"
                  "%d 0.1\t1\t1E-6\t4\t1\r\n"
                  "0\t%d\t1\t50000\r\n"
                  "0\r\n0\r\n"
                  "4\t1\t1\t20\t20\t1\t1\t0\r\n"
                  "0\t0\t0\t0\t0\t0\r\n"
                  "0\r\n1\r\n4 20 \r\n"
                  "18 0.0  32 0.0  24400 0 \r\n"
                  "18 0.0  32 0.0  24400 0 \r\n"
                  "0\r\n",
                  embedment, ni, ni);
    return text;
}

struct Outcome {
    std::string report;
    double headDeflection = 0;
    double largestMoment = 0;
};

Outcome analyse(double embedment) {
    RunFolder folder;
    folder.writeRunFileList();
    folder.write("wall.rw5d", cantilever(embedment));
    EXPECT_EQ(korvex::runEngine(21, folder.path()), 0);
    Outcome o;
    o.report = folder.read("wall.rw5o");
    std::istringstream in(o.report.substr(std::min(o.report.size(), o.report.find("   ------    ----"))));
    std::string line;
    std::getline(in, line);
    for (bool head = true; std::getline(in, line); head = false) {
        std::istringstream fields(line);
        int station = 0;
        double x = 0, y = 0, slope = 0, moment = 0;
        if (!(fields >> station >> x >> y >> slope >> moment)) break;
        if (head) o.headDeflection = y;
        o.largestMoment = std::max(o.largestMoment, std::fabs(moment));
    }
    return o;
}

bool saysItDoesNotStand(const std::string& report) {
    return report.find("SOLUTION NOT CLOSED") != std::string::npos ||
           report.find("MAX ALLOWABLE DEFLECTION EXCEEDED") != std::string::npos;
}

TEST(ContinuousWallInSand, EmbedmentBelowTheLimitEquilibriumDepthIsNotShownAsStanding) {
    const Outcome shallow = analyse(2.0);
    EXPECT_TRUE(saysItDoesNotStand(shallow.report)) << shallow.report.substr(shallow.report.find("RESULTS"), 400);
}

// 4.1 m of embedment (1.2 D0 of the Rankine design): the wall stands, well
// inside its limit state. Its largest moment stays below that of limit
// equilibrium with the full Rankine passive resistance (122.9 kN m/m); the
// head moves 52 mm (33 mm while A up to 2.83 multiplied the passive resistance).
TEST(ContinuousWallInSand, AmpleEmbedmentStandsWithinTheLimitEquilibriumMoment) {
    const Outcome ample = analyse(4.1);
    ASSERT_NE(ample.report.find("RESULTS"), std::string::npos) << ample.report;
    EXPECT_FALSE(saysItDoesNotStand(ample.report));
    EXPECT_EQ(ample.report.find("DEFLECTION OFF Q - W CURVES"), std::string::npos);
    EXPECT_LT(ample.largestMoment, 122.9);
    EXPECT_LT(ample.headDeflection, 0.1);
}

}  // namespace
