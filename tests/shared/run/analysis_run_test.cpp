// Whole runs with a stand-in engine, which reads the run file list as the
// real one does and writes, or fails to write, the result files it names.
#include "run/analysis_run.h"

#include "engine/core/run_folder.h"
#include "shared/run/unprivileged_user.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using korvex::run::runAnalysis;
using korvex::run::RunOutcome;
using korvex::run::RunStatus;
using korvex::test::asUnprivilegedUser;
using korvex::test::RunFolder;

namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string because
// nothing is copied from the stream.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a stand-in engine does besides reading its files.
struct Behaviour {
    // Returned only for interface code 21; any other code gets 1.
    int result = 0;
    // When false, the second result named in the list, the plot-data file, is not written.
    bool writesPlotData = true;
    const char* message = "";  // written on the standard error stream
};

// Records each call: the count, the working directory and the lines of the run file list. entry()
// captures this object by pointer, so the record can be read after runAnalysis returns, and the
// object must outlive every call made through the returned function.
struct FakeEngine {
    explicit FakeEngine(Behaviour does = {}) : behaviour(does) {}

    Behaviour behaviour;
    int calls = 0;
    fs::path folder;  // the working directory of the call
    std::vector<std::string> runFileList;

    std::int32_t operator()(std::int32_t code) {
        ++calls;
        folder = fs::current_path();
        std::ifstream list("names.dat");
        // The list's lines end in CR LF; getline drops the LF and substr drops the CR, so the
        // recorded entries are plain names.
        for (std::string line; std::getline(list, line);) runFileList.push_back(line.substr(0, line.size() - 1));
        // Entry 4 names the data file; at() throws if the list is shorter.
        const std::string data = contentOf(runFileList.at(4));
        // A scratch file left in the engine's working directory; the completed-run test checks
        // that it never reaches the project folder.
        std::ofstream("BMWALL.001") << "scratch";
        // Entries 5 to 7 are the report, plot-data and run-notes files; entry 6 is skipped when
        // writesPlotData is false.
        for (size_t line = 5; line < 8; ++line)
            if (line != 6 || behaviour.writesPlotData) std::ofstream(runFileList.at(line)) << "results of " << data;
        std::cerr << behaviour.message;
        // Like the real library, which answers 1 to a foreign interface code, this object gives
        // the configured result only for code 21.
        return code == 21 ? behaviour.result : 1;
    }
    korvex::run::EntryPoint entry() {
        return [this](std::int32_t code) { return (*this)(code); };
    }
};

TEST(AnalysisRun, CompletedRunPutsItsResultsBesideTheDataFileAndNothingElse) {
    RunFolder folder;
    folder.write("wall.rw5d", "data");
    const fs::path here = fs::current_path();
    FakeEngine engine;

    const RunOutcome outcome = runAnalysis(folder.file("wall.rw5d"), engine.entry());

    ASSERT_EQ(outcome.status, RunStatus::Completed) << outcome.reason;
    for (const char* result : {"wall.rw5o", "wall.rw5p", "wall.rw5r"}) EXPECT_EQ(folder.read(result), "results of data");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"wall.rw5d", "wall.rw5o", "wall.rw5p", "wall.rw5r"}));
    // The engine ran in a folder that is neither the project's nor the test's own and no longer
    // exists, and the test's working directory is back as it was.
    EXPECT_NE(engine.folder, folder.path());
    EXPECT_NE(engine.folder, here);
    EXPECT_FALSE(fs::exists(engine.folder)) << "the run folder goes with the run";
    EXPECT_EQ(fs::current_path(), here);
    // The data reaches the engine under the short name data.rw5d, while the result names keep the
    // project's base name wall.
    EXPECT_EQ(engine.runFileList, (std::vector<std::string>{"2015.5.21", "", "", "0", "data.rw5d", "wall.rw5o",
                                                            "wall.rw5p", "wall.rw5r"}));
}

