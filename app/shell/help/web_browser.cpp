/*
 * Opens a page by starting the opener program with the page's address. The result is whether the
 * process started; how it ended reaches the failure callback later, from the event loop.
 */
#include "shell/help/web_browser.h"

#include <QCoreApplication>
#include <QProcess>

namespace korvex::app {

TDesktopBrowser::TDesktopBrowser(std::function<void(const QUrl&)> failed, QString opener)
    : failed_(std::move(failed)), opener_(std::move(opener)) {}

bool TDesktopBrowser::Open(const QUrl& url) {
    // The process is parented to the application, so it outlives this call; the finished handler
    // deletes it.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener_);
    process->setArguments({url.toString()});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, url, failed = failed_](int code, QProcess::ExitStatus status) {
                         // A crash or a non-zero exit code counts as failure, and the copied
                         // callback is called only when one was given.
                         if ((status != QProcess::NormalExit || code != 0) && failed) failed(url);
                         process->deleteLater();
                     });
    process->start();
    if (process->waitForStarted()) return true;
    // A process that failed to start is freed here.
    delete process;
    return false;
}

}  // namespace korvex::app
