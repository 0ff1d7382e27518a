// The data file and the results of its last run, under names Qt can open,
// for the commands that read results: they all hold them to one rule of
// when results are current (report/run_files.h).
#pragma once

#include "qt_file_names.h"
#include "report/run_files.h"

#include <string>

namespace korvex::cli {

app::TRunFiles resultsBeside(QtFileNames& names, const std::string& project);

}  // namespace korvex::cli
