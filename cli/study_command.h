// `korvex study STUDY.toml`: the study runs in Debian's Python 3 with the
// korvex package built beside the tool, which this command hands over to.
#pragma once

#include <string>
#include <vector>

namespace korvex::cli {

// Replaces the process by `python3 -m korvex study ARGUMENTS`; returns 1
// with a message only when that cannot be done.
int studyCommand(const std::vector<std::string>& arguments);

}  // namespace korvex::cli
