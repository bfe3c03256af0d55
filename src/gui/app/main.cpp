// tvr7: the programming tool for TVR_7 radios. "--demo" talks to the simulated radio; a data
// file named on the command line is opened at start-up.
#include <QApplication>

#include "gui/app/Application.h"
#include "gui/app/SystemInfo.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tvr7::gui::StartupEnvironment environment;
    environment.programFolder = QCoreApplication::applicationDirPath().toStdString();
    environment.systemLocaleId = tvr7::gui::SystemLocaleId();
    const QStringList arguments = QCoreApplication::arguments();
    environment.demo = arguments.contains(QStringLiteral("--demo"));
    // "tvr7 FILE.dat", as the file manager starts it for a double-clicked data file.
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1Char('-'))) {
            environment.openAtStart = argument.toStdString();
            break;
        }
    }
    tvr7::gui::Application program(environment);
    program.Start();
    return app.exec();
}
