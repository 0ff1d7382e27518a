// The display name of a project and the names of its result files.
#include "project/result_file_name.h"
#include "shell/display_name.h"

#include <gtest/gtest.h>

namespace korvex::app {
namespace {

TEST(DisplayNameTest, DropsTheFolderAndTheOldDefaultExtensionAndCapitalises) {
    // ".rw5d" is kept and only the first letter is raised; the uppercase ".RWD" is dropped.
    EXPECT_EQ(DisplayName(QStringLiteral("/data/walls/sheet.rw5d")), QStringLiteral("Sheet.rw5d"));
    EXPECT_EQ(DisplayName(QStringLiteral("/data/old.RWD")), QStringLiteral("Old"));
    // A bare name with no folder and no extension comes back unchanged, lowercase included.
    EXPECT_EQ(DisplayName(QStringLiteral("x")), QStringLiteral("x"));
}

// A dot in a folder name such as "walls.v2" is not taken as an extension. A name without one gets
// the result extension appended, and a trailing space after the extension is dropped.
TEST(ResultFileNameTest, ReplacesTheExtensionAfterTheLastDotOfTheName) {
    const struct {
        const char* data;
        run::ResultKind kind;
        const char* result;
    } cases[] = {
        {"/walls/anchored.rw5d", run::ResultKind::Report, "/walls/anchored.rw5o"},
        {"/walls.v2/B\u00f6schung.rw4d", run::ResultKind::PlotData, "/walls.v2/B\u00f6schung.rw5p"},
        {"/walls.v2/wall", run::ResultKind::RunNotes, "/walls.v2/wall.rw5r"},
        {"/walls/wall.rw5d ", run::ResultKind::Report, "/walls/wall.rw5o"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultFileName(QString::fromUtf8(c.data), c.kind), QString::fromUtf8(c.result)) << c.data;
}

}  // namespace
}  // namespace korvex::app
