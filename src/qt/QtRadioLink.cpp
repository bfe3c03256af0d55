/*
 * Builds a serial line, its tracing wrapper, two timers, the version table and the link engine
 * into one object. It turns the engine's outcomes into the queued finished signal. Each Start
 * method sets the engine's port before starting its command, and WaitForOutcome runs a nested
 * event loop until that signal arrives.
 */
#include "qt/QtRadioLink.h"

#include <QEventLoop>
#include <QMetaObject>

#include "core/link/ReadOperation.h"

namespace tvr7::qt {

// The line, tracing wrapper, timers, image and version table are declared, and so built, before
// the engine that is given them, and the engine before the write command.
QtRadioLink::QtRadioLink(const RadioLinkParts& parts)
    : line_(parts.ports),
      tracing_(line_, core::SteadyMilliseconds()),
      waitTimer_(core::kWaitTimerInterval),
      waitSaveDataTimer_(core::kWaitSaveDataInterval),
      versions_(parts.site, parts.language, parts.prompts, parts.launcher),
      engine_(core::LinkContext{tracing_, waitTimer_, parts.prompts, parts.document, image_,
                                versions_, parts.infoFlags, parts.password, parts.events}),
      writeCommand_(engine_, waitSaveDataTimer_) {
    engine_.setOutcomeHandler([this](const core::LinkOutcome& outcome) { Deliver(outcome); });
}

QtRadioLink::~QtRadioLink() { ClosePort(); }

void QtRadioLink::Deliver(const core::LinkOutcome& outcome) {
    // Whoever hears it may start the next operation at once; the engine must have left its
    // last step first, and a start that failed must have returned to its caller.
    QMetaObject::invokeMethod(
        this, [this, outcome] { emit finished(outcome); }, Qt::QueuedConnection);
}

void QtRadioLink::StartRead(int portNumber) {
    engine_.setConfiguredPort(portNumber);
    core::StartReadRadio(engine_);
}

void QtRadioLink::StartWrite(int portNumber) {
    engine_.setConfiguredPort(portNumber);
    writeCommand_.Start();
}

void QtRadioLink::StartWriteNow(int portNumber) {
    StartWrite(portNumber);
    // Calls the deferred-start handler directly instead of waiting for its timer to fire.
    writeCommand_.OnWaitSaveDataTimer();
}

void QtRadioLink::StartReadRecord(int portNumber) {
    engine_.setConfiguredPort(portNumber);
    core::StartReadRadioRecord(engine_);
}

void QtRadioLink::ClosePort() {
    if (tracing_.isOpen()) tracing_.close();
}

core::LinkOutcome WaitForOutcome(QtRadioLink& link, const std::function<void()>& start) {
    QEventLoop loop;
    core::LinkOutcome result;
    QObject::connect(&link, &QtRadioLink::finished, &loop,
                     [&loop, &result](const core::LinkOutcome& outcome) {
                         result = outcome;
                         loop.quit();
                     });
    // The outcome is delivered through a queued call, so even a start that fails at once is heard
    // only once loop.exec() is running.
    start();
    loop.exec();
    return result;
}

}  // namespace tvr7::qt
