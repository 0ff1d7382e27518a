/*
 * Formatted output: a format text is parsed into a tree of nodes, and an executor walks that tree
 * over a list of values, appending fields and line breaks to a text buffer. FormatCache keeps each
 * parsed tree, looked up first by the literal's address and then by its text. FormattedWriter runs
 * a format into its text and ends the record. That hands the record to its file or writes it to
 * its stream.
 */
#include "core/fortran_format.h"

#include "core/fortran_fields.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

namespace korvex::fortran {

namespace detail {

// One descriptor or group. For X and P, width carries the count: the blanks to write, or the scale
// factor.
struct FormatNode {
    enum class Kind { Group, Integer, Fixed, Exponent, Text, Literal, Blanks, Slash, Scale };
    Kind kind = Kind::Literal;
    int repeat = 1;
    int width = 0;     // field width; 0 for A without width
    int decimals = 0;  // d of F, E, D; m of I
    char letter = 'E';
    std::string literal;
    std::vector<FormatNode> children;
};

}  // namespace detail

namespace {

using Node = detail::FormatNode;

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // The outer parentheses are optional. Without them, the list runs to the end of the text.
    Node parse() {
        skipBlanks();
        Node root;
        root.kind = Node::Kind::Group;
        if (peek() == '(') {
            ++pos_;
            root.children = parseList(')');
        } else {
            root.children = parseList('\0');
        }
        return root;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;

    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void skipBlanks() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    [[noreturn]] void fail(const char* what) const {
        throw std::invalid_argument(std::string("format error (") + what + ") in " + std::string(text_));
    }

    int number() {
        int n = 0;
        bool any = false;
        while (std::isdigit(static_cast<unsigned char>(peek()))) {
            n = n * 10 + (peek() - '0');
            ++pos_;
            any = true;
        }
        if (!any) fail("number expected");
        return n;
    }

    // Commas only separate items and are skipped. A slash becomes its own node. The '\0' close
    // stands for the end of the text and is not consumed.
    std::vector<Node> parseList(char close) {
        std::vector<Node> items;
        for (;;) {
            skipBlanks();
            char c = peek();
            if (c == close) {
                if (close) ++pos_;
                return items;
            }
            if (c == '\0') fail("unclosed group");
            if (c == ',') {
                ++pos_;
                continue;
            }
            if (c == '/') {
                ++pos_;
                Node n;
                n.kind = Node::Kind::Slash;
                items.push_back(n);
                continue;
            }
            items.push_back(parseItem());
        }
    }

    // A leading count may be negative so that a scale factor such as -1P can be read. Example:
    // "3F10.2" gives a Fixed node with repeat 3, width 10 and 2 decimals. "2X" gives Blanks of
    // width 2, and "'AB'" with count 3 writes ABABAB.
    Node parseItem() {
        int repeat = 1;
        bool hasCount = false;
        if (std::isdigit(static_cast<unsigned char>(peek())) || peek() == '-') {
            bool negative = peek() == '-';
            if (negative) ++pos_;
            repeat = number() * (negative ? -1 : 1);
            hasCount = true;
            skipBlanks();
        }
        Node n;
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(peek())));
        if (c == '"' || c == '\'') {
            n.kind = Node::Kind::Literal;
            n.literal = quoted();
            n.repeat = hasCount ? repeat : 1;
            return n;
        }
        // The descriptor letter is consumed before the switch, so each case reads what follows it.
        ++pos_;
        switch (c) {
        case '(':
            n.kind = Node::Kind::Group;
            n.children = parseList(')');
            n.repeat = repeat;
            return n;
        case 'X':
            n.kind = Node::Kind::Blanks;
            n.width = hasCount ? repeat : 1;
            return n;
        case 'P':
            if (!hasCount) fail("scale factor needs a count");
            n.kind = Node::Kind::Scale;
            n.width = repeat;
            return n;
        case 'I':
            n.kind = Node::Kind::Integer;
            n.width = number();
            if (peek() == '.') {
                ++pos_;
                n.decimals = number();
            }
            break;
        case 'F':
            n.kind = Node::Kind::Fixed;
            n.width = number();
            expectDot();
            n.decimals = number();
            break;
        case 'E':
        case 'D':
            n.kind = Node::Kind::Exponent;
            n.letter = c;
            n.width = number();
            expectDot();
            n.decimals = number();
            break;
        case 'A':
            n.kind = Node::Kind::Text;
            if (std::isdigit(static_cast<unsigned char>(peek()))) n.width = number();
            break;
        default:
            fail("unknown descriptor");
        }
        n.repeat = repeat;
        return n;
    }

    void expectDot() {
        if (peek() != '.') fail("'.' expected");
        ++pos_;
    }

    // A doubled quote inside the text stands for one quote character. Example: 'IT''S' gives IT'S.
    std::string quoted() {
        char quote = peek();
        ++pos_;
        std::string s;
        for (;;) {
            if (pos_ >= text_.size()) fail("unclosed text");
            char c = text_[pos_++];
            if (c == quote) {
                if (peek() == quote) {
                    s += quote;
                    ++pos_;
                    continue;
                }
                return s;
            }
            s += c;
        }
    }
};

// Executes a parsed format over a list of values, appending its lines to a text.
class Executor {
public:
    Executor(TextBuffer& out, std::span<const Value> values) : out_(out), values_(values) {}