// However long the project's path, every name in the run file list fits the
// engine's 255-character fields.
TEST(AnalysisRun, LongPathReachesTheEngineThroughShortNames) {
    RunFolder folder;
    fs::path deep = folder.path();
    // Twelve levels of 200 characters make a path of more than 2400 characters. That is still
    // under the 4095 limit that a later case exceeds, and the file name of 240 w's plus .rw5p is
    // 245 characters.
    for (int level = 0; level < 12; ++level) deep /= std::string(200, static_cast<char>('a' + level));
    fs::create_directories(deep);
    const fs::path data = deep / (std::string(240, 'w') + ".rw5d");
    std::ofstream(data) << "deep data";
    FakeEngine engine;

    const RunOutcome outcome = runAnalysis(data, engine.entry());

    ASSERT_EQ(outcome.status, RunStatus::Completed) << outcome.reason;
    EXPECT_EQ(contentOf(deep / (std::string(240, 'w') + ".rw5p")), "results of deep data");
    // Every entry is checked, not only the result names.
    for (const std::string& line : engine.runFileList) EXPECT_LE(line.size(), 255u) << line;
}

TEST(AnalysisRun, FailedRunLeavesThePreviousResultsAsTheyWere) {
    struct Case {
        const char* what;
        Behaviour behaviour;
        std::string reason;
    };
    const Case cases[] = {
        {"the engine cannot write a file", {2, true, " CANNOT WRITE THE PLOT-DATA FILE "}, "CANNOT WRITE THE PLOT-DATA FILE"},
        {"the engine writes no plot-data file", {0, false, ""}, "the engine wrote no plot-data file"},
    };
    // Each case gets a fresh folder in which all three previous result files hold "previous".
    for (const Case& c : cases) {
        RunFolder folder;
        folder.write("wall.rw5d", "data");
        for (const char* result : {"wall.rw5o", "wall.rw5p", "wall.rw5r"}) folder.write(result, "previous");
        FakeEngine engine(c.behaviour);

        const RunOutcome outcome = runAnalysis(folder.file("wall.rw5d"), engine.entry());

        // In the second case the engine returns 0, yet the run fails because the plot-data file is
        // missing.
        EXPECT_EQ(outcome.status, RunStatus::Failed) << c.what;
        // find allows other text around the engine's words, such as the spaces the first message
        // carries.
        EXPECT_NE(outcome.reason.find(c.reason), std::string::npos) << outcome.reason;
        EXPECT_TRUE(outcome.reason.ends_with("the results of the previous run were left as they were")) << c.what;
        for (const char* result : {"wall.rw5o", "wall.rw5p", "wall.rw5r"})
            EXPECT_EQ(folder.read(result), "previous") << c.what << ": " << result;
        // Four names: no new result or leftover file joins the previous ones.
        EXPECT_EQ(folder.names().size(), 4u) << c.what;
    }
}

// A full disk fails the engine's writes on its standard error stream too:
// its words still reach the outcome, and the stream comes back usable, so
// that the failures of later projects are seen.
TEST(AnalysisRun, EngineMessagesSurviveAFailedStreamAndTheStreamIsGivenBack) {
    RunFolder folder;
    folder.write("wall.rw5d", "data");
    // Writes its message, then puts cerr in a bad state as a failed write would. The text must
    // still reach the reason, and the state must be cleared.
    auto failingStream = [](std::int32_t) -> std::int32_t {
        std::cerr << " CANNOT WRITE THE REPORT FILE wall.rw5o: No space left on device" << std::endl;
        std::cerr.setstate(std::ios::badbit);
        return 2;
    };

    const RunOutcome outcome = runAnalysis(folder.file("wall.rw5d"), failingStream);

    EXPECT_EQ(outcome.status, RunStatus::Failed);
    EXPECT_NE(outcome.reason.find("CANNOT WRITE THE REPORT FILE wall.rw5o: No space left on device"), std::string::npos)
        << outcome.reason;
    EXPECT_TRUE(std::cerr.good());
}

