#include "shell/help/web_browser.h"

#include <QDesktopServices>

namespace korvex::app {

bool TDesktopBrowser::Open(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace korvex::app
