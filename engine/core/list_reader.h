// Free-format (list-directed) reading of the data file.
//
// Values are separated by blanks, tabs or commas. One read takes as many
// lines as it needs to fill its list and then passes over the rest of its
// last line, so the next read starts on a new line. CR LF and LF line ends
// are both accepted. Faults are PlainDataError naming the file's line number.
#pragma once

#include "core/data_error.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvex {

class ListReader {
public:
    explicit ListReader(std::string text);
    ListReader(const ListReader&) = delete;  // the lines point into the text held here
    ListReader& operator=(const ListReader&) = delete;

    // Reads the next line whole (a text record); the file must not be at its end.
    std::string readLine(std::string_view what);

    // One list-directed read: construct, take values, then finish() passes over
    // the rest of the last line used. `what` names the record in messages; it
    // must outlive the read (a literal).
    class Read {
    public:
        Read(ListReader& reader, std::string_view what);
        int integer();
        double real();
        void finish();
        ~Read();

    private:
        std::string_view nextWord();
        [[noreturn]] void fail(std::string_view word, const char* expected) const;
        ListReader& reader_;
        std::string_view what_;
        size_t line_;
        size_t column_ = 0;
        bool finished_ = false;
    };

    Read read(std::string_view what) { return Read(*this, what); }

    // 1-based number of the line the next read starts on.
    size_t nextLineNumber() const { return next_ + 1; }
    bool atEnd() const { return next_ >= lines_.size(); }

private:
    std::string text_;
    std::vector<std::string_view> lines_;  // without their line ends
    size_t next_ = 0;
};

}  // namespace korvex
