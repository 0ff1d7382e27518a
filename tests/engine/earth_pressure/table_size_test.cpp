// The generated earth pressure has one row per inch (or per 5 cm): a wall
// whose increments are far too long must end the run at once with a data
// error naming its length, not fill memory with millions of rows.
#include "core/data_error.h"
#include "core/engine_run.h"
#include "core/run_folder.h"
#include "earth_pressure_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace korvex {
namespace {

using test::EarthPressureRun;
using test::wallProblem;

// A cantilever in sand, English units, with 120 increments of 34 444 in
// (65 miles of wall) and generated earth pressure.
const char* const kFarTooLong =
    "Cantilever sheet pile in sand, increments far too long\r\n"
    "1 0\t1\t0\t2\t2 0 1 0 0\r\n"
    "120 34444\t10\t1E-5\t144\t12\r\n"
    "0\t120\t1\t5.336E9\r\n"
    "0\r\n"
    "0\r\n"
    "144\t12\t12\t1000\t1000\t1\t1\t0\r\n"
    "0\t0\t0\t0\t0\t0\r\n"
    "0\r\n"
    "1\r\n"
    "4 600 \r\n"
    "0.066550926 0.0  32 0.0  90 0 \r\n"
    "0.066550926 0.0  32 0.0  90 0 \r\n"
    "0\r\n";

TEST(GeneratedEarthPressureSize, FarTooLongWallEndsTheRunWithinASecondNamingItsLength) {
    test::RunFolder folder;
    folder.writeRunFileList();
    folder.write("wall.rw5d", kFarTooLong);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(runEngine(21, folder.path()), 0);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took.count(), 1.0);
    const std::string report = folder.read("wall.rw5o");
    EXPECT_NE(report.find("ERROR -- THE WALL LENGTH OF 4133280.00 IN IS TOO GREAT FOR THE GENERATED ACTIVE EARTH "
                          "PRESSURE, WHICH REACHES AT MOST 20000.00 IN (20000 ROWS)"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("END OF ANALYSIS"), std::string::npos);
    EXPECT_FALSE(folder.exists("BMWALL.001"));
}

TEST(GeneratedEarthPressureSize, TableReachesOneThousandMetresOr1667Feet) {
    struct Case {
        const char* name;
        int units;
        double h, dx;
        const char* error;  // nullptr: the table is generated
    };
    const Case cases[] = {
        {"1000 m of wall in SI units", 2, 5.0, 10.0, nullptr},
        {"a centimetre more", 2, 5.0, 10.0001, "THE WALL LENGTH OF 1000.01 M "},
        {"20 000 in of wall in English units", 1, 120.0, 200.0, nullptr},
        {"an inch more", 1, 120.0, 200.01, "THE WALL LENGTH OF 20001.00 IN "},
        {"free height below the limit and the wall tip", 2, 1001.0, 0.1, "THE FREE HEIGHT OF 1001.00 M "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EarthPressureRun run(c.units);
        const ProblemInput problem = wallProblem(c.units, 2, c.h, 100, c.dx, {{4, 25000.0, 18.0, 0, 30, 0}});
        if (!c.error) {
            run.generate(problem);
            EXPECT_EQ(run.rows().size(), 20001u);
            continue;
        }
        try {
            run.generate(problem);
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace korvex
