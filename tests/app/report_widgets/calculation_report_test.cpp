// The calculation report of a run as a whole: made for the shipped examples
// on the paper asked for, small, the same again under SOURCE_DATE_EPOCH, and
// refused for results that cannot stand for the project.
#include "../report/analysed_run.h"
#include "report/calculation_report.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

namespace korvex::app {
namespace {

// 2 * 1024 * 1024 is 2,097,152 bytes; every shipped example's PDF must come out smaller than this.
constexpr qsizetype kLargestReport = 2 * 1024 * 1024;

// One shipped example, the paper to set it on, the exact MediaBox text that page size gives, and
// the fewest pages its report may have.
struct TExpectedReport {
    const char* example;
    TPaper paper;
    const char* mediaBox;
    int leastPages;
};

// Letter is expected as 612 by 792 points and A4 as 595 by 842, so every page must carry the box
// of the paper passed in, whatever the example's own units.
TEST(CalculationReportTest, EveryKindOfProjectGivesADocumentOnItsPaper) {
    const TExpectedReport cases[] = {
        {"cantilever_sheet_pile_english", TPaper::Letter, "/MediaBox [0 0 612.000000 792.000000]", 10},
        {"anchored_soldier_pile_si", TPaper::A4, "/MediaBox [0 0 595.000000 842.000000]", 10},
        {"cantilever_short_long_term_english", TPaper::A4, "/MediaBox [0 0 595.000000 842.000000]", 12},
        {"staged_excavation_layered_si", TPaper::A4, "/MediaBox [0 0 595.000000 842.000000]", 40},
    };
    for (const TExpectedReport& expected : cases) {
        SCOPED_TRACE(expected.example);
        test::TAnalysedRun run(QLatin1String(expected.example));
        const TCalculationReport report = MakeCalculationReport(run.Analysed(), run.Files(), expected.paper);
        ASSERT_TRUE(report.Error.isEmpty()) << report.Error.toStdString();
        EXPECT_TRUE(report.Pdf.startsWith("%PDF-"));
        // The PDF may end with a line break after %%EOF, so it is trimmed before the check.
        EXPECT_TRUE(report.Pdf.trimmed().endsWith("%%EOF"));
        EXPECT_GE(report.Pages, expected.leastPages);
        // The newline is part of the pattern so that the page-tree object, typed "/Type /Pages",
        // is not counted as a page.
        EXPECT_EQ(report.Pdf.count("/Type /Page\n"), report.Pages);
        // Each page object repeats its MediaBox, so the count of that exact text must equal the
        // page count.
        EXPECT_EQ(report.Pdf.count(expected.mediaBox), report.Pages);
        EXPECT_LT(report.Pdf.size(), kLargestReport);
    }
}

// Two reports are made from one run under the same epoch, and they must agree byte for byte;
// anything taken from the clock would make them differ.
TEST(CalculationReportTest, MadeAgainUnderSourceDateEpochItIsTheSame) {
    qputenv("SOURCE_DATE_EPOCH", "1772874304");
    test::TAnalysedRun run(QStringLiteral("anchored_soldier_pile_si"));
    const QByteArray first = MakeCalculationReport(run.Analysed(), run.Files(), TPaper::A4).Pdf;
    const QByteArray second = MakeCalculationReport(run.Analysed(), run.Files(), TPaper::A4).Pdf;
    // This test has no fixture TearDown to clear the variable, so it is unset here, before the
    // checks, and later tests run with the clock again.
    qunsetenv("SOURCE_DATE_EPOCH");
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(first, second);
    // Only the date and time are checked, not what follows them in the string.
    EXPECT_TRUE(first.contains("/CreationDate (D:20260307090504"));
}

// Truncate empties the file first, so the new bytes replace the old content rather than being
// written over its start; a failed open returns from this helper only.
void Replace(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// EXPECT is used because gtest's ASSERT macros only work in functions returning void; on failure
// this returns whatever readAll gives on the unopened file.
QByteArray Read(const QString& name) {
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Each case spoils a fresh run in one way, then expects no PDF at all and an error that contains
// the case's fragment.
TEST(CalculationReportTest, ResultsThatCannotStandForTheProjectAreRefused) {
    const struct {
        const char* what;
        const char* example;
        std::function<void(test::TAnalysedRun&)> spoil;
        const char* message;
    } cases[] = {
        {"a project changed after its run", "anchored_soldier_pile_si",
         [](test::TAnalysedRun& run) {
             // Opening in Append mode writes nothing; the file is only opened so its modification
             // time can be set.
             QFile project(run.Path(".rw5d"));
             ASSERT_TRUE(project.open(QIODevice::Append));
             // Moving the project's time 60 seconds past now makes the results written by the run
             // older than the project.
             ASSERT_TRUE(project.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
         },
         "older than the project"},
        {"a run that ended on a data error", "anchored_soldier_pile_si",
         [](test::TAnalysedRun& run) {
             // The error line gets CRLF endings like the report's own lines and goes after END OF
             // ANALYSIS.
             Replace(run.Path(".rw5o"), Read(run.Path(".rw5o")) + "\r\n     ERROR -- STATIONS NOT IN ORDER\r\n");
         },
         "ended on a data error"},
        {"results of a run of one problem beside a staged project", "staged_excavation_layered_si",
         [](test::TAnalysedRun& run) {
             // The report and plot data of a one-problem example are copied over those of the
             // three-stage project, so the two counts disagree.
             const QString golden = QStringLiteral(KORVEX_GOLDEN_DIR "/anchored_soldier_pile_si/wall");
             for (const char* extension : {".rw5o", ".rw5p"})
                 Replace(run.Path(extension), Read(golden + QLatin1String(extension)));
         },
         "the run has 1 problems, the project 3"},
        {"a plot-data file cut short", "anchored_soldier_pile_si",
         [](test::TAnalysedRun& run) { Replace(run.Path(".rw5p"), Read(run.Path(".rw5p")).left(2000)); },
         "cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TAnalysedRun run(QLatin1String(c.example));
        c.spoil(run);
        const TCalculationReport report = MakeCalculationReport(run.Analysed(), run.Files(), TPaper::A4);
        EXPECT_TRUE(report.Pdf.isEmpty());
        EXPECT_TRUE(report.Error.contains(QLatin1String(c.message))) << report.Error.toStdString();
    }
}

}  // namespace
}  // namespace korvex::app
