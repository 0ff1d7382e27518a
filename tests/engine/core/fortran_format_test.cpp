/*
 * Checks the Fortran-style formatter against expected text: formatLines turns a format string and
 * a value list into output lines, and FormattedWriter sends such lines, or a free-format record,
 * to a stream. Single edit descriptors are covered by one parameterised suite, and separate tests
 * cover slashes, literals, repeats, format reversion, text fields and malformed formats. Each
 * result is flattened by joined so that a whole multi-line result can be compared as one string.
 */
#include "core/fortran_format.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace korvex::fortran;

namespace {

// Joins lines with '|' so that line breaks show in one string: {"a","","b"} gives "a||b", and an
// empty vector gives "".
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i) s += (i ? "|" : "") + lines[i];
    return s;
}

struct FieldCase {
    const char* format;
    double value;
    const char* expected;
};

// GoogleTest calls this to print a parameter in failure messages and test names, so a failing case
// shows its format and value.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.format << " " << c.value; }

class SingleField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(SingleField, WritesTheFieldAsFortranWould) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(joined(formatLines(c.format, {c.value})), c.expected) << c.format << " " << c.value;
}

// E10.3 of 12.36 rounds to three significant digits, giving 0.124E+02. An exponent above 99 drops
// the E, giving 0.150+121. A field too narrow for the number is all asterisks. 1P moves one digit
// before the point. F5.3 of -0.5 drops the leading zero to fit its five characters, and F6.3 of
// -0.0001 keeps the minus sign of a value that rounds to zero.
INSTANTIATE_TEST_SUITE_P(
    Fields, SingleField,
    ::testing::Values(
        FieldCase{"(E10.3)", 12.36, " 0.124E+02"}, FieldCase{"(E10.3)", -12.35, "-0.123E+02"},
        FieldCase{"(E10.3)", 0.0, " 0.000E+00"}, FieldCase{"(E10.3)", -0.0, " 0.000E+00"},
        FieldCase{"(E10.3)", 1.0e-7, " 0.100E-06"}, FieldCase{"(E10.3)", 9.9996, " 0.100E+02"},
        FieldCase{"(E13.4)", -12.35, "  -0.1235E+02"}, FieldCase{"(E9.3)", -12.36, "-.124E+02"},
        FieldCase{"(E8.3)", -12.35, "********"}, FieldCase{"(E10.3)", 1.5e120, " 0.150+121"},
        FieldCase{"(1P,E9.3)", 0.00001, "1.000E-05"}, FieldCase{"(1PE10.3)", 123.4, " 1.234E+02"},
        FieldCase{"(1P,E9.3)", 0.0, "0.000E+00"}, FieldCase{"(D12.4)", 1234.5, "  0.1234D+04"},
        FieldCase{"(F9.3)", 12.0, "   12.000"}, FieldCase{"(F9.3)", -0.5, "   -0.500"},
        FieldCase{"(F5.3)", 0.5, "0.500"}, FieldCase{"(F5.3)", -0.5, "-.500"},
        FieldCase{"(F4.3)", -0.5, "****"}, FieldCase{"(F6.2)", 1234.567, "******"},
        FieldCase{"(F6.3)", -0.0001, "-0.000"}, FieldCase{"(F10.2)", 1e300, "**********"},
        FieldCase{"(I3)", 42, " 42"}, FieldCase{"(I2)", 100, "**"}, FieldCase{"(I4)", -7, "  -7"},
        FieldCase{"(I2.2)", 5, "05"}, FieldCase{"(I4.3)", 7, " 007"},
        FieldCase{"(I45.40)", -7, "    -0000000000000000000000000000000000000007"}));

TEST(FormatLines, SlashesLiteralsRepeatsAndBlanks) {
    EXPECT_EQ(joined(formatLines("(/,/,6X,5 \"*\",/)", {})), "||      *****|");
    EXPECT_EQ(joined(formatLines("(5X,\"A\",I2,'B''C')", {7})), "     A 7B'C");
    EXPECT_EQ(joined(formatLines("(2(1X,I2))", {1, 2})), "  1  2");
    EXPECT_EQ(joined(formatLines("(3I3)", {1, 2, 3})), "  1  2  3");
    EXPECT_EQ(joined(formatLines("(\"SPECIFIED'TOLERANCE\")", {})), "SPECIFIED'TOLERANCE");
}

TEST(FormatLines, StopsAtTheFirstDescriptorWithoutValueAndRevertsWhenValuesRemain) {
    // The literal " Y=" is still written before the format stops at the second I2, because no
    // value is left for it.
    EXPECT_EQ(joined(formatLines("(\"X=\",I2,\" Y=\",I2)", {1})), "X= 1 Y=");
    // With five values and two I2 descriptors, the format starts again on a new line each time it
    // runs out of descriptors, so the last line holds one value.
    EXPECT_EQ(joined(formatLines("(I2,I2)", {1, 2, 3, 4, 5})), " 1 2| 3 4| 5");
    // On reversion the format goes back to the parenthesised group 2(I2), not to the "H" literal,
    // so "H" appears once.
    EXPECT_EQ(joined(formatLines("(\"H\",2(I2))", {1, 2, 3})), "H 1 2| 3");
}

TEST(FormatLines, TextFieldsPadOnTheLeftAndCutOnTheRight) {
    // A5 right-justifies "ab" in five columns, A3 keeps the first three characters of "abcdef",
    // and A with no width writes the whole text.
    EXPECT_EQ(joined(formatLines("(A5,\"|\",A3,\"|\",A)", {"ab", "abcdef", "free"})), "   ab|abc|free");
}

TEST(FormatLines, RejectsMalformedFormats) {
    EXPECT_THROW(formatLines("(I4", {1}), std::invalid_argument);
    EXPECT_THROW(formatLines("(Q4)", {1}), std::invalid_argument);
}

TEST(FormattedWriter, EndsEveryLine) {
    std::ostringstream out;
    FormattedWriter w(out);
    w.write("(/,2X,F5.1)", {2.5});
    w.line("end");
    // The leading "/" gives an empty first line, and each write or line call ends its last line
    // with a newline.
    EXPECT_EQ(out.str(), "\n    2.5\nend\n");
}

TEST(FormattedWriter, AFormatBuiltInPlaceOfAnotherIsParsedAnew) {
    std::ostringstream out;
    FormattedWriter w(out);
    std::string format = "(\"A\",I2)";
    w.write(format, {1});
    format[2] = 'B';  // same text buffer, another format
    // The same string object now holds different text, so the output must follow the new text and
    // not the result for the earlier one.
    w.write(format, {2});
    w.write("(\"A\",I2)", {3});
    EXPECT_EQ(out.str(), "A 1\nB 2\nA 3\n");
}

}  // namespace

// list writes each value after a single space, with enough digits to hold its full double
// precision, and ends the record with a newline.
TEST(FormattedWriter, FreeFormatRecordsKeepFullPrecision) {
    std::ostringstream out;
    FormattedWriter w(out);
    w.list({2, 0.1, 1.0 / 3.0, -1e-7});
    EXPECT_EQ(out.str(), " 2 0.1 0.3333333333333333 -1e-07\n");
}
