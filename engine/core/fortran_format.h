// Fixed-column text output in the notation of Fortran edit descriptors.
//
// A format such as "(/,6X,\"STA\",I4,2X,E10.3,6E12.3)" is applied to a list
// of values and yields the lines it produces. Supported: Iw, Iw.m, Fw.d,
// Ew.d, Dw.d, kP scale factor, Aw and A, nX, quoted text (with an optional
// repeat count before it: 50"*"), "/" and repeated groups n(...). A value
// that does not fit its field is written as w asterisks. Output stops at the
// first data descriptor for which no value is left; when values remain at
// the end of the format, a new line starts and the format reverts to its
// last top-level group (or to its beginning).
#pragma once

#include "core/output_file.h"

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace korvex::fortran {

// One value of an output list: an integer, a real or a text.
class Value {
public:
    enum class Kind { Integer, Real, Text };
    Value(int v) : kind_(Kind::Integer), integer_(v) {}
    Value(long v) : kind_(Kind::Integer), integer_(v) {}
    Value(long long v) : kind_(Kind::Integer), integer_(v) {}
    Value(double v) : kind_(Kind::Real), real_(v) {}
    Value(const char* v) : kind_(Kind::Text), text_(v) {}
    Value(std::string_view v) : kind_(Kind::Text), text_(v) {}
    Value(const std::string& v) : kind_(Kind::Text), text_(v) {}

    Kind kind() const { return kind_; }
    long long integer() const { return kind_ == Kind::Real ? static_cast<long long>(real_) : integer_; }
    double real() const { return kind_ == Kind::Integer ? static_cast<double>(integer_) : real_; }
    std::string_view text() const { return text_; }

private:
    Kind kind_;
    long long integer_ = 0;
    double real_ = 0.0;
    std::string_view text_;
};

// Applies a format to values; returns the lines it produces, without line ends.
std::vector<std::string> formatLines(std::string_view format, std::initializer_list<Value> values);

// Single fields, for messages that quote a value.
std::string formatF(double value, int width, int decimals);
// Exponent form; scale 0 gives 0.ddd mantissa, scale 1 gives d.ddd (1P).
std::string formatE(double value, int width, int decimals, int scale = 0, char letter = 'E');

namespace detail {
struct FormatNode;
}

// Formats parsed once and kept for the writer's lifetime: a report writes the
// same few formats for every station and curve point. Formats are nearly
// always string literals, so a small table indexed by the address of their
// text finds them; the text is then compared to be sure that the address
// still holds the same format.
class FormatCache {
public:
    FormatCache();
    ~FormatCache();
    const detail::FormatNode& parsed(std::string_view format);

private:
    struct ByAddress {
        const char* address = nullptr;
        std::string_view text;  // the key of `formats_`
        const detail::FormatNode* node = nullptr;
    };
    static constexpr std::size_t kAddressSlots = 256;
    std::map<std::string, std::unique_ptr<detail::FormatNode>, std::less<>> formats_;
    std::array<ByAddress, kAddressSlots> byAddress_{};
};

// A text file written record by record with formats. Records written to an
// output file gather in its buffer; records written to a stream reach it as
// each record ends.
class FormattedWriter {
public:
    explicit FormattedWriter(OutputFile& file) : file_(&file) {}
    explicit FormattedWriter(std::ostream& out) : stream_(&out) {}
    void write(std::string_view format, std::initializer_list<Value> values = {});
    // Writes a free-format record: each value preceded by a blank, integers in
    // plain decimal, reals in the shortest form that reads back to the same double.
    void list(std::initializer_list<Value> values);
    // Writes a line as it stands.
    void line(std::string_view text = {});

private:
    TextBuffer& text() { return file_ != nullptr ? file_->text() : pending_; }
    void recordEnded();

    OutputFile* file_ = nullptr;
    std::ostream* stream_ = nullptr;
    TextBuffer pending_;  // the record on its way to the stream
    FormatCache formats_;
};

}  // namespace korvex::fortran
