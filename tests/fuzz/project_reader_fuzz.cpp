// The application's project reader and its input check on any data file, in
// each format: a fault in the file is a message, never a crash.
#include "fuzz_input_file.h"
#include "project/data_file_reader.h"
#include "project/input_check.h"
#include "project/program_data.h"
#include "project/project_tables.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvex::app;
    const QString file = QString::fromStdString(korvex::fuzz::writeInput("project.rw5d", data, size).string());
    static TProjectTables tables;
    for (TDataFileFormat format : {TDataFileFormat::Format5, TDataFileFormat::Format3}) {
        TReadResult read = ReadProject(file, format, tables);
        if (read.error.isEmpty()) CheckInput(*read.project);
    }
    return 0;
}
