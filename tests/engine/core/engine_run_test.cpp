/*
 * Drives runEngine from end to end in temporary RunFolders. A test writes a run file list and a
 * data file, calls the engine with an interface code, and reads the report (.rw5o) and plot data
 * (.rw5p). The tests cover the interface code check and a short run file list. They also cover the
 * report heading, staged and long-term runs, data-error messages, and truncated or garbled input.
 * Result files that cannot be created or written in full, escaping of control characters, a
 * symlinked data file and the two exported entry points reached through dlopen complete the set.
 * SetUp fixes SOURCE_DATE_EPOCH so the heading's date and time line is reproducible.
 */
#include "core/engine_run.h"

#include "core/printable_text.h"
#include "file_size_limit.h"
#include "run_folder.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

using korvex::runEngine;
using korvex::test::FileSizeLimit;
using korvex::test::RunFolder;

namespace {

// Splits on '\n' only; any '\r' would stay at the end of a line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one character past each match, so overlapping matches are counted too.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Number of results-block headings (three integers: count, rows, units) with the given count.
int resultsBlocks(const std::string& plot, int blockCount) {
    int n = 0;
    for (const std::string& line : lines(plot)) {
        std::istringstream in(line);
        std::vector<std::string> w;
        for (std::string s; in >> s;) w.push_back(s);
        // The middle number is not checked, so a heading with zero rows also counts.
        if (w.size() == 3 && w[0] == std::to_string(blockCount) && w[2] == "1") ++n;
    }
    return n;
}

// A minimal problem: a free wall of 10 increments, one section, no loads.
std::string problem(const std::string& title, const std::string& control, int next) {
    // The final number is the line that follows the problem. Single problems use 0; the staged and
    // long-term cases use 1 to 3 and 9.
    return title + "\r\n" + control + "\r\n10 1\t10\t1E-5\t5\t1\r\n0\t10\t1\t1000\r\n0\r\n0\r\n" +
           std::to_string(next) + "\r\n";
}

class EngineRun : public ::testing::Test {
protected:
    void SetUp() override { setenv("SOURCE_DATE_EPOCH", "1772874304", 1); }  // 2026-03-07 09:05:04 UTC
    // Unsetting the variable keeps the fixed clock from reaching tests outside this fixture.
    void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

