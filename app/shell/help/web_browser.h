// Pages shown in the desktop's web browser. The main window opens the user's
// guide and the update page through this interface, so that a test can see
// what would open without starting a browser.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace korvex::app {

class TWebBrowser {
public:
    virtual ~TWebBrowser() = default;
    // False when no browser could be started for the page.
    virtual bool Open(const QUrl& url) = 0;
};

// The desktop's default browser, reached through its opener program
// (xdg-open). The opener hands the page on and ends; when it ends with a
// failure (no browser known for the page) `failed` is told, later, from
// the event loop.
class TDesktopBrowser : public TWebBrowser {
public:
    explicit TDesktopBrowser(std::function<void(const QUrl&)> failed,
                             QString opener = QStringLiteral("xdg-open"));
    bool Open(const QUrl& url) override;

private:
    std::function<void(const QUrl&)> failed_;
    QString opener_;
};

}  // namespace korvex::app
