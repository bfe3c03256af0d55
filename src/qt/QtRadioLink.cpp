#include "qt/QtRadioLink.h"

#include "core/link/ReadOperation.h"

namespace tvr7::qt {

QtRadioLink::QtRadioLink(const RadioLinkParts& parts)
    : line_(parts.ports),
      tracing_(line_, core::SteadyMilliseconds()),
      waitTimer_(core::kWaitTimerInterval),
      waitSaveDataTimer_(core::kWaitSaveDataInterval),
      versions_(parts.site, parts.language, parts.prompts, parts.launcher),
      engine_(core::LinkContext{tracing_, waitTimer_, parts.prompts, parts.document, image_,
                                versions_, parts.infoFlags, parts.password, parts.events}),
      writeCommand_(engine_, waitSaveDataTimer_) {}

QtRadioLink::~QtRadioLink() { ClosePort(); }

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
    writeCommand_.OnWaitSaveDataTimer();
}

void QtRadioLink::StartReadRecord(int portNumber) {
    engine_.setConfiguredPort(portNumber);
    core::StartReadRadioRecord(engine_);
}

void QtRadioLink::ClosePort() {
    if (tracing_.isOpen()) tracing_.close();
}

}  // namespace tvr7::qt
