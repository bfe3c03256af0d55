#pragma once

#include <QCoreApplication>
#include <optional>
#include <string>

#include "CliSupport.h"
#include "core/link/ProgrammingPassword.h"
#include "core/model/InfoFlags.h"
#include "qt/LinuxPortSource.h"
#include "qt/QtRadioLink.h"

namespace tvr7::cli {

// The event loop the serial port and timers of a radio command run on.
class CommandEventLoop {
public:
    CommandEventLoop() : app_(argc_, argv_) {}

private:
    int argc_ = 1;
    char name_[9] = "tvr7-cli";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_;
};

// What the radio commands take from their command line.
struct RadioOptions {
    std::string port;                     // COM3, or a device path
    std::optional<std::string> password;  // the answer to the password dialog
    int retries = 0;                      // how often the retry question is answered OK
};

// The options shared by read, write and read-record; nullopt with `error` set
// when wrong.
std::optional<RadioOptions> RadioOptionsOf(const Arguments& parsed, std::string& error);

// The program's answers, from the options: the read and write questions OK, the
// retry question OK as often as allowed and then Cancel, every other question
// as CliPrompts answers it, the password dialog with the given password.
// Progress goes to stderr.
class RadioPrompts : public core::Prompts {
public:
    RadioPrompts(CliPrompts& messages, const RadioOptions& options);

    core::Answer ask(const core::Message& message) override;
    std::optional<std::string> askPassword() override;
    void updateProgress(int percent) override;

private:
    CliPrompts& messages_;
    const RadioOptions& options_;
    int retriesLeft_;
};

// tvr7-cli's side of the link: each command runs one operation to its end on the
// event loop; nothing on the terminal needs the link's events.
class RadioLink {
public:
    RadioLink(CliSession& session, const RadioOptions& options);

    // Resolves the port; false (with the reason on stderr) when PORT is neither
    // form.
    bool FindPort();
    // Each runs one operation to its end; true when it succeeded.
    bool Read();
    bool Write();
    bool ReadRecord();

    const core::RadioImage& image() const { return link_.image(); }

private:
    bool RunToEnd();

    const RadioOptions& options_;
    RadioPrompts prompts_;
    qt::LinuxPortSource ports_;
    core::InfoFlags infoFlags_;  // Setting.ini is the program's; the terminal leaves it alone
    core::ProgrammingPassword password_;
    int port_ = 0;
    qt::QtRadioLink link_;
};

}  // namespace tvr7::cli
