// Korvex2015: the desktop application. Starts with a new project, or with
// the project file named on the command line.
#include "shell/main_form.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <csignal>

int main(int argc, char* argv[]) {
    // A file that outgrows the size limit fails to be written, and the user
    // is told, instead of the program ending with unsaved data.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVEX 2015"));
    QApplication::setOrganizationName(QStringLiteral("Vandre"));
    // The desktop's menu entry and the icon, which an installation puts in the
    // icon theme beside the program's folder and the build tree mirrors.
    QGuiApplication::setDesktopFileName(QStringLiteral("korvex"));
    QApplication::setWindowIcon(QIcon(QDir(QApplication::applicationDirPath())
                                          .filePath(QStringLiteral("../share/icons/hicolor/scalable/apps/korvex.svg"))));
    korvex::app::TMainForm form;
    const QStringList arguments = QApplication::arguments();
    form.StartUp(arguments.size() > 1 ? arguments.at(1) : QString());
    form.show();
    return QApplication::exec();
}
