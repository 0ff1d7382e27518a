// A table of the calculation report as text: a caption, the header lines of
// every column and one text per cell. Tables are made from the project and
// the results here and laid out and painted elsewhere, so that what a table
// says is tested apart from where it stands on the page.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace korvex::app {

struct TReportTable {
    QString Caption;
    std::vector<QStringList> Header;  // per column, its header lines from the top
    std::vector<QStringList> Rows;    // per row, one text per column
    QString Note;                     // a line under the table; empty for none

    int ColumnCount() const { return static_cast<int>(Header.size()); }
};

// A table of two columns, a quantity and its value, without a header.
TReportTable ValueTable(const QString& caption, const std::vector<std::pair<QString, QString>>& rows);

// Whether a cell holds a number (set flush right) rather than words.
bool IsNumberText(const QString& text);

}  // namespace korvex::app
