/*
 * Starts another program detached, with no arguments. It ends this process at once after running
 * the optional beforeEnd callback.
 */
#include "gui/app/AppProcessLauncher.h"

#include <QProcess>
#include <QString>
#include <cstdlib>

namespace tvr7::gui {

bool AppProcessLauncher::startDetached(const std::string& path) {
    return QProcess::startDetached(QString::fromStdString(path), {});
}

void AppProcessLauncher::endThisProgram() {
    if (beforeEnd_) beforeEnd_();
    // _Exit runs no destructors or atexit handlers, so beforeEnd_ is the only cleanup that
    // happens.
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace tvr7::gui
