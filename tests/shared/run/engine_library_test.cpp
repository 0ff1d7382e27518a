// Loading the engine library: the real one, installed beside a program or in
// the library folder, answers through its entry point; a missing library, a
// file that is no library and a library without the entry point each give a
// message that names the fault and the file.
#include "run/engine_library.h"
#include "run/installation_layout.h"

#include "engine/core/run_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using korvex::test::RunFolder;
namespace run = korvex::run;

namespace {

// A prefix with bin/ and the installed library folder.
struct Prefix {
    RunFolder root;
    fs::path bin = root.file("bin");
    fs::path installed = root.file("lib/korvex/engine");

    Prefix() {
        fs::create_directories(bin);
        fs::create_directories(installed);
    }
};

TEST(EngineLibrary, RealLibraryBesideTheProgramOrInstalledAnswersThroughItsEntryPoint) {
    for (const bool beside : {true, false}) {
        Prefix prefix;
        fs::copy_file(KORVEX_ENGINE_LIBRARY, (beside ? prefix.bin : prefix.installed) / run::kEngineLibraryFileName);
        const run::EngineLibrary engine(prefix.bin);
        ASSERT_TRUE(engine.loaded()) << engine.error();
        EXPECT_EQ(engine.error(), "");
        // A foreign interface code is refused before anything is read or written.
        EXPECT_EQ(engine.call(20), 1);
    }
}

TEST(EngineLibrary, LibraryThatCannotBeUsedIsNamedWithTheFault) {
    enum class Put { Nothing, TextFile, LibraryWithoutEntryPoint };
    for (const Put put : {Put::Nothing, Put::TextFile, Put::LibraryWithoutEntryPoint}) {
        Prefix prefix;
        const fs::path beside = prefix.bin / run::kEngineLibraryFileName;
        const fs::path installed = prefix.installed / run::kEngineLibraryFileName;
        std::string expected;  // the whole message, or its start where the system's reason follows
        switch (put) {
        case Put::Nothing:
            expected = "cannot find the engine library libKorvex2015_DLL.so in " + prefix.bin.string() + " or " +
                       prefix.installed.string();
            break;
        case Put::TextFile:
            std::ofstream(beside) << "not a library";
            expected = "cannot load the engine library " + beside.string() + ": ";
            break;
        case Put::LibraryWithoutEntryPoint:
            fs::copy_file(KORVEX_LIBRARY_WITHOUT_ENTRY_POINT, installed);
            expected = "the engine library " + installed.string() + " has no entry point _IKORVEX";
            break;
        }
        const run::EngineLibrary engine(prefix.bin);
        EXPECT_FALSE(engine.loaded());
        if (put == Put::TextFile)
            EXPECT_EQ(engine.error().rfind(expected, 0), 0u) << engine.error();
        else
            EXPECT_EQ(engine.error(), expected);
    }
}

}  // namespace
