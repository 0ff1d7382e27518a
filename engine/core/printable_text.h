// Text taken from the data file (a title, a word quoted in a message) made fit
// to show in the report: control characters such as line breaks, escape
// sequences and bells are written as \xNN, so that a garbled or foreign file
// cannot garble the report's columns or a terminal that shows it. Other bytes,
// UTF-8 text or the Latin-1 of older data files, stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace korvex {

std::string printableText(std::string_view text);

}  // namespace korvex
