/*
 * Checks OutputFile, which holds text for a file opened in a run folder and writes it out. open
 * takes a path, an optional buffer capacity and a Replace mode. text() collects the output,
 * recordEnded marks the end of a record, and close reports whether the file was written. The tests
 * cover replacing earlier content exactly, emptying the file as soon as it is opened, buffers
 * smaller than the text, and a file that cannot be created.
 */
#include "core/output_file.h"

#include "run_folder.h"

#include <gtest/gtest.h>

#include <string>

using korvex::OutputFile;
using korvex::Replace;
using korvex::test::RunFolder;

namespace {

// Adds n % 50 dots so that records differ in length, and each record ends with a newline.
std::string lineOf(int n) { return "record " + std::to_string(n) + " " + std::string(static_cast<size_t>(n % 50), '.') + "\n"; }

TEST(OutputFile, ReplacesAnExistingFileByTheNewTextExactly) {
    RunFolder folder;
    const std::string longer(5000, 'x');
    for (Replace replace : {Replace::EmptyFirst, Replace::WriteOver}) {
        // An earlier content that is longer than, shorter than, or as short as the new text must
        // leave no tail behind in either Replace mode.
        for (const std::string& before : {longer, std::string("ab"), std::string()}) {
            folder.write("scratch", before);
            OutputFile file;
            ASSERT_TRUE(file.open(folder.file("scratch"), OutputFile::kDefaultCapacity, replace));
            file.text().append("new text\n");
            EXPECT_TRUE(file.close());
            EXPECT_EQ(folder.read("scratch"), "new text\n") << before.size() << " characters before";
        }
    }
}

TEST(OutputFile, AResultFileIsEmptiedWhenOpenedSoThatNoStaleTextRemains) {
    RunFolder folder;
    folder.write("wall.rw5o", "the report of the previous run\n");
    OutputFile file;
    ASSERT_TRUE(file.open(folder.file("wall.rw5o")));
    file.text().append("gathered, not yet written\n");
    // The old report is already gone before close, while the new text is still only held in
    // memory.
    EXPECT_EQ(folder.read("wall.rw5o"), "");
}

TEST(OutputFile, TextBeyondTheBufferArrivesWholeAndInOrder) {
    RunFolder folder;
    OutputFile file;
    // A capacity of 1 makes the gathered text exceed the buffer at almost every record, so the
    // output must be written out in pieces many times.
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
    // The parent folder does not exist, so open fails. The object then tests false and close also
    // reports failure.
    EXPECT_FALSE(file.open(folder.file("missing-folder") / "wall.rw5o"));
    EXPECT_FALSE(file);
    EXPECT_FALSE(file.close());
}

}  // namespace