    // Each call overwrites the data file and the report in the fixture's one folder, so a test may
    // run several problems in turn.
    std::string run(const std::string& data) {
        folder.writeRunFileList();
        folder.write("wall.rw5d", data);
        EXPECT_EQ(runEngine(21, folder.path()), 0);
        return folder.read("wall.rw5o");
    }
    RunFolder folder;
};

// Codes 20 and 22 on either side of 21 return 1, and neither output file is created.
TEST_F(EngineRun, WrongInterfaceCodeTouchesNoFile) {
    folder.writeRunFileList();
    folder.write("wall.rw5d", problem("T", "1 0 1 0 0 0 0 1 0 0", 0));
    for (int code : {20, 22}) EXPECT_EQ(runEngine(code, folder.path()), 1);
    EXPECT_FALSE(folder.exists("wall.rw5o"));
    EXPECT_FALSE(folder.exists("wall.rw5p"));
}

// The run file list names no data file. The engine still returns 0, but it writes a two-line
// message to standard error and no report.
TEST_F(EngineRun, ShortRunFileListWritesTheTwoLineMessageAndNoResults) {
    folder.write("NAMES.DAT", "2015.5.21\n\n\n0\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(runEngine(21, folder.path()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              " PLEASE CREATE AN INPUT DATA FILE AND SAVE IT\n BEFORE COMPUTATION.  TRY IT AGAIN!\n");
    EXPECT_FALSE(folder.exists("wall.rw5o"));
}

// The mixed-case name "Names.Dat" must still be found.
TEST_F(EngineRun, RunFileListNameIsMatchedWithoutRegardToCase) {
    folder.writeRunFileList("Names.Dat");
    folder.write("wall.rw5d", problem("T", "1 0 1 0 0 0 0 1 0 0", 0));
    EXPECT_EQ(runEngine(21, folder.path()), 0);
    EXPECT_TRUE(folder.exists("wall.rw5o"));
}

// The heading sits at fixed line positions, and the report must end exactly with the closing text.
// The plot file must hold one block headed 1.
TEST_F(EngineRun, HeadingOfOneProblem) {
    const std::string report = run(problem("Wall one", "1 0 1 0 0 0 0 1 0 0", 0));
    const auto l = lines(report);
    ASSERT_GT(l.size(), 30u);
    EXPECT_EQ(l[0], "     " + std::string(73, '='));
    EXPECT_EQ(l[2], "                      KORVEX for Windows, Version 2015.5.21   ");
    EXPECT_EQ(l[11], "     Name of input data file     : wall.rw5d");
    EXPECT_EQ(l[19], "               Date:  March 07, 2026     Time:  09:05:04");
    EXPECT_EQ(l[21], "      Wall one" + std::string(62, ' '));
    EXPECT_EQ(l[28], "      NO OF POINTS FOR SPECIFIED DEFLECTIONS AND SLOPES  =  0");
    EXPECT_EQ(l[29], "      NO OF POINTS FOR WALL STIFFNESS AND LOAD DATA      =  1");
    EXPECT_EQ(count(report, "KORVEX for Windows"), 1);
    EXPECT_EQ(count(report, "END OF ANALYSIS"), 1);
    const std::string closing = "\n\n\n     END OF ANALYSIS                             \n";
    EXPECT_EQ(report.substr(report.size() - closing.size()), closing);
    EXPECT_EQ(resultsBlocks(folder.read("wall.rw5p"), 1), 1);
}

// The two controls differ only in the eighth number, 3 for the staged run and 1 for the single
// one. The staged case chains three problems, each with a stage note. The long-term case runs two
// problems, with "Long Term :" put before the second title. Each problem writes one plot block
// headed by the problem count.
TEST_F(EngineRun, ProblemsOfStagedAndLongTermRuns) {
    struct Case {
        std::string data;
        int problems;
        int blockCount;
        std::string secondTitle;
        int stageNotes;  // each stage's results say that the stage starts from an unloaded wall
    };
    const std::string staged = "1 0 1 0 0 0 0 3 0 0";
    const std::string single = "1 0 1 0 0 0 0 1 0 0";
    const Case cases[] = {
        {problem("Run", staged, 1) + problem(" Stage No : 2", staged, 2) + problem(" Stage No : 3", staged, 3), 3,
         3, "      Stage No : 2  Run", 3},
        {problem("Run", single, 9) + problem("Run", single, 0), 2, 2, "      Long Term :  Run", 0},
    };
    for (const Case& c : cases) {
        const std::string report = run(c.data);
        EXPECT_EQ(count(report, "KORVEX for Windows"), c.problems);
        EXPECT_EQ(count(report, "\n     EACH STAGE IS ANALYSED FROM AN UNLOADED WALL: ITS RESULTS DO NOT INCLUDE\n"
                                "     THE MOVEMENTS AND FORCES OF EARLIER STAGES.\n"),
                  c.stageNotes);
        EXPECT_EQ(count(report, "END OF ANALYSIS"), 1);
        EXPECT_NE(report.find("\n\n\n     =====") , std::string::npos) << "two empty lines before a later problem";
        EXPECT_NE(report.find(c.secondTitle), std::string::npos);
        const std::string plot = folder.read("wall.rw5p");
        EXPECT_EQ(resultsBlocks(plot, c.blockCount), c.problems) << plot;
    }
}

TEST_F(EngineRun, DataErrorsEndTheRunInOrderWithTheirMessage) {
    const std::string control = "1 0 1 0 0 0 0 1 0 0";
    struct Case {
        std::string data;
        std::string message;
    };
    const Case cases[] = {
        {"T\r\n1 0 1 0 0 0 0 1 0 0\r\n500 1 10 1E-5 5 1\r\n", "NUMBER OF INCREMENTS 500 OUTSIDE 1 TO 407 (LINE 3)"},
        {"T\r\n1 0 1 0 0 0 0 1 0 0\r\n10 0 10 1E-5 5 1\r\n", "INCREMENT LENGTH MUST BE GREATER THAN ZERO (LINE 3)"},
        {"T\r\n1 0 1 0 0 0 0 1 0 0\r\n10 1 10 1E-5 5 1\r\n0 15 1 1000\r\n", "STATION 15 IN SECTION OUTSIDE -3 TO 13 (LINE 4)"},
        {"T\r\n1 0 1 0 0 0 0 1 0 0\r\n10 1 10 1E-5 5 1\r\n0 10 1 1000\r\n-2\r\n", "NEGATIVE COUNT -2 OF LOADS RECORDS (LINE 5)"},
        {"T\r\n1 -1 1 0 0 0 0 1 0 0\r\n", "NEGATIVE COUNT -1 IN CONTROL (LINE 2)"},
        {"T\r\n1 0 1 0 0 0 0 1 0 0\r\n10 1 10 1E-5 5 x1\r\n", "INVALID VALUE 'x1' IN WALL (LINE 3): A NUMBER EXPECTED"},
        {"T\r\n1 0 1 0 0 0 0 1 0 0\r\n10 1 10\r\n", "THE DATA FILE ENDS INSIDE WALL (LINE 4)"},
        {"", "THE DATA FILE ENDS BEFORE TITLE (LINE 1)"},
        {"T\r\n1 0 1 0 1 0 0 1 0 0\r\n10 1 10 1E-5 5 1\r\n0 10 1 1000\r\n0\r\n0\r\n2001\r\n",
         "MORE THAN 2000 DISTLOAD RECORDS (2001) (LINE 7)"},
        {"T\r\n1 0 1 0 0 1 1 1 0 0\r\n10 1 10 1E-5 5 1\r\n0 10 1 1000\r\n0\r\n0\r\n5 1 1 1\r\n0 0\r\n",
         "P-Y CURVE AT STATION 5 HAS 1 POINTS, 2 TO 34 EXPECTED (LINE 7)"},
        {"T\r\n1 0 1 0 0 0 0 1 1 0\r\n10 1 10 1E-5 5 1\r\n0 10 1 1000\r\n0\r\n0\r\n0 10 101\r\n",
         "MOMENT-STIFFNESS CURVE HAS 101 POINTS, 1 TO 100 EXPECTED (LINE 7)"},
    };
    for (const Case& c : cases) {
        std::string report(1, '\n');  // the first message of a file has no line before it
        report += run(c.data);
        EXPECT_NE(report.find("\n\n\n     ERROR -- " + c.message + "\n"), std::string::npos)
            << "expected: " << c.message << "\n" << report.substr(report.size() > 300 ? report.size() - 300 : 0);
        EXPECT_EQ(count(report, "END OF ANALYSIS"), 1);
    }
}

// Soil data for generated earth pressure (SI, sand, excavation 9 m, water
// table 4.5 m) with the given layers, each a line "type bottom" and two
// property lines.
std::string soilProblem(const std::string& control, int layerCount, const std::string& layers) {
    return "T\r\n" + control + "\r\n70 0.2 0.5 1E-6 9 2\r\n0 70 1 60000\r\n0\r\n0\r\n" +
           "9 2 0.6 4.5 30 1 1 0\r\n0 0 0 0 0 0\r\n0\r\n" + std::to_string(layerCount) + "\r\n" + layers + "0\r\n";
}

// A soil model's warning stands under "ERROR -- " like a fault of the data
// file; a part of the analysis that wrote its own message adds nothing to it.
TEST_F(EngineRun, DataErrorsOfTheSoilModelsKeepTheirLayouts) {
    // The first data set gives a rock layer a zero cohesive strength. The second has 20 sand
    // layers, which overflow the soil model.
    const std::string weakRockWithoutStrength =
        soilProblem("2 0 1 0 2 2 0 1 0 0", 2,
                    "3 11\r\n19.5 50 0 0.005 135000 0\r\n19.5 60 0 0.005 135000 0\r\n"
                    "7 25\r\n22 0 0 0.0005 500000 50\r\n22 0 0 0.0005 500000 50\r\n");
    std::string twentySandLayers;
    for (int k = 1; k <= 20; ++k)
        twentySandLayers += "4 " + std::to_string(0.7 * k) + "\r\n19 0 30 0 0 0\r\n19 0 30 0 0 0\r\n";
    const std::string layersOverflow = soilProblem("2 0 1 0 2 0 0 1 0 0", 20, twentySandLayers);

    const std::string weakRock = run(weakRockWithoutStrength);
    // Two newlines precede this message, where data-file errors have three.
    EXPECT_NE(weakRock.find("\n\n     ERROR -- THE COHESIVE STRENGTH IS 0 FOR ROCK"), std::string::npos) << weakRock;

    const std::string overflow = run(layersOverflow);
    // The layer overflow ends with the model's own message, followed directly by END OF ANALYSIS.
    // The report contains no ERROR at all.
    EXPECT_NE(overflow.find("MORE THAN 20 LAYERS.\n\n\n\n     END OF ANALYSIS"), std::string::npos) << overflow;
    EXPECT_EQ(count(overflow, "ERROR"), 0);
}

TEST_F(EngineRun, ResultsBlockAfterAnErrorInTheFirstProblemIsEmpty) {
    run("T\r\n1 0 1 0 0 0 0 1 0 0\r\n10 1 10\r\n");
    // The data file ends inside the wall record. The plot file keeps only the heading " 1 0 1",
    // with zero rows.
    EXPECT_EQ(folder.read("wall.rw5p"), " 1 0 1\n");
}

// Every prefix and a garbled copy of a complete data file must end the run in
// order: one END OF ANALYSIS and no crash.
TEST_F(EngineRun, TruncatedAndGarbledFilesEndInOrder) {
    const std::string full = std::string("T\r\n1 1 1 0 1 1 1 1 1 1\r\n10 1 10 1E-5 5 1\r\n1 0 0 0\r\n") +
                             "0 10 1 1000\r\n1\r\n1 0 0 5 0 0\r\n1\r\n0 0 1 0 10\r\n2 1 1 1 1 1 1\r\n" +
                             "2\r\n0 0\r\n10 5\r\n6 3 1 1\r\n-1 10\r\n0 0\r\n1 -10\r\n0 10 2\r\n0 1000\r\n10 500\r\n0\r\n";
    // Cuts every third character, from the empty file up to the whole file.
    for (size_t cut = 0; cut <= full.size(); cut += 3) {
        const std::string report = run(full.substr(0, cut));
        EXPECT_EQ(count(report, "END OF ANALYSIS"), 1) << "cut at " << cut;
    }
    std::string garbled = full;
    // The garbling accumulates: each pass overwrites one more character, every seventh from index
    // 5, with a digit, then runs again.
    for (size_t i = 5; i < garbled.size(); i += 7) {
        garbled[i] = static_cast<char>('0' + i % 10);
        const std::string report = run(garbled);
        EXPECT_EQ(count(report, "END OF ANALYSIS"), 1) << garbled;
    }
}

// The run file list of "wall.rw5d" with the results at the names given.
std::string runFileList(const std::string& report, const std::string& plot, const std::string& notes) {
    // The lines are a version line, two empty lines, a 0, the data file name, then the report,
    // plot-data and run-notes names.
    return "2015.5.21\r\n\r\n\r\n0\r\nwall.rw5d\r\n" + report + "\r\n" + plot + "\r\n" + notes + "\r\n";
}

// A path under a regular file can be created by nobody, root included.
TEST_F(EngineRun, ResultFileThatCannotBeCreatedEndsTheCallAndIsNamed) {
    struct Case {
        std::string report, plot, notes;
        std::string named;
    };
    // Each case puts one result file under "file", which is a regular file, so only that result
    // cannot be created. The engine returns 2 and names that file on standard error. The message
    // is matched up to "wall.rw5" so that any extension fits. When the report was created before
    // the failure, it also carries the error.
    const Case cases[] = {
        {"file/wall.rw5o", "wall.rw5p", "wall.rw5r", "REPORT FILE"},
        {"wall.rw5o", "file/wall.rw5p", "wall.rw5r", "PLOT-DATA FILE"},
        {"wall.rw5o", "wall.rw5p", "file/wall.rw5r", "RUN-NOTES FILE"},
    };
    for (const Case& c : cases) {
        RunFolder here;
        here.write("file", "a file, not a folder");
        here.write("wall.rw5d", problem("T", "1 0 1 0 0 0 0 1 0 0", 0));
        here.write("names.dat", runFileList(c.report, c.plot, c.notes));
        testing::internal::CaptureStderr();
        EXPECT_EQ(runEngine(21, here.path()), 2) << c.named;
        const std::string message = " CANNOT CREATE THE " + c.named + " " + here.file("file").string() + "/wall.rw5";
        EXPECT_NE(testing::internal::GetCapturedStderr().find(message), std::string::npos) << c.named;
        if (c.named != "REPORT FILE") {
            EXPECT_NE(here.read("wall.rw5o").find("ERROR -- CANNOT CREATE THE " + c.named), std::string::npos);
        }
    }
}

TEST_F(EngineRun, ResultFileThatCannotBeWrittenInFullEndsTheCallAndIsNamed) {
    folder.writeRunFileList();
    folder.write("wall.rw5d", problem("T", "1 0 1 0 0 0 0 1 0 0", 0));
    testing::internal::CaptureStderr();
    int result = 0;
    {
        // The limit is confined to this block, so the checks after it run without it. The report
        // of even this small problem goes past 1024 bytes.
        FileSizeLimit limit(1024);
        result = runEngine(21, folder.path());
    }
    EXPECT_EQ(result, 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              " CANNOT WRITE THE REPORT FILE " + folder.file("wall.rw5o").string() + "\n");
}

TEST_F(EngineRun, ControlCharactersOfTheDataFileAreShownEscaped) {
    // The title holds ESC and BEL, and a number field holds ESC.
    const std::string report = run("Wall\x1b[31m red\x07\r\n1 0 1 0 0 0 0 1 0 0\r\n10 1 10 1E-5 5 x\x1b" "1\r\n");
    EXPECT_NE(report.find("\n      Wall\\x1B[31m red\\x07 "), std::string::npos) << report;
    EXPECT_NE(report.find("INVALID VALUE 'x\\x1B1' IN WALL (LINE 3)"), std::string::npos) << report;
    // Apart from newlines, no control character may remain anywhere in the report.
    const auto control = [](unsigned char c) { return c != '\n' && std::iscntrl(c); };
    EXPECT_EQ(std::count_if(report.begin(), report.end(), control), 0);
}

// Bytes of 0x80 and above pass through unchanged, whether UTF-8 or Latin-1. Control characters are
// written as \x followed by two uppercase hex digits; this includes tab, newline, DEL and NUL. A
// control character in its two-byte UTF-8 form has both bytes escaped.
TEST(PrintableText, EscapesControlCharactersAndKeepsOtherText) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"Sheet pile, 15 ft", "Sheet pile, 15 ft"},
        {"B\xc3\xb6schung", "B\xc3\xb6schung"},  // UTF-8
        {"B\xf6schung", "B\xf6schung"},          // Latin-1 of an older file
        {"a\tb\nc\x7f", "a\\x09b\\x0Ac\\x7F"},
        {"\xc2\x9b" "2J", "\\xC2\\x9B2J"},  // a control character in its UTF-8 form
        {std::string("a\0b", 3), "a\\x00b"},
    };
    for (const auto& c : cases) EXPECT_EQ(korvex::printableText(c.text), c.shown) << c.text;
}

