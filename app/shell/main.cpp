// Korvex2015: the desktop application. Starts with a new project, or with
// the project file named on the command line.
#include "shell/main_form.h"

#include <QApplication>
#include <csignal>

int main(int argc, char* argv[]) {
    // A file that outgrows the size limit fails to be written, and the user
    // is told, instead of the program ending with unsaved data.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVEX 2015"));
    QApplication::setOrganizationName(QStringLiteral("Vandre"));
    korvex::app::TMainForm form;
    const QStringList arguments = QApplication::arguments();
    form.StartUp(arguments.size() > 1 ? arguments.at(1) : QString());
    form.show();
    return QApplication::exec();
}
