/*
 * Finds the pages of the user's guide relative to the executable's folder and hands them to a
 * browser. Each failure becomes the message the user sees, and an empty result means the page was
 * shown.
 */
#include "shell/help/user_guide.h"

#include "shell/help/web_browser.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace korvex::app {

QString GuideFolder(const QString& programFolder) {
    // cleanPath folds the "..": a program in /opt/k/bin gives /opt/k/share/korvex/guide.
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/korvex/guide")));
}

QString OpenGuidePage(TWebBrowser& browser, const QString& programFolder, const QString& page) {
    const QString file = QDir(GuideFolder(programFolder)).filePath(page);
    if (!QFileInfo(file).isFile())
        return QStringLiteral("The user's guide was not found: %1 does not exist.").arg(QDir::toNativeSeparators(file));
    const QUrl url = QUrl::fromLocalFile(file);
    return browser.Open(url) ? QString() : NoBrowserMessage(url);
}

QString NoBrowserMessage(const QUrl& page) {
    const QString shown = page.isLocalFile() ? QDir::toNativeSeparators(page.toLocalFile()) : page.toString();
    return QStringLiteral("No web browser could be started to show %1.").arg(shown);
}

}  // namespace korvex::app
