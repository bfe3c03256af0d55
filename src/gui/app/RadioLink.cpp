/*
 * Maps the radio commands onto a Qt link. Read, write and record reads start on the port number as
 * it is when the command runs, read through a reference to the caller's setting. Going idle
 * abandons the engine's current operation.
 */
#include "gui/app/RadioLink.h"

namespace tvr7::gui {

RadioLink::RadioLink(const qt::RadioLinkParts& parts, const int& configuredPort)
    : configuredPort_(configuredPort), link_(parts) {}

// Destruction closes the port, so the link does not stay open after this object is gone.
RadioLink::~RadioLink() { ClosePort(); }

void RadioLink::ReadFromRadio() { link_.StartRead(configuredPort_); }

void RadioLink::WriteToRadio() { link_.StartWrite(configuredPort_); }

void RadioLink::ReadRadioRecord() { link_.StartReadRecord(configuredPort_); }

void RadioLink::SetIdle() { link_.engine().AbandonOperation(); }

void RadioLink::ClosePort() { link_.ClosePort(); }

}  // namespace tvr7::gui
