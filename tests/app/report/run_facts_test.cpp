// What the report of a run says about each problem: the split into
// problems at their banners, the iterations, the warnings and whether the
// deflections closed, the date of the run and a data error.
#include "report/run_facts.h"

#include <gtest/gtest.h>

namespace korvex::app {
namespace {

QStringList Banner() {
    return {"     =====================================================================", "",
            "                      KORVEX for Windows, Version 2015.5.21   ", "",
            "     ====================================================================="};
}

QStringList TwoProblemReport() {
    QStringList lines = Banner();
    lines << "               Date:  March 07, 2026     Time:  09:05:04"
          << "     RESULTS -- ITERATION  7" << ""
          << "     ***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***   3  *** STATIONS *****" << "" << "";
    lines << Banner() << "     RESULTS -- ITERATION 100" << ""
          << "     ***** SOLUTION NOT CLOSED WITHIN SPECIFIED'TOLERANCE *****" << ""
          << "     END OF ANALYSIS                             ";
    return lines;
}

TEST(RunFactsTest, SplitsTheReportIntoItsProblems) {
    const QStringList lines = TwoProblemReport();
    const TRunFacts run = ReadRunFacts(lines);
    ASSERT_EQ(run.Problems.size(), 2u);
    EXPECT_EQ(run.RunDate, QStringLiteral("March 07, 2026, 09:05:04"));
    EXPECT_TRUE(run.DataError.isEmpty());
    // Every line belongs to one problem, in order; the second starts at its
    // row of "=" and ends with the end of the analysis.
    EXPECT_EQ(run.Problems[0].Text + run.Problems[1].Text, lines);
    EXPECT_EQ(run.Problems[1].Text.first(), Banner().first());
    EXPECT_EQ(run.Problems[1].Text.last().trimmed(), QStringLiteral("END OF ANALYSIS"));

    EXPECT_EQ(run.Problems[0].Iterations, 7);
    EXPECT_EQ(run.Problems[0].Warnings, QStringList{"MAX ALLOWABLE DEFLECTION EXCEEDED AT 3 STATIONS"});
    EXPECT_TRUE(run.Problems[0].Closed());
    EXPECT_EQ(run.Problems[1].Iterations, 100);
    EXPECT_FALSE(run.Problems[1].Closed());
}

TEST(RunFactsTest, NamesTheDataErrorThatEndedTheRun) {
    QStringList lines = Banner();
    lines << "" << "     ERROR -- NUMBER OF INCREMENTS 500 OUTSIDE 1 TO 407 (LINE 3)" << ""
          << "     END OF ANALYSIS                             ";
    const TRunFacts run = ReadRunFacts(lines);
    EXPECT_EQ(run.DataError, QStringLiteral("ERROR -- NUMBER OF INCREMENTS 500 OUTSIDE 1 TO 407 (LINE 3)"));
    ASSERT_EQ(run.Problems.size(), 1u);
    EXPECT_EQ(run.Problems[0].Iterations, -1);
}

TEST(RunFactsTest, ReadsLinesEndedEitherWay) {
    EXPECT_EQ(ReportLines("one\r\ntwo\nthree\r\n"), (QStringList{"one", "two", "three"}));
    EXPECT_EQ(ReportLines("caf\xe9\n"), QStringList{QStringLiteral("caf\u00e9")});
}

}  // namespace
}  // namespace korvex::app
