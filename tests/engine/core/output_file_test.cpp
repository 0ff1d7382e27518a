#include "core/output_file.h"

#include "run_folder.h"

#include <gtest/gtest.h>

#include <string>

using korvex::OutputFile;
using korvex::test::RunFolder;

namespace {

std::string lineOf(int n) { return "record " + std::to_string(n) + " " + std::string(static_cast<size_t>(n % 50), '.') + "\n"; }

TEST(OutputFile, ReplacesAnExistingFileByTheNewTextExactly) {
    RunFolder folder;
    for (const std::string& before : {std::string(5000, 'x'), std::string("ab"), std::string()}) {
        for (const std::string& after : {std::string("new text\n"), std::string()}) {
            folder.write("wall.rw5o", before);
            OutputFile file;
            ASSERT_TRUE(file.open(folder.file("wall.rw5o")));
            file.text().append(after);
            EXPECT_TRUE(file.close());
            EXPECT_EQ(folder.read("wall.rw5o"), after) << before.size() << " characters before";
        }
    }
}

TEST(OutputFile, TextBeyondTheBufferArrivesWholeAndInOrder) {
    RunFolder folder;
    OutputFile file;
    ASSERT_TRUE(file.open(folder.file("long"), 1));  // the smallest buffer there is
    std::string expected;
    for (int n = 0; n < 5000; ++n) {
        file.text().append(lineOf(n));
        file.recordEnded();
        expected += lineOf(n);
    }
    EXPECT_TRUE(file.close());
    EXPECT_EQ(folder.read("long"), expected);
}

TEST(OutputFile, AFileThatCannotBeCreatedIsReported) {
    RunFolder folder;
    OutputFile file;
    EXPECT_FALSE(file.open(folder.file("missing-folder") / "wall.rw5o"));
    EXPECT_FALSE(file);
    EXPECT_FALSE(file.close());
}

}  // namespace
