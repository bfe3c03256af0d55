#pragma once

#include "core/link/LinkEngine.h"
#include "core/link/LinkHost.h"
#include "core/link/ProgrammingPassword.h"
#include "core/link/RadioImage.h"
#include "core/link/SiteVersions.h"
#include "core/link/WriteOperation.h"
#include "core/model/Document.h"
#include "core/model/InfoFlags.h"
#include "core/platform/ProcessLauncher.h"
#include "core/storage/VersionTable.h"
#include "gui/app/RadioCommands.h"
#include "qt/LinuxPortSource.h"
#include "qt/QtSerialLine.h"
#include "qt/QtTimer.h"

namespace tvr7::gui {

// Everything the radio link is built from.
struct RadioLinkParts {
    core::Document& document;
    core::Prompts& prompts;
    core::LinkHost& host;
    const core::ProgramSite& site;
    const core::LanguageState& language;
    core::ProcessLauncher& launcher;
    const qt::LinuxPortSource& ports;
    core::InfoFlags& infoFlags;
    core::ProgrammingPassword& password;
    const int& configuredPort;
};

// The radio link of the program: the serial port, the link's timers and the link engine, with
// the three radio commands of the main window.
class RadioLink : public RadioCommands {
public:
    explicit RadioLink(const RadioLinkParts& parts);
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
    qt::QtSerialLine line_;
    qt::QtTimer waitTimer_;
    qt::QtTimer waitSaveDataTimer_;
    core::RadioImage image_{};
    core::SiteVersions versions_;
    core::LinkEngine engine_;
    core::WriteCommand write_;
};

}  // namespace tvr7::gui
