// The text styles of the calculation report and what its layout needs to
// know of their fonts: how wide a text is and how high a line, in points,
// at a share of the style's size (tables too wide for the page are set
// smaller). The painter measures with the fonts it draws with; tests
// measure with a fixed width per character.
#pragma once

#include <QString>

namespace korvex::app {

enum class TTextStyle {
    DocumentTitle,   // "Calculation Report" on the first page
    Heading,         // "1 Input"
    Subheading,      // "1.2 Stage 2"
    TableCaption,    // the caption over a table
    TableHeader,
    TableCell,
    FigureCaption,
    Listing,         // the engine's report, monospaced
    TitleBlock,      // file name, date and page number on every page
    TitleBlockTitle, // the project title on every page
};

class TTextMetrics {
public:
    virtual ~TTextMetrics() = default;
    virtual double Width(const QString& text, TTextStyle style, double scale = 1) const = 0;
    virtual double LineHeight(TTextStyle style, double scale = 1) const = 0;
};

}  // namespace korvex::app
