#pragma once

#include <QObject>
#include <functional>

#include "core/link/LinkEngine.h"
#include "core/link/LinkEvents.h"
#include "core/link/LinkOutcome.h"
#include "core/link/ProgrammingPassword.h"
#include "core/link/RadioImage.h"
#include "core/link/SiteVersions.h"
#include "core/link/TracingLine.h"
#include "core/link/WriteOperation.h"
#include "core/model/Document.h"
#include "core/model/InfoFlags.h"
#include "core/platform/ProcessLauncher.h"
#include "core/storage/VersionTable.h"
#include "qt/LinuxPortSource.h"
#include "qt/QtSerialLine.h"
#include "qt/QtTimer.h"

namespace tvr7::qt {

// Everything a radio link is built from; all owned by the caller for the whole run.
struct RadioLinkParts {
    core::Document& document;
    core::Prompts& prompts;
    const core::ProgramSite& site;
    const core::LanguageState& language;
    core::ProcessLauncher& launcher;
    const LinuxPortSource& ports;
    core::InfoFlags& infoFlags;
    core::ProgrammingPassword& password;
    core::LinkEventHandler events;
};

// The radio link on Qt: the serial line, the answer timer, the write's deferred start, the
// version table and the link engine, as the program window and tvr7-cli both run them. Each
// operation ends with `finished`, always from the event loop, never from inside the call that
// started it or the engine's own steps.
class QtRadioLink : public QObject {
    Q_OBJECT

public:
    explicit QtRadioLink(const RadioLinkParts& parts);
    ~QtRadioLink() override;
    QtRadioLink(const QtRadioLink&) = delete;
    QtRadioLink& operator=(const QtRadioLink&) = delete;

    // The three radio commands on the port given; each returns once the operation is under
    // way, and the event loop runs it to its end, which `finished` tells.
    void StartRead(int portNumber);
    void StartWrite(int portNumber);
    void StartReadRecord(int portNumber);
    // The write without the wait for editors to store their typing, for callers that have none.
    void StartWriteNow(int portNumber);

    void ClosePort();
    // Every byte on the line goes to `out` from now on, nullptr ends the trace.
    void TraceTo(std::ostream* out) { tracing_.setOutput(out); }
    void setPolicy(core::LinkPolicy policy) { engine_.setPolicy(policy); }

    core::LinkEngine& engine() { return engine_; }
    const core::LinkEngine& engine() const { return engine_; }
    const core::RadioImage& image() const { return image_; }

signals:
    void finished(const tvr7::core::LinkOutcome& outcome);

private:
    void Deliver(const core::LinkOutcome& outcome);

    QtSerialLine line_;
    core::TracingLine tracing_;
    QtTimer waitTimer_;
    QtTimer waitSaveDataTimer_;
    core::RadioImage image_{};
    core::SiteVersions versions_;
    core::LinkEngine engine_;
    core::WriteCommand writeCommand_;
};

// Starts an operation with `start` and runs the event loop until `link` says how it ended.
core::LinkOutcome WaitForOutcome(QtRadioLink& link, const std::function<void()>& start);

}  // namespace tvr7::qt
