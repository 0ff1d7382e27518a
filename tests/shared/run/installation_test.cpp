// Where the programs find the engine library, and the working copy of a
// project whose folder takes no results, on a small installation tree:
// bin/, lib/korvex/engine/ and share/korvex/examples/ under one prefix.
#include "run/installation_layout.h"
#include "run/working_copy.h"
#include "run/working_directory.h"

#include "engine/core/run_folder.h"
#include "shared/run/unprivileged_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
using korvex::test::asUnprivilegedUser;
using korvex::test::RunFolder;
namespace run = korvex::run;

namespace {

void writeFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets an environment variable for as long as the object lives.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvironmentVariable() { previous_ ? ::setenv(name_, previous_->c_str(), 1) : ::unsetenv(name_); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// An installation under a temporary prefix with one example, and two
// folders of the user's own: a working directory and a home folder.
struct Installation {
    RunFolder root;
    fs::path prefix = root.file("prefix");
    fs::path bin = prefix / "bin";
    fs::path examples = prefix / "share/korvex/examples";
    fs::path example = examples / "wall.rw5d";
    fs::path work = root.file("work");
    fs::path home = root.file("home");

    Installation() {
        for (const fs::path& folder : {bin, examples, prefix / "lib/korvex/engine", work, home}) fs::create_directories(folder);
        writeFile(example, "example");
    }
};

TEST(Installation, EngineLibraryIsFoundBesideTheProgramFirstThenInTheLibraryFolder) {
    const struct {
        bool beside, installed;
        const char* found;  // under the prefix; empty when none
    } cases[] = {
        {true, false, "bin/libKorvex2015_DLL.so"},
        {false, true, "lib/korvex/engine/libKorvex2015_DLL.so"},
        {true, true, "bin/libKorvex2015_DLL.so"},
        {false, false, ""},
    };
    for (const auto& c : cases) {
        Installation installed;
        if (c.beside) writeFile(installed.bin / "libKorvex2015_DLL.so", "");
        if (c.installed) writeFile(installed.prefix / "lib/korvex/engine/libKorvex2015_DLL.so", "");
        EXPECT_EQ(run::findEngineLibrary(installed.bin), *c.found ? installed.prefix / c.found : fs::path()) << c.found;
    }
}

TEST(Installation, ResultsNeverGoAmongTheInstalledFilesEvenForTheAdministrator) {
    Installation installed;
    fs::create_symlink(installed.examples, installed.work / "linked-examples");

    EXPECT_EQ(run::whyFolderTakesNoResults(installed.examples, installed.bin), "is part of the installation");
    EXPECT_EQ(run::whyFolderTakesNoResults(installed.work / "linked-examples", installed.bin),
              "is part of the installation");
    EXPECT_EQ(run::whyFolderTakesNoResults(installed.work, installed.bin), std::nullopt);
    EXPECT_EQ(run::whyFolderTakesNoResults(installed.prefix / "share", installed.bin), std::nullopt)
        << "only the program's own files are kept as installed";
}

TEST(Installation, ReadOnlyFolderTakesNoResults) {
    RunFolder folder;
    chmod(folder.path().c_str(), 0555);
    const int failed = asUnprivilegedUser(
        [&folder] { return run::whyFolderTakesNoResults(folder.path(), "/nowhere/bin") == "is read-only" ? 0 : 1; });
    chmod(folder.path().c_str(), 0755);
    EXPECT_EQ(failed, 0);
}

// The copy goes to the working directory when it takes results, else to the
// home folder; a file of the copy's name is used again only when it holds
// the same content, and is never overwritten.
TEST(Installation, WorkingCopyGoesToTheUsersFolderUnderAFreeOrIdenticalName) {
    using Files = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* name;
        bool workingInExamples;  // the working directory is the installed examples folder
        Files present;           // files already in the user's folder
        const char* copy;        // the copy's name there
    } cases[] = {
        {"working directory", false, {}, "wall.rw5d"},
        {"home folder when the working directory is installed", true, {}, "wall.rw5d"},
        {"the same content is used again", false, {{"wall.rw5d", "example"}}, "wall.rw5d"},
        {"a different file keeps its name", false, {{"wall.rw5d", "mine"}}, "wall-2.rw5d"},
        {"numbered on", false, {{"wall.rw5d", "mine"}, {"wall-2.rw5d", "also mine"}}, "wall-3.rw5d"},
    };
    for (const auto& c : cases) {
        Installation installed;
        const fs::path users = c.workingInExamples ? installed.home : installed.work;
        for (const auto& [name, content] : c.present) writeFile(users / name, content);
        const EnvironmentVariable home("HOME", installed.home.string());
        const run::WorkingDirectory here(c.workingInExamples ? installed.examples : installed.work);

        const run::WorkingCopy copy = run::makeWorkingCopy(installed.example, installed.bin);

        EXPECT_EQ(copy.file, users / c.copy) << c.name << ": " << copy.error;
        EXPECT_EQ(contentOf(copy.file), "example") << c.name;
        for (const auto& [name, content] : c.present) EXPECT_EQ(contentOf(users / name), content) << c.name;
        EXPECT_EQ(namesIn(installed.examples), std::vector<std::string>{"wall.rw5d"}) << c.name;
    }
}

TEST(Installation, NoWorkingCopyWithoutAFolderOfTheUsersOwnSaysWhy) {
    Installation installed;
    const EnvironmentVariable home("HOME", installed.examples.string());
    const run::WorkingDirectory here(installed.examples);

    const run::WorkingCopy copy = run::makeWorkingCopy(installed.example, installed.bin);

    EXPECT_TRUE(copy.file.empty());
    EXPECT_EQ(copy.error, "the working directory " + installed.examples.string() +
                              " is part of the installation and the home folder " + installed.examples.string() +
                              " is part of the installation");
    EXPECT_EQ(namesIn(installed.examples), std::vector<std::string>{"wall.rw5d"});
}

}  // namespace
