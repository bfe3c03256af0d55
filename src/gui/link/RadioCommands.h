#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/model/RecordDiff.h"

namespace tvr7::gui {

// The radio commands of the main window's Program menu, run by the radio link.
class RadioCommands {
public:
    // Gets the fields in which the radio differs from the document (none when it holds the same).
    using ComparisonHandler = std::function<void(const std::vector<core::FieldChange>&)>;

    virtual ~RadioCommands() = default;
    virtual void ReadFromRadio() = 0;
    virtual void WriteToRadio() = 0;
    // The radio's own record, shown in the local message window.
    virtual void ReadRadioRecord() = 0;
    // The link back to idle, as a new document wants it.
    virtual void SetIdle() = 0;
    // Reads the radio without touching the document and hands what differs to `show`; nothing
    // reaches it when the read failed or was stopped.
    virtual void CompareWithRadio(ComparisonHandler show) = 0;
    // Whether a write is followed by a read-back that checks what the radio holds.
    virtual void SetVerifyAfterWrite(bool on) = 0;
    // Every byte of every radio command goes to the end of the file from now on; false, the
    // user told why, when it cannot be written.
    virtual bool StartTrace(const std::string& path) = 0;
    virtual void EndTrace() = 0;
    // Whether the trace is on. A trace file that took no more bytes (a full disk) is closed
    // here, and the user told, so that no trace is silently cut short.
    virtual bool Tracing() = 0;
};

}  // namespace tvr7::gui
