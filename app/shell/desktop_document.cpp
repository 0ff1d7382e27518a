#include "shell/desktop_document.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

namespace korvex::app {
namespace {

constexpr int kQueryMilliseconds = 5000;

// Whether the desktop names a program for the document's type; a desktop
// that cannot be asked is taken to have one.
bool DesktopKnowsProgramFor(const QString& fileName) {
    const QString type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForStarted(kQueryMilliseconds)) return true;
    if (!query.waitForFinished(kQueryMilliseconds)) {
        query.kill();
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool OpenWithDesktopProgram(const QString& fileName) {
    const QString file = QFileInfo(fileName).absoluteFilePath();
    return DesktopKnowsProgramFor(file) && QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

}  // namespace korvex::app
