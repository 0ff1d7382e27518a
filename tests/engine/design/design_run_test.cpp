// Whole runs with a design-data file beside the data file: the section check
// by hand from the results table, and bad design data named in the report
// without stopping the analysis.
#include "core/engine_run.h"
#include "core/run_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace korvex {
namespace {

using test::RunFolder;

// A 4 m cantilever sheet pile in dry sand with 4.1 m embedment, SI units.
constexpr const char* kCantilever =
    "Cantilever sheet pile in sand\r\n2 0\t1\t0\t2\t2 0 1 0 0\r\n81 0.1\t1\t1E-6\t4\t1\r\n0\t81\t1\t50000\r\n0\r\n0\r\n"
    "4\t1\t1\t20\t20\t1\t1\t0\r\n0\t0\t0\t0\t0\t0\r\n0\r\n1\r\n4 20 \r\n18 0.0  32 0.0  24400 0 \r\n"
    "18 0.0  32 0.0  24400 0 \r\n0\r\n";

std::string runWithDesign(RunFolder& folder, const std::string& design) {
    folder.write("wall.rw5d", kCantilever);
    folder.write("wall.design", design);
    folder.writeRunFileList();
    EXPECT_EQ(runEngine(21, folder.path()), 0);
    return folder.read("wall.rw5o");
}

double valueAfter(const std::string& report, const std::string& label) {
    const size_t at = report.find(label);
    EXPECT_NE(at, std::string::npos) << label;
    return std::stod(report.substr(report.find('=', at) + 1, 12));
}

// The largest moment in magnitude of the results table (column 5).
double largestTableMoment(const std::string& report) {
    std::istringstream lines(report.substr(report.find("   ------    ----")));
    std::string line;
    std::getline(lines, line);
    double largest = 0;
    while (std::getline(lines, line) && line.size() > 50) {
        const double m = std::stod(line.substr(42, 12));
        if (std::abs(m) > std::abs(largest)) largest = m;
    }
    return largest;
}

TEST(DesignRun, BendingUtilisationIsTheLargestMomentOverSectionModulusTimesYieldStrength) {
    RunFolder folder;
    const std::string report = runWithDesign(folder, "section_modulus = 0.0002\nyield_strength = 355000\n");
    const double m = largestTableMoment(report);
    ASSERT_GT(std::abs(m), 10.0);
    EXPECT_NEAR(valueAfter(report, "UTILISATION M / MY"), std::abs(m) / (0.0002 * 355000), 0.006);
    EXPECT_NEAR(valueAfter(report, "YIELD MOMENT"), 71.0, 0.01);
}

TEST(DesignRun, BadDesignDataAreNamedInTheReportAndTheAnalysisStands) {
    RunFolder folder;
    const std::string report = runWithDesign(folder, "target_factor = 1.5\nsection_modulus = -2\n");
    EXPECT_NE(report.find("     DESIGN DATA NOT USED -- wall.design, line 2, section_modulus: \"-2\" is not a positive number"),
              std::string::npos);
    EXPECT_NE(report.find("     DESIGN VERDICT: NOT CHECKED"), std::string::npos);
    EXPECT_NE(report.find("     RESULTS -- ITERATION"), std::string::npos);
    EXPECT_NE(report.find("     END OF ANALYSIS"), std::string::npos);
}

}  // namespace
}  // namespace korvex
