#pragma once

namespace tvr7::gui {

// The radio commands of the main window's Program menu, run by the radio link.
class RadioCommands {
public:
    virtual ~RadioCommands() = default;
    virtual void ReadFromRadio() = 0;
    virtual void WriteToRadio() = 0;
    // The radio's own record, shown in the local message window.
    virtual void ReadRadioRecord() = 0;
    // The link back to idle, as a new document wants it.
    virtual void SetIdle() = 0;
};

}  // namespace tvr7::gui
