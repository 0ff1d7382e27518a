#include "project/result_file_name.h"

#include "run/result_files.h"

#include <QFile>

namespace korvex::app {

QString ResultFileName(const QString& dataFile, const char* extension) {
    const std::filesystem::path data = QFile::encodeName(dataFile).toStdString();
    return QFile::decodeName(QByteArray::fromStdString(run::withExtension(data, extension).string()));
}

}  // namespace korvex::app
