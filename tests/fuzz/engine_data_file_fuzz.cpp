// The engine on any data file, through its run file list as a program calls
// it: every input ends in a report, never in a crash or a sanitizer report.
#include "core/engine_run.h"
#include "fuzz_input_file.h"

#include "korvex_shared.h"

#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvex::fuzz;
    writeInput("data.rw5d", data, size);
    std::ofstream(inputFolder() / "names.dat", std::ios::binary | std::ios::trunc)
        << korvex::shared::kVersionText << "\r\n\r\n\r\n0\r\ndata.rw5d\r\ndata.rw5o\r\ndata.rw5p\r\ndata.rw5r\r\n";
    korvex::runEngine(korvex::shared::kInterfaceCode, inputFolder());
    return 0;
}
