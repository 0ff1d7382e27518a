// The document date of a report made with SOURCE_DATE_EPOCH set: that
// instant in UTC, written in the length of the date it replaces.
#include "report/pdf_dates.h"

#include <gtest/gtest.h>

namespace korvex::app {
namespace {

QByteArray Document(const QByteArray& date) {
    return "%PDF-1.4\n1 0 obj\n<<\n/Title (x)\n/CreationDate (" + date + ")\n>>\nendobj\nxref\n";
}

class PdfDatesTest : public ::testing::Test {
protected:
    void TearDown() override { qunsetenv("SOURCE_DATE_EPOCH"); }
};

TEST_F(PdfDatesTest, TheEpochTakesThePlaceOfTheClock) {
    qputenv("SOURCE_DATE_EPOCH", "1772874304");  // 2026-03-07 09:05:04 UTC
    EXPECT_EQ(WithReproducibleDates(Document("D:20240101120000Z")), Document("D:20260307090504Z"));
    EXPECT_EQ(WithReproducibleDates(Document("D:20240101120000+01'00'")), Document("D:20260307090504+00'00'"));
}

TEST_F(PdfDatesTest, WithoutTheEpochOrADateTheDocumentStaysAsItIs) {
    EXPECT_EQ(WithReproducibleDates(Document("D:20240101120000Z")), Document("D:20240101120000Z"));
    qputenv("SOURCE_DATE_EPOCH", "soon");
    EXPECT_EQ(WithReproducibleDates(Document("D:20240101120000Z")), Document("D:20240101120000Z"));
    qputenv("SOURCE_DATE_EPOCH", "1772874304");
    EXPECT_EQ(WithReproducibleDates("%PDF-1.4\n"), QByteArray("%PDF-1.4\n"));
}

}  // namespace
}  // namespace korvex::app
