// `korvex report`: the calculation report of an analysed project as a PDF
// document, the same as the desktop application exports.
#pragma once

#include <string>
#include <vector>

namespace korvex::cli {

// Exit status: 0 written; 1 usage, results missing, older than the project
// or from a run that ended on a data error, reading or writing failed.
int reportCommand(const std::vector<std::string>& args);

}  // namespace korvex::cli
