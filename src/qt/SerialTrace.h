#pragma once

#include <QPointer>
#include <fstream>
#include <string>
#include <vector>

#include "qt/QtRadioLink.h"

namespace tvr7::qt {

// The serial trace file of the program and of tvr7-cli: every byte on the lines of the links
// attached to it, one frame a line. Each line is written through at once, so the file holds
// every line even if the program goes down; a file that took no more bytes (a full disk) shows
// as cut short, so that no trace ends early unnoticed.
class SerialTrace {
public:
    SerialTrace() = default;
    ~SerialTrace();
    SerialTrace(const SerialTrace&) = delete;
    SerialTrace& operator=(const SerialTrace&) = delete;

    // Starts the trace in the file, added to its end or replacing it; false when the file cannot
    // be written. A trace already on ends first.
    bool Start(const std::string& path, bool append);
    // Detaches every link and closes the file.
    void End();
    bool on() const { return file_.is_open(); }
    // The trace is on but a line was refused since it started.
    bool cutShort() const { return file_.is_open() && !file_; }
    const std::string& path() const { return path_; }

    // The link's bytes go to the trace while it is on; a link attached while it is off stays
    // untraced. Attaching a link again changes nothing.
    void Attach(QtRadioLink& link);

private:
    std::ofstream file_;
    std::string path_;
    std::vector<QPointer<QtRadioLink>> links_;
};

}  // namespace tvr7::qt
