// How an exported workbook reaches the user: the export dialog hands the
// writing of the workbook to a saver, which asks where to save it, writes it
// there and offers to open it. The shell answers through its prompts, so
// that a test can answer in place of the user.
#pragma once

#include <QString>
#include <functional>

namespace korvex::app {

// Writes the workbook to a file; empty on success, else why it failed.
using TWorkbookWriter = std::function<QString(const QString& fileName)>;
// Asks where, writes with the writer, and tells the user.
using TWorkbookSaver = std::function<void(const TWorkbookWriter& write)>;

}  // namespace korvex::app
