/*
 * Derives the names of result files by swapping the data file's extension through the run's own
 * naming rule.
 */
#include "project/result_file_name.h"

#include <QFile>

namespace korvex::app {

QString FileWithExtension(const QString& dataFile, std::string_view extension) {
    // Converted with QFile's file-name encoding and decoded back the same way, so non-ASCII names
    // survive the trip through std::filesystem.
    const std::filesystem::path data = QFile::encodeName(dataFile).toStdString();
    return QFile::decodeName(QByteArray::fromStdString(run::withExtension(data, extension).string()));
}

QString ResultFileName(const QString& dataFile, run::ResultKind kind) {
    return FileWithExtension(dataFile, run::extensionOf(kind));
}

}  // namespace korvex::app
