/*
 * Tests p-y curve generation end to end. The fixture's run() calls generatePyCurves, which writes
 * the report and a soil-data file, and then reads the curves back with readSoilData. The expected
 * values are worked out by hand from the soft-clay ultimate resistance and the group reduction.
 * The other tests cover the SoilDataWriter and readSoilData round trip, including values written
 * with no blank between them and branch joining through the origin, and the header layout of
 * writeSoilResistancePlotData.
 */
#include "py_curves/py_curve_generator.h"
#include "py_curves/py_plot_data.h"
#include "py_curves/soildata_file.h"

#include "core/data_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace korvex {
namespace {

namespace fs = std::filesystem;

// Relative difference allowed by three significant digits.
constexpr double kWritten = 5e-3;

// Passes the same six values as both value arrays of the layer, so its properties do not vary with
// depth. Type 1 is reported as a soft clay and type 4 as a sand.
SoilLayer uniformLayer(int type, double bottom, std::array<double, 6> values) {
    return {static_cast<shared::SoilType>(type), bottom, values, values};
}

// A cantilever of 40 increments of 12 in, excavated 120 in, soil-resistance
// width 12 in and earth-pressure width 24 in (group reduction 0.5292 x 2^0.5659).
class PyCurveGeneratorTest : public ::testing::Test {
protected:
    // The random seed and the test name give each test its own folder, which TearDown removes.
    fs::path dir = fs::temp_directory_path() / ("korvex_py_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    RunContext ctx;
    ProblemInput input;

    // The report file must be open before run(), because generation writes into it. In the earth
    // data, the fourth value, which the water-table test varies, is set to 1e6 so that the soil
    // stays dry.
    void SetUp() override {
        fs::create_directories(dir);
        ctx.workDir = dir;
        ctx.reportFile.open(dir / "report.txt");
        ctx.unitWords = UnitWords::forUnits(shared::UnitSystem::English);
        input.control.units = shared::UnitSystem::English;
        input.control.pyCurveOption = Control::kGeneratedPyCurves;
        input.wall.ni = 40;
        input.wall.dx = 12;
        input.wall.freeHeight = 120;
        input.soil.earth = {120, 24, 12, 1.0e6, 1.0e6, 1, 1, 0};
    }
    void TearDown() override { fs::remove_all(dir); }

    // The report is flushed so that report() sees all the text. readSoilData is given the number
    // of user curves and the increment, which it uses to turn a depth into a station.
    std::vector<SoilDataCurve> run(const std::vector<EarthPressureLoad>& earth = {}) {
        generatePyCurves(ctx, input, earth);
        ctx.reportFile.flush();
        return readSoilData(dir / kSoilDataFile, static_cast<int>(input.userCurves.size()), input.wall.dx);
    }

    std::string report() const {
        std::ifstream in(dir / "report.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// Soft-clay ultimate resistance, capped at 9 c b. For c 5, gamma 0.04, b 12 and x 30: 3 + 0.24 +
// 1.25 = 4.49, times 60, gives 269.4.
double softClayUltimate(double c, double gamma, double b, double x) {
    return std::min(3.0 + gamma * x / c + 0.5 * x / b, 9.0) * c * b;
}

TEST_F(PyCurveGeneratorTest, DeeperLayerCarriesTheResistanceAboveThroughItsEquivalentDepth) {
    const double c1 = 5, c2 = 10, gamma = 0.04, b = 12;
    input.soil.layers = {uniformLayer(1, 240, {gamma, c1, 0, 0.02, 100, 0}),
                         uniformLayer(1, 600, {gamma, c2, 0, 0.01, 100, 0})};
    const std::vector<SoilDataCurve> curves = run();
    // The tip lies at 40 x 12 = 480, so the last curve sits at 480 + 24 - 0.1.
    ASSERT_EQ(curves.size(), 10u);  // five per layer; the second layer is cut at the tip + 2 increments
    EXPECT_NEAR(curves[0].depth, 120.1, 1e-5);
    EXPECT_EQ(curves[0].station, 10);
    EXPECT_NEAR(curves.back().depth, 480 + 24 - 0.1, 1e-4);

    // Resistance of the first layer: pu of each later curve times the distance to the previous one.
    const double xs[] = {0.1, 30, 60, 90, 119.9};
    double f = 0;
    // Sums pu times the spacing, taking pu at the lower curve of each interval.
    for (int j = 1; j < 5; ++j) f += softClayUltimate(c1, gamma, b, xs[j]) * (xs[j] - xs[j - 1]);
    // Integrating (3 + gamma x / c + 0.5 x / b) c b from 0 to h gives 3 c b h + (c/4 + gamma b/2)
    // h^2. heq is the positive root at which that integral equals f, so the stronger layer starts
    // with the resistance above it carried over.
    const double a = c2 / 4 + gamma * b / 2, lin = 3 * c2 * b;
    const double heq = (-lin + std::sqrt(lin * lin + 4 * a * f)) / (2 * a);
    // The group reduction 0.5292 x 2^0.5659 = 0.5292 x 1.4804, which is about 0.783.
    const double pm = 0.5292 * std::pow(2.0, 0.5659);
    const double pu = softClayUltimate(c2, gamma, b, 0.1 + heq);
    // The second layer's first curve follows the five curves of the first layer.
    const SoilDataCurve& first = curves[5];
    ASSERT_EQ(first.points.size(), 33u);
    EXPECT_NEAR(first.points.back().p, -pm * pu, kWritten * pm * pu);  // excavation plateau, p negated
    // The backfill branch is measured from the top of the wall, which adds the 120 of free height.
    const double backfillPu = softClayUltimate(c2, gamma, b, 120 + 0.1 + heq);
    EXPECT_NEAR(first.points.front().p, pm * backfillPu, kWritten * pm * backfillPu);
    EXPECT_LT(first.points.front().y, 0.0);

    const std::string text = report();
    EXPECT_NE(text.find("2 LAYER(S) OF SOIL"), std::string::npos);
    EXPECT_NE(text.find("THE SOIL IS A SOFT CLAY"), std::string::npos);
    EXPECT_NE(text.find("P-Y CURVES DATA"), std::string::npos);
    EXPECT_NE(text.find("AT THE BACKFILL SIDE"), std::string::npos);
}

TEST_F(PyCurveGeneratorTest, CurvesAreJoinedFromBothBranchesThroughTheWrittenPrecision) {
    input.soil.layers = {uniformLayer(1, 600, {0.04, 7.3, 0, 0.0123, 100, 0})};
    // Sets the stated offset condition so that the two branches meet at the zero-deflection point.
    ctx.carried.excavationOverburden = 3.0;  // offset b (sv - 2c) < w / R - 2cb below
    const std::vector<SoilDataCurve> curves = run({{0, 0}, {120, 500}, {600, 500}});
    const SoilDataCurve& curve = curves[0];
    ASSERT_EQ(curve.points.size(), 33u);
    // After the two branches are joined, the deflections must never decrease along the curve.
    for (size_t k = 1; k < curve.points.size(); ++k) EXPECT_LE(curve.points[k - 1].y, curve.points[k].y);
    // Point 17 is the backfill branch's zero-deflection point: p = +pa; the excavation
    // branch starts at its second point with p negated.
    const double pa = 500 / 2.0 - 2 * 7.3 * 12;
    EXPECT_EQ(curve.points[16].y, 0.0);
    EXPECT_NEAR(curve.points[16].p, pa, kWritten * pa);
    EXPECT_GT(curve.points[17].y, 0.0);
    for (const CurvePoint& pt : curve.points) {
        // Three significant digits as written in E10.3.
        const double scale = std::pow(10.0, std::floor(std::log10(std::fabs(pt.p))) - 2);
        EXPECT_NEAR(pt.p / scale, std::round(pt.p / scale), 1e-6) << pt.p;
    }
}

TEST_F(PyCurveGeneratorTest, UserCurvesComeFirstWithTheirMultipliers) {
    input.soil.layers = {uniformLayer(1, 600, {0.04, 7.3, 0, 0.0123, 100, 0})};
    // The curve point (-1, 100) is expected back as y -0.5 and p 200, which shows that 2.0
    // multiplies p and 0.5 multiplies y.
    input.userCurves = {{5, 2.0, 0.5, {{-1, 100}, {0, 0}, {1, -100}}}};
    const std::vector<SoilDataCurve> curves = run();
    // One user curve, then the five generated curves of the layer.
    ASSERT_EQ(curves.size(), 6u);
    EXPECT_FALSE(curves[0].generated);
    EXPECT_EQ(curves[0].station, 5);
    ASSERT_EQ(curves[0].points.size(), 3u);
    EXPECT_DOUBLE_EQ(curves[0].points[0].y, -0.5);
    EXPECT_DOUBLE_EQ(curves[0].points[0].p, 200.0);
    EXPECT_TRUE(curves[1].generated);
}

TEST_F(PyCurveGeneratorTest, ModificationFactorRowsFollowTheirHeading) {
    input.soil.layers = {uniformLayer(1, 600, {0.04, 7.3, 0, 0.0123, 100, 0})};
    input.pyMods = {{120, 0.8, 1}, {480, 0.5, 1.25}};
    run();
    // The exact string pins the heading, the column widths and two decimals for each row.
    EXPECT_NE(report().find("      DEPTH     P-FACTOR     Y-FACTOR        \n 120.00  0.80  1.00\n 480.00  0.50  1.25\n"),
              std::string::npos)
        << report();
}

// A water table at a layer top, or a centimetre above it, leaves the layer
// submerged throughout: the curves agree within 1 % of their largest resistance.
TEST_F(PyCurveGeneratorTest, WaterTableAtALayerTopOrJustAboveItGivesTheSameCurves) {
    // The sand runs from 3 m to 6 m and the clay below it. Each case compares a water table at the
    // given level with one 1 cm higher.
    ctx.units = shared::UnitSystem::SI;
    ctx.unitWords = UnitWords::forUnits(shared::UnitSystem::SI);
    input.control.units = shared::UnitSystem::SI;
    input.wall.ni = 40;
    input.wall.dx = 0.25;
    input.wall.freeHeight = 3.0;
    input.soil.layers = {uniformLayer(4, 6, {18, 0, 32, 0, 16300, 0}), uniformLayer(1, 20, {17, 30, 0, 0.02, 0, 0})};
    struct Case {
        const char* name;
        double atTop;
    };
    const Case cases[] = {{"excavation level", 3.0}, {"layer boundary below it", 6.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<SoilDataCurve>> runs;
        for (double waterTable : {c.atTop, c.atTop - 0.01}) {
            input.soil.earth = {3.0, 1, 1, waterTable, 1.0e6, 1, 1, 0};
            runs.push_back(run());
        }
        ASSERT_EQ(runs[0].size(), runs[1].size());
        for (size_t i = 0; i < runs[0].size(); ++i) {
            const std::vector<CurvePoint>& at = runs[0][i].points;
            const std::vector<CurvePoint>& above = runs[1][i].points;
            ASSERT_EQ(at.size(), above.size());
            double largest = 0;
            for (const CurvePoint& pt : at) largest = std::max(largest, std::fabs(pt.p));
            for (size_t k = 0; k < at.size(); ++k) {
                // p is compared within 1 % of the curve's largest resistance, and y relative to
                // itself plus a tiny absolute margin for the zero point.
                EXPECT_NEAR(above[k].p, at[k].p, 0.01 * largest) << "curve " << i + 1 << " point " << k + 1;
                EXPECT_NEAR(above[k].y, at[k].y, 0.01 * std::fabs(at[k].y) + 1e-12) << "curve " << i + 1;
            }
        }
    }
}

TEST_F(PyCurveGeneratorTest, ZeroWidthEndsTheRunNamingTheLayer) {
    input.soil.layers = {uniformLayer(1, 600, {0.04, 7.3, 0, 0.0123, 100, 0})};
    // The DataError must name both the layer and the field.
    input.soil.earth.wp = 0;
    try {
        generatePyCurves(ctx, input, {});
        FAIL() << "no DataError";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("SOIL LAYER 1"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("WP"), std::string::npos) << e.what();
    }
}

TEST(SoilDataReader, ReadsRecordsWrittenWithoutABlankBetweenValuesAndRefusesDamage) {
    const fs::path file = fs::temp_directory_path() / "korvex_soildata_reader_test";
    {
        // Writes one generated curve as two 17-point records. Point i has p 100 i and y -0.01 i,
        // except y 0 at the first point. The format leaves no blank between the E10.3 fields, so
        // they have to be split by column.
        SoilDataWriter w(file, 1);
        w.generatedCurve(30.0);
        for (int k = 1; k <= 34; ++k) {
            const int i = k <= 17 ? k : k - 17;
            w.point("(I5,1X,E10.3,E10.3)", i, 100.0 * i, i == 1 ? 0.0 : -0.01 * i);  // joined values
        }
    }
    const std::vector<SoilDataCurve> curves = readSoilData(file, 0, 12.0);
    ASSERT_EQ(curves.size(), 1u);
    // 30 / 12 = 2.5, which gives station 3.
    EXPECT_EQ(curves[0].station, 3);  // nearest station to 30 / 12
    // The first record's 17th point (p 1700, y -0.17) comes back first as y 0.17, and the second
    // record's second point (p 200, y -0.02) comes back as p -200.
    EXPECT_DOUBLE_EQ(curves[0].points[0].y, 0.17);
    EXPECT_DOUBLE_EQ(curves[0].points[0].p, 1700.0);
    EXPECT_DOUBLE_EQ(curves[0].points[17].y, -0.02);
    EXPECT_DOUBLE_EQ(curves[0].points[17].p, -200.0);

    // The header promises 34 points but only one follows. Both this truncated file and a missing
    // file raise a DataError.
    std::ofstream(file) << " 1\n 30.0 34\n    1 0.100E+03 0.000E+00\n";
    EXPECT_THROW(readSoilData(file, 0, 12.0), DataError);
    fs::remove(file);
    EXPECT_THROW(readSoilData(file, 0, 12.0), DataError);
}

TEST(SoilDataReader, BranchesStartingAboveZeroAreJoinedThroughTheOrigin) {
    const fs::path file = fs::temp_directory_path() / "korvex_soildata_origin_test";
    {
        SoilDataWriter w(file, 1);
        w.generatedCurve(30.0);
        for (int k = 1; k <= 34; ++k) {
            const int i = k <= 17 ? k : k - 17;
            // Both records start at y 0.001, so neither branch starts at zero deflection.
            w.point("(I5,2X,E10.3,2X,E10.3)", i, 10.0 * i, 0.001 * i);
        }
    }
    const std::vector<SoilDataCurve> curves = readSoilData(file, 0, 12.0);
    fs::remove(file);
    ASSERT_EQ(curves[0].points.size(), 34u);
    // The count stays at 34: the first record reversed with y negated, then the origin in place of
    // the second record's first point, then its remaining points from 0.002.
    EXPECT_DOUBLE_EQ(curves[0].points[16].y, -0.001);
    EXPECT_EQ(curves[0].points[17].y, 0.0);
    EXPECT_EQ(curves[0].points[17].p, 0.0);
    EXPECT_DOUBLE_EQ(curves[0].points[18].y, 0.002);
}

TEST(SoilResistancePlotData, HeaderLayoutDependsOnUserCurves) {
    // One generated curve at station 10 and depth 120.1, with two points.
    const std::vector<SoilDataCurve> curves = {{10, 120.1, true, {{-1, 5}, {1, -5}}}};
    std::ostringstream alone, mixed;
    fortran::FormattedWriter a(alone), m(mixed);
    writeSoilResistancePlotData(a, shared::UnitSystem::English, curves, false);
    writeSoilResistancePlotData(m, shared::UnitSystem::SI, curves, true);
    // Without user curves the header line is "1 1" and each curve is written with its depth. With
    // user curves it is "2 1" and each curve is written with its station.
    EXPECT_EQ(alone.str(), " 1 1\n     120.10     2\n -1 5\n 1 -5\n");
    EXPECT_EQ(mixed.str(), " 2 1\n 10 2\n -1 5\n 1 -5\n");
}

}  // namespace
}  // namespace korvex