TEST(AnalysisRun, EngineOfAnotherInterfaceWritesNothing) {
    RunFolder folder;
    folder.write("wall.rw5d", "data");
    const RunOutcome outcome =
        runAnalysis(folder.file("wall.rw5d"), [](std::int32_t) -> std::int32_t { return 1; });
    EXPECT_EQ(outcome.status, RunStatus::InterfaceMismatch);
    // No result file is created, not even an empty one.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"wall.rw5d"});
}

TEST(AnalysisRun, DataFilesThatCannotBeRunSafelyAreRefusedBeforeAnythingIsWritten) {
    // 253 characters plus .rw5o make a 258-character report name, over the 255-character field.
    const std::string longName(253, 'x');
    struct Case {
        std::string name;  // the data file, created unless it is "missing"
        std::string reason;
    };
    // The results take the data file's name with its last extension replaced, so a data file named
    // wall.rw5o or wall.RW5D.rw5r would be overwritten by one of its own results.
    const Case cases[] = {
        {"wall\n.rw5d", "the name holds a line break or another control character; rename the file to analyse it"},
        {"wall\r.rw5d", "the name holds a line break or another control character; rename the file to analyse it"},
        {"missing.rw5d", "no such data file"},
        {longName, "the name of the report " + longName + ".rw5o would be longer than 255 characters"},
        {"plotted.rw5d", "is in the place of the plot-data file and is not a file; move it away to analyse the project"},
        {"wall.rw5o", "the report wall.rw5o would be written over the data file itself"},
        {"wall.RW5D.rw5r", "the run notes wall.RW5D.rw5r would be written over the data file itself"},
        {std::string(4100, 'p') + "/wall.rw5d", "characters long, more than the 4095 the system can open"},
    };
    for (const Case& c : cases) {
        RunFolder folder;
        // The missing case and the 4100-character name, which is longer than any name the system
        // can create, get no data file. Every case has a folder named plotted.rw5p, which blocks
        // the plot-data place of plotted.rw5d.
        if (c.name != "missing.rw5d" && c.name.size() < 4100) folder.write(c.name, "data");
        fs::create_directory(folder.file("plotted.rw5p"));
        // The names before the run; a refusal must leave them unchanged and never call the engine.
        const auto before = folder.names();
        FakeEngine engine;

        const RunOutcome outcome = runAnalysis(folder.file(c.name), engine.entry());

        EXPECT_EQ(outcome.status, RunStatus::NotStarted) << c.name;
        EXPECT_NE(outcome.reason.find(c.reason), std::string::npos) << outcome.reason;
        EXPECT_EQ(engine.calls, 0) << c.name;
        EXPECT_EQ(folder.names(), before) << c.name;
    }
}

// Permissions that keep the user from reading the data file or from writing
// the results beside it.
TEST(AnalysisRun, DataFileOrFolderWithoutPermissionIsRefused) {
    // 0555 forbids creating files in the folder; 0600 forbids reading the data file to anyone but
    // its owner.
    const struct {
        mode_t folder, data;
        const char* reason;
    } cases[] = {
        {0555, 0644, "cannot write the results in the folder "},
        {0777, 0600, "cannot read the data file"},
    };
    for (const auto& c : cases) {
        RunFolder folder;
        folder.write("wall.rw5d", "data");
        chmod(folder.file("wall.rw5d").c_str(), c.data);
        chmod(folder.path().c_str(), c.folder);

        // The callback's value comes back as failed: 0 when the run was refused with the expected
        // reason and no engine call.
        const int failed = asUnprivilegedUser([&folder, &c] {
            FakeEngine engine;
            const RunOutcome outcome = runAnalysis(folder.file("wall.rw5d"), engine.entry());
            const bool told =
                outcome.reason.starts_with(c.reason) && outcome.reason.ends_with(": Permission denied");
            return outcome.status == RunStatus::NotStarted && told && engine.calls == 0 ? 0 : 1;
        });

        // Gives the folder write permission back whatever the outcome.
        chmod(folder.path().c_str(), 0755);
        EXPECT_EQ(failed, 0) << c.reason;
        EXPECT_EQ(folder.names(), std::vector<std::string>{"wall.rw5d"}) << c.reason;
    }
}

