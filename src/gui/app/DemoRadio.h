#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "core/model/Document.h"

namespace tvr7::gui {

// The simulated radio of --demo: tvr7-radiosim on a pseudo-terminal,
// its memory holding a few channels of its own so that a read visibly changes the document.
class DemoRadio {
public:
    DemoRadio(std::string programFolder, std::string simulatorPath);
    ~DemoRadio();
    DemoRadio(const DemoRadio&) = delete;
    DemoRadio& operator=(const DemoRadio&) = delete;

    // Starts the simulator; the device path of its terminal, or nullopt when it did not start.
    std::optional<std::string> Start(core::Document& scratch);
    // What went wrong when Start failed.
    const std::string& error() const { return error_; }

private:
    bool WriteMemory(core::Document& scratch, const std::string& path);

    std::string programFolder_;
    std::string simulatorPath_;
    QTemporaryDir folder_;
    QProcess process_;
    std::string error_;
};

}  // namespace tvr7::gui
