/*
 * Checks replaceFile, which gives no value on success and a reason text on failure. New content
 * takes an existing file's place and keeps its permission bits, and a link leads the write to the
 * file it points at while the link stays. A write that cannot finish, or a folder that cannot take
 * files, leaves the folder's names as they were.
 */
#include "run/file_replacement.h"

#include "engine/core/run_folder.h"
#include "file_size_limit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using korvex::run::replaceFile;
using korvex::test::FileSizeLimit;
using korvex::test::RunFolder;

namespace {

TEST(FileReplacement, NewContentTakesThePlaceOfTheOldWithItsPermissions) {
    RunFolder folder;
    folder.write("wall.rw5d", "old");
    chmod(folder.file("wall.rw5d").c_str(), 0640);

    EXPECT_EQ(replaceFile(folder.file("wall.rw5d"), "new content"), std::nullopt);

    EXPECT_EQ(folder.read("wall.rw5d"), "new content");
    struct stat written {};
    stat(folder.file("wall.rw5d").c_str(), &written);
    EXPECT_EQ(written.st_mode & 0777, 0640u);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"wall.rw5d"});
}

TEST(FileReplacement, FileReachedThroughALinkIsReplacedWhereItLies) {
    RunFolder folder;
    folder.write("wall.rw5d", "old");
    fs::create_symlink("wall.rw5d", folder.file("link.rw5d"));

    EXPECT_EQ(replaceFile(folder.file("link.rw5d"), "new"), std::nullopt);

    EXPECT_TRUE(fs::is_symlink(folder.file("link.rw5d")));
    EXPECT_EQ(folder.read("wall.rw5d"), "new");
}

TEST(FileReplacement, WriteThatCannotBeCompletedLeavesTheOldFileAndNoTemporaryOne) {
    RunFolder folder;
    folder.write("wall.rw5d", "old");
    std::optional<std::string> fault;
    {
        // A 1024-byte limit makes the 5000-byte write fail with "File too large" instead of a
        // signal; the inner block restores the limit before the checks.
        FileSizeLimit limit(1024);
        fault = replaceFile(folder.file("wall.rw5d"), std::string(5000, 'x'));
    }
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("cannot write " + folder.file("wall.rw5d").string() + ": File too large"), std::string::npos)
        << *fault;
    EXPECT_EQ(folder.read("wall.rw5d"), "old");
    // Only wall.rw5d remains, so any temporary file used for the write is gone too.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"wall.rw5d"});
}

TEST(FileReplacement, FolderThatCannotBeWrittenIsNamedInTheReason) {
    RunFolder folder;
    folder.write("file", "a file, not a folder");

    // A regular file used as the folder gives "Not a directory", and the reason names that path,
    // not the file to be written.
    const auto fault = replaceFile(folder.file("file") / "wall.rw5d", "new");

    ASSERT_TRUE(fault);
    EXPECT_EQ(*fault, "cannot create a file in the folder " + folder.file("file").string() + ": Not a directory");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"file"});
}

}  // namespace