// A run prepared in a private folder links the project's data file there.
TEST_F(EngineRun, LinkedDataFileIsShownAsTheFileItLeadsTo) {
    // The data file lives in a separate project folder and has a space in its name; the run folder
    // only holds a link to it named data.rw5d. The heading shows the folder and name the link
    // leads to. The output names come from the run file list.
    RunFolder project;
    project.write("sheet pile.rw5d", problem("T", "1 0 1 0 0 0 0 1 0 0", 0));
    std::filesystem::create_symlink(project.file("sheet pile.rw5d"), folder.file("data.rw5d"));
    folder.write("names.dat", "2015.5.21\r\n\r\n\r\n0\r\ndata.rw5d\r\nsheet pile.rw5o\r\nsheet pile.rw5p\r\n"
                              "sheet pile.rw5r\r\n");
    EXPECT_EQ(runEngine(21, folder.path()), 0);
    const auto l = lines(folder.read("sheet pile.rw5o"));
    ASSERT_GT(l.size(), 13u);
    EXPECT_EQ(l[10], "     Path to file locations      : " + project.path().string() + "/");
    EXPECT_EQ(l[11], "     Name of input data file     : sheet pile.rw5d");
    EXPECT_EQ(l[12], "     Name of output file         : sheet pile.rw5o");
}

// The library is opened with RTLD_LOCAL and searched under both exported names. An entry takes
// only the interface code and works in the current directory, so each pass switches into its own
// folder. Code 22 returns 1 and writes nothing; code 21 returns 0 and writes a full report. The
// old directory is restored before the report is read.
TEST(EntryPoint, BothExportedNamesRunInTheCurrentDirectory) {
    void* library = dlopen(KORVEX_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto here = std::filesystem::current_path();
    for (const char* name : {"IKORVEX", "_IKORVEX"}) {
        auto entry = reinterpret_cast<int (*)(int)>(dlsym(library, name));
        ASSERT_NE(entry, nullptr) << name;
        RunFolder folder;
        folder.writeRunFileList();
        folder.write("wall.rw5d", problem("T", "1 0 1 0 0 0 0 1 0 0", 0));
        std::filesystem::current_path(folder.path());
        EXPECT_EQ(entry(22), 1);
        EXPECT_FALSE(folder.exists("wall.rw5o"));
        EXPECT_EQ(entry(21), 0);
        std::filesystem::current_path(here);
        EXPECT_NE(folder.read("wall.rw5o").find("END OF ANALYSIS"), std::string::npos) << name;
    }
    dlclose(library);
}

}  // namespace
