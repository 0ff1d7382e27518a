#include "core/list_reader.h"

#include "core/decimal_reading.h"
#include "core/printable_text.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace korvex {
namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

// A decimal number as Fortran writes it: digits, sign, point and exponent letter only
// (no hexadecimal, infinity or not-a-number spellings).
bool isDecimalCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

bool isDecimalNumber(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!isDecimalCharacter(c)) return false;
    return true;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view l = text.substr(start, end - start);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lines.push_back(l);
        start = end + 1;
    }
    return lines;
}

// The sign a number may start with: from_chars takes a minus sign only.
const char* afterPlusSign(const char* first, const char* last) {
    if (first != last && *first == '+' && first + 1 != last && first[1] != '+' && first[1] != '-') return first + 1;
    return first;
}

// A decimal number read straight from the data text; false where the
// standard conversion must decide (a spelling it may take otherwise, a value
// beyond the range of double).
bool quickReal(std::string_view word, double& value) {
    char text[64];
    if (word.size() > sizeof text || !isDecimalNumber(word)) return false;
    for (size_t i = 0; i < word.size(); ++i)
        text[i] = word[i] == 'D' || word[i] == 'd' ? 'E' : word[i];  // Fortran double-precision exponent letter
    const char* const end = text + word.size();
    const auto [ptr, ec] = readDecimal(afterPlusSign(text, end), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool quickInteger(std::string_view word, int& value) {
    const char* const end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(afterPlusSign(word.data(), end), end, value);
    return ec == std::errc() && ptr == end && !word.empty();
}

}  // namespace

ListReader::ListReader(std::string text) : text_(std::move(text)), lines_(splitLines(text_)) {}

std::string ListReader::readLine(std::string_view what) {
    if (atEnd())
        throw PlainDataError("THE DATA FILE ENDS BEFORE " + std::string(what) + " (LINE " +
                        std::to_string(nextLineNumber()) + ")");
    return std::string(lines_[next_++]);
}

ListReader::Read::Read(ListReader& reader, std::string_view what)
    : reader_(reader), what_(what), line_(reader.next_) {}

ListReader::Read::~Read() {
    if (!finished_) finish();
}

void ListReader::Read::finish() {
    reader_.next_ = line_ + 1;
    finished_ = true;
}

std::string_view ListReader::Read::nextWord() {
    for (;;) {
        if (line_ >= reader_.lines_.size())
            throw PlainDataError("THE DATA FILE ENDS INSIDE " + std::string(what_) + " (LINE " + std::to_string(line_ + 1) + ")");
        const std::string_view l = reader_.lines_[line_];
        while (column_ < l.size() && isSeparator(l[column_])) ++column_;
        if (column_ < l.size()) {
            const size_t start = column_;
            while (column_ < l.size() && !isSeparator(l[column_])) ++column_;
            return l.substr(start, column_ - start);
        }
        ++line_;
        column_ = 0;
    }
}

// The word is quoted escaped: a NUL byte would end the message where it
// stands, and the record and line would be lost.
void ListReader::Read::fail(std::string_view word, const char* expected) const {
    throw PlainDataError("INVALID VALUE '" + printableText(word) + "' IN " + std::string(what_) + " (LINE " +
                    std::to_string(line_ + 1) + "): " + expected + " EXPECTED");
}

double ListReader::Read::real() {
    const std::string_view word = nextWord();
    double quick = 0;
    if (quickReal(word, quick)) return quick;
    std::string text(word);
    for (char& c : text)
        if (c == 'D' || c == 'd') c = 'E';  // Fortran double-precision exponent letter
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (!isDecimalNumber(text) || end != text.c_str() + text.size() || !std::isfinite(v)) fail(word, "A NUMBER");
    return v;
}

int ListReader::Read::integer() {
    const std::string_view word = nextWord();
    int quick = 0;
    if (quickInteger(word, quick)) return quick;
    std::string text(word);
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() + text.size() && !text.empty() && errno == 0 && v >= INT_MIN && v <= INT_MAX)
        return static_cast<int>(v);
    // A whole number written as a real (1.0, 2E1) is taken as that integer.
    const double d = std::strtod(text.c_str(), &end);
    if (!isDecimalNumber(text) || end != text.c_str() + text.size() || !std::isfinite(d) || d != std::floor(d) ||
        d < INT_MIN || d > INT_MAX)
        fail(word, "AN INTEGER");
    return static_cast<int>(d);
}

}  // namespace korvex