    // When the values outlast the format, a new line starts and the last top-level group is run
    // again with its repeat count. Without such a group, the whole format is run again. The loop
    // ends once a pass consumes no value, so a format with no data descriptors is written once.
    void run(const Node& root) {
        bool stopped = runGroup(root);
        // Values left at the end of the format: new line, revert to the last top-level group.
        while (!stopped && next_ < values_.size()) {
            const size_t before = next_;
            out_ += '\n';
            const Node* revert = lastGroup(root);
            stopped = revert ? runRepeatedGroup(*revert) : runGroup(root);
            if (next_ == before) break;  // format without data descriptors
        }
        // Every run ends its last line, even when the values ran out partway through the format.
        out_ += '\n';
    }

private:
    TextBuffer& out_;
    std::span<const Value> values_;
    size_t next_ = 0;
    int scale_ = 0;

    static const Node* lastGroup(const Node& root) {
        for (auto it = root.children.rbegin(); it != root.children.rend(); ++it)
            if (it->kind == Node::Kind::Group) return &*it;
        return nullptr;
    }

    // The group stops at the first pass that runs out of values, and that stop is passed up.
    bool runRepeatedGroup(const Node& group) {
        for (int r = 0; r < group.repeat; ++r)
            if (runGroup(group)) return true;
        return false;
    }

    // Returns true when output stopped for lack of values.
    bool runGroup(const Node& group) {
        for (const Node& n : group.children) {
            switch (n.kind) {
            case Node::Kind::Group:
                if (runRepeatedGroup(n)) return true;
                break;
            case Node::Kind::Slash:
                out_ += '\n';
                break;
            case Node::Kind::Blanks:
                out_.appendBlanks(static_cast<size_t>(n.width));
                break;
            case Node::Kind::Scale:
                // The scale factor holds for all later fields of this run, across groups, until
                // another P is met. Each run starts at zero.
                scale_ = n.width;
                break;
            case Node::Kind::Literal:
                // Literals are written whether or not values remain. Only a data descriptor can
                // end the output early, so literals after the last value's field are never
                // written.
                for (int r = 0; r < n.repeat; ++r) out_ += n.literal;
                break;
            default:
                for (int r = 0; r < n.repeat; ++r) {
                    // A data descriptor with no value left stops the whole format there.
                    if (next_ >= values_.size()) return true;
                    field(n, values_[next_++]);
                }
            }
        }
        return false;
    }

    void field(const Node& n, const Value& v) {
        switch (n.kind) {
        case Node::Kind::Integer:
            return appendInteger(out_, v.integer(), n.width, n.decimals);
        case Node::Kind::Fixed:
            // For F the scale factor multiplies the value by 10^scale. E and D pass the scale on
            // to appendExponent.
            return appendFixed(out_, scale_ == 0 ? v.real() : v.real() * std::pow(10.0, scale_), n.width, n.decimals);
        case Node::Kind::Exponent:
            return appendExponent(out_, v.real(), n.width, n.decimals, scale_, n.letter);
        default:
            // Text descriptors and any other kind write the value's text.
            return appendText(out_, v.text(), n.width);
        }
    }
};

// The executor's text always ends in a newline, so each search finds one and no trailing empty
// line is produced. Empty lines between newlines are kept.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::string formatF(double value, int width, int decimals) {
    TextBuffer s;
    appendFixed(s, value, width, decimals);
    return s.str();
}

std::string formatE(double value, int width, int decimals, int scale, char letter) {
    TextBuffer s;
    appendExponent(s, value, width, decimals, scale, letter);
    return s.str();
}

// The format is parsed on every call, with no cache.
std::vector<std::string> formatLines(std::string_view format, std::initializer_list<Value> values) {
    const Node root = Parser(format).parse();
    TextBuffer text;
    Executor(text, values).run(root);
    return splitLines(text.view());
}

FormatCache::FormatCache() = default;
FormatCache::~FormatCache() = default;

// The slot is chosen by address, but a hit also needs the same text, since another format may
// later sit at that address. Shifting by three puts literals eight bytes apart in adjacent slots.
// A miss falls back to the map by text and parses only unseen texts. The slot is then pointed at
// the map's key and node.
const detail::FormatNode& FormatCache::parsed(std::string_view format) {
    // Literals lie at least a few bytes apart; the low bits of the address carry little.
    const auto address = reinterpret_cast<std::uintptr_t>(format.data());
    ByAddress& known = byAddress_[(address >> 3) % kAddressSlots];
    if (known.address == format.data() && known.text == format) return *known.node;
    auto found = formats_.find(format);
    if (found == formats_.end())
        found = formats_.emplace(std::string(format), std::make_unique<Node>(Parser(format).parse())).first;
    known = {format.data(), found->first, found->second.get()};
    return *known.node;
}

// Without a file, the pending text goes to the stream and is cleared, so each record is written as
// it ends.
void FormattedWriter::recordEnded() {
    if (file_ != nullptr) {
        file_->recordEnded();
    } else {
        stream_->write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
        pending_.clear();
    }
}

void FormattedWriter::write(std::string_view format, std::initializer_list<Value> values) {
    Executor(text(), values).run(formats_.parsed(format));
    recordEnded();
}

// Values are written list-directed, each after one blank: reals in their shortest form, integers
// in plain decimal, and text as it stands, all on one line. Example: the values 2, 14 and 1 give "
// 2 14 1".
void FormattedWriter::list(std::initializer_list<Value> values) {
    TextBuffer& out = text();
    for (const Value& v : values) {
        out += ' ';
        if (v.kind() == Value::Kind::Real)
            appendShortestReal(out, v.real());
        else if (v.kind() == Value::Kind::Integer)
            appendDecimal(out, v.integer());
        else
            out += v.text();
    }
    out += '\n';
    recordEnded();
}

// The text is written as one record, with no formatting.
void FormattedWriter::line(std::string_view text) {
    this->text().append(text);
    this->text() += '\n';
    recordEnded();
}

}  // namespace korvex::fortran
