/*
 * Test helpers built on Qt's primary screen and an xdotool child process. Each screenshot first
 * asks ArtefactFolder for its folder, so the folder is created again if it was removed.
 */
#include "real_x_screen.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace korvex::app::test {

QString ArtefactFolder() {
    QString folder = qEnvironmentVariable("KORVEX_ARTEFACTS");
    if (folder.isEmpty()) folder = QDir::current().filePath(QStringLiteral("screenshots"));
    QDir().mkpath(folder);
    return folder;
}

void Settle(int milliseconds) { QTest::qWait(milliseconds); }

QString SaveScreenshot(const QString& name) {
    // Static, so the pattern is compiled once and reused by every call.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    QString file = name;
    file.replace(unsafe, QStringLiteral("_"));
    const QString path = QDir(ArtefactFolder()).filePath(file + QStringLiteral(".png"));
    // Window id 0 grabs the whole root window: every window on the display, not only this
    // program's.
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    return path;
}

// Only the top-left corner is mapped to global coordinates; the size stays the widget's own.
QRect ScreenRect(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }

QRect ScreenGeometry() { return QGuiApplication::primaryScreen()->geometry(); }

bool XdoTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    // Also false when xdotool runs past 10 s, crashes or exits non-zero.
    return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

}  // namespace korvex::app::test
