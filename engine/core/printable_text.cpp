/*
 * Copies text byte by byte, replacing each ASCII control byte, and each two-byte UTF-8 form of a
 * C1 control, with \xNN escapes of its bytes.
 */
#include "core/printable_text.h"

#include <cstdio>

namespace korvex {
namespace {

bool isControl(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

// The UTF-8 form of a control character of the range U+0080 to U+009F.
bool isEncodedControl(std::string_view text, size_t at) {
    return static_cast<unsigned char>(text[at]) == 0xc2 && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9f;
}

void appendEscaped(std::string& out, unsigned char byte) {
    char escaped[5];
    // Four characters and the terminating null fill the buffer exactly, so a tab (0x09) becomes
    // \x09.
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    out += escaped;
}

}  // namespace

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (isEncodedControl(text, i)) {
            appendEscaped(out, byte);
            // Both bytes are escaped and i moves past the second, so the pair C2 85 becomes
            // \xC2\x85.
            appendEscaped(out, static_cast<unsigned char>(text[++i]));
        } else if (isControl(byte)) {
            appendEscaped(out, byte);
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace korvex
