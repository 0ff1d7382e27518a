// The fields of formatted output, appended straight to the text of a record.
// Numeric fields are right-justified in their width; a value that does not
// fit its field is written as asterisks filling it.
#pragma once

#include "core/text_buffer.h"

#include <string_view>

namespace korvex::fortran {

// Iw.m: at least minDigits digits, zeros in front.
void appendInteger(TextBuffer& out, long long value, int width, int minDigits);
// Fw.d. A negative value that rounds to zero keeps its minus sign; the
// leading zero of a value below one is dropped when the field needs the room.
void appendFixed(TextBuffer& out, double value, int width, int decimals);
// Ew.d and Dw.d: scale 0 gives a 0.ddd mantissa, scale 1 (1P) d.ddd. Exponents
// beyond 99 drop the letter ("0.150+121").
void appendExponent(TextBuffer& out, double value, int width, int decimals, int scale, char letter);
// Aw: padded on the left or cut on the right to the width; A (width 0): as it stands.
void appendText(TextBuffer& out, std::string_view text, int width);
// An integer in plain decimal, as wide as it needs.
void appendDecimal(TextBuffer& out, long long value);
// The shortest decimal text that reads back to the same double ("1.5", "1e-07").
void appendShortestReal(TextBuffer& out, double value);

}  // namespace korvex::fortran