// A symbolic link in a result file's place may lead to any file the user can
// write: the link is replaced, the file it leads to stays. A data file that
// is a link to its own result file's place is refused.
TEST(AnalysisRun, ResultFileThatIsALinkIsReplacedItselfNeverWhatItLeadsTo) {
    RunFolder folder;
    folder.write("wall.rw5d", "data");
    folder.write("precious.txt", "precious");
    // wall.rw5o links to an existing file and wall.rw5r to a path that does not exist; both links
    // must give way to plain files.
    fs::create_symlink(folder.file("precious.txt"), folder.file("wall.rw5o"));
    fs::create_symlink("nowhere/file", folder.file("wall.rw5r"));
    FakeEngine engine;

    const RunOutcome outcome = runAnalysis(folder.file("wall.rw5d"), engine.entry());

    ASSERT_EQ(outcome.status, RunStatus::Completed) << outcome.reason;
    EXPECT_EQ(folder.read("precious.txt"), "precious");
    for (const char* result : {"wall.rw5o", "wall.rw5r"}) {
        EXPECT_FALSE(fs::is_symlink(folder.file(result))) << result;
        EXPECT_EQ(folder.read(result), "results of data") << result;
    }

    RunFolder linked;
    linked.write("wall.rw5p", "data kept under the plot-data file's name");
    // The data file is itself a link to wall.rw5p, so writing the plot data would destroy the
    // data; the run follows the link and refuses.
    fs::create_symlink("wall.rw5p", linked.file("wall.rw5d"));
    const RunOutcome refused = runAnalysis(linked.file("wall.rw5d"), engine.entry());
    EXPECT_EQ(refused.status, RunStatus::NotStarted);
    EXPECT_NE(refused.reason.find("the plot-data file wall.rw5p would be written over the data file itself"),
              std::string::npos)
        << refused.reason;
    EXPECT_EQ(linked.read("wall.rw5p"), "data kept under the plot-data file's name");
}

// In a shared folder with the sticky bit, a previous result file of another
// user cannot be replaced: the run then leaves all three previous files, not
// a new report beside old plot data.
TEST(AnalysisRun, ResultsTakeTheirPlacesAsASetOrNotAtAll) {
    // Changing a file's owner and running as another user both need root.
    if (geteuid() != 0) GTEST_SKIP() << "needs two users";
    RunFolder folder;
    // 01777 lets everyone create files, but the sticky bit lets only a file's owner, or the
    // folder's owner, remove or rename it.
    chmod(folder.path().c_str(), 01777);
    folder.write("wall.rw5d", "data");
    for (const char* result : {"wall.rw5o", "wall.rw5p", "wall.rw5r"}) folder.write(result, "previous");
    // Only wall.rw5p keeps the folder owner's ownership, and the expected reason names it as the
    // file that cannot be replaced.
    for (const char* mine : {"wall.rw5o", "wall.rw5r"}) chown(folder.file(mine).c_str(), 65534, 65534);

    const int failed = asUnprivilegedUser([&folder] {
        FakeEngine engine;
        const RunOutcome outcome = runAnalysis(folder.file("wall.rw5d"), engine.entry());
        const bool told = outcome.reason.starts_with("cannot replace " + folder.file("wall.rw5p").string()) &&
                          outcome.reason.ends_with("the results of the previous run were left as they were");
        return outcome.status == RunStatus::Failed && told ? 0 : 1;
    });

    EXPECT_EQ(failed, 0);
    // The two files that could have been replaced keep their previous content too, so no mix of
    // new and old results is left.
    for (const char* result : {"wall.rw5o", "wall.rw5p", "wall.rw5r"}) EXPECT_EQ(folder.read(result), "previous") << result;
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"wall.rw5d", "wall.rw5o", "wall.rw5p", "wall.rw5r"}));
}

}  // namespace
