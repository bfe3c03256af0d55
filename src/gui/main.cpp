// tvr7: the programming tool for TVR_7 radios. "--demo" talks to the simulated radio.
#include <QApplication>

#include "gui/app/Application.h"
#include "gui/app/SystemInfo.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tvr7::gui::StartupEnvironment environment;
    environment.programFolder = QCoreApplication::applicationDirPath().toStdString();
    environment.systemLocaleId = tvr7::gui::SystemLocaleId();
    environment.demo = QCoreApplication::arguments().contains(QStringLiteral("--demo"));
    tvr7::gui::Application program(environment);
    program.Start();
    return app.exec();
}
