#pragma once

#include "gui/app/RadioCommands.h"
#include "qt/QtRadioLink.h"

namespace tvr7::gui {

// The radio link of the program: the three radio commands of the main window, on the port
// configured when each starts.
class RadioLink : public RadioCommands {
public:
    RadioLink(const qt::RadioLinkParts& parts, const int& configuredPort);
    ~RadioLink() override;
    RadioLink(const RadioLink&) = delete;
    RadioLink& operator=(const RadioLink&) = delete;

    void ReadFromRadio() override;
    void WriteToRadio() override;
    void ReadRadioRecord() override;
    void SetIdle() override;
    void ClosePort();

private:
    const int& configuredPort_;
    qt::QtRadioLink link_;
};

}  // namespace tvr7::gui
