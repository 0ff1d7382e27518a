// Pages shown in the desktop's web browser. The main window opens the user's
// guide and the update page through this interface, so that a test can see
// what would open without starting a browser.
#pragma once

#include <QUrl>

namespace korvex::app {

class TWebBrowser {
public:
    virtual ~TWebBrowser() = default;
    // False when no browser could be started for the page.
    virtual bool Open(const QUrl& url) = 0;
};

// The desktop's default browser (its handler for the URL's scheme).
class TDesktopBrowser : public TWebBrowser {
public:
    bool Open(const QUrl& url) override;
};

}  // namespace korvex::app
