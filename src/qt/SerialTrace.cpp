/*
 * Opens the trace file and hands its stream to each attached link through TraceTo. End detaches
 * every link that still exists before it closes the file, so no link keeps writing to a closed
 * stream.
 */
#include "qt/SerialTrace.h"

#include <algorithm>

namespace tvr7::qt {

SerialTrace::~SerialTrace() { End(); }

bool SerialTrace::Start(const std::string& path, bool append) {
    End();
    file_.open(path, std::ios::out | (append ? std::ios::app : std::ios::trunc));
    if (!file_) {
        file_.close();
        file_.clear();
        return false;
    }
    // unitbuf flushes after every output, so each line reaches the file at once.
    file_ << std::unitbuf;
    path_ = path;
    return true;
}

void SerialTrace::End() {
    for (const QPointer<QtRadioLink>& link : links_) {
        if (link) link->TraceTo(nullptr);
    }
    links_.clear();
    if (file_.is_open()) file_.close();
    file_.clear();
}

void SerialTrace::Attach(QtRadioLink& link) {
    if (!file_.is_open()) return;
    link.TraceTo(&file_);
    std::erase_if(links_, [](const QPointer<QtRadioLink>& known) { return known.isNull(); });
    if (std::find(links_.begin(), links_.end(), &link) == links_.end()) links_.emplace_back(&link);
}

}  // namespace tvr7::qt
