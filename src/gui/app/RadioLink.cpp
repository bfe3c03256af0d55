#include "gui/app/RadioLink.h"

#include "core/link/ReadOperation.h"

namespace tvr7::gui {

RadioLink::RadioLink(const RadioLinkParts& parts)
    : configuredPort_(parts.configuredPort),
      line_(parts.ports),
      waitTimer_(core::kWaitTimerInterval),
      waitSaveDataTimer_(core::kWaitSaveDataInterval),
      versions_(parts.site, parts.language, parts.prompts, parts.launcher),
      engine_(core::LinkContext{line_, waitTimer_, parts.prompts, parts.document, image_,
                                parts.host, versions_, parts.infoFlags, parts.password}),
      write_(engine_, waitSaveDataTimer_) {}

RadioLink::~RadioLink() { ClosePort(); }

void RadioLink::ReadFromRadio() {
    engine_.setConfiguredPort(configuredPort_);
    core::StartReadRadio(engine_);
}

void RadioLink::WriteToRadio() {
    engine_.setConfiguredPort(configuredPort_);
    write_.Start();
}

void RadioLink::ReadRadioRecord() {
    engine_.setConfiguredPort(configuredPort_);
    core::StartReadRadioRecord(engine_);
}

void RadioLink::SetIdle() { engine_.AbandonOperation(); }

void RadioLink::ClosePort() {
    if (line_.isOpen()) line_.close();
}

}  // namespace tvr7::gui
