#include "shell/help/user_guide.h"

#include "shell/help/web_browser.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace korvex::app {

QString GuideFolder(const QString& programFolder) {
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/korvex/guide")));
}

QString OpenGuidePage(TWebBrowser& browser, const QString& programFolder, const QString& page) {
    const QString file = QDir(GuideFolder(programFolder)).filePath(page);
    if (!QFileInfo(file).isFile())
        return QStringLiteral("The user's guide was not found: %1 does not exist.").arg(QDir::toNativeSeparators(file));
    if (!browser.Open(QUrl::fromLocalFile(file)))
        return QStringLiteral("No web browser could be started to show the user's guide, %1.")
            .arg(QDir::toNativeSeparators(file));
    return {};
}

}  // namespace korvex::app
