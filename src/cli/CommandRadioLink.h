#pragma once

#include <QCoreApplication>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CliSupport.h"
#include "core/link/ProgrammingPassword.h"
#include "core/link/WriteVerification.h"
#include "core/model/InfoFlags.h"
#include "qt/LinuxPortSource.h"
#include "qt/QtRadioLink.h"
#include "qt/SerialTrace.h"
#include "qt/WriteCheck.h"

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
    std::optional<std::string> trace;     // every byte on the line goes to this file
    bool appendTrace = false;             // add to the trace file instead of starting it anew
};

// The options of every radio command (--port, --password, --retries, --trace).
inline const std::set<std::string> kRadioOptionNames = {"--port", "--password", "--retries",
                                                        "--trace"};
// Those with the command's own ones.
std::set<std::string> RadioOptionNames(std::set<std::string> own);

// The options shared by the radio commands; nullopt with `error` set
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

// tvr7-cli's side of the link: each command runs one operation and waits for its outcome;
// nothing on the terminal needs the link's events.
class CommandRadioLink {
public:
    CommandRadioLink(CliSession& session, const RadioOptions& options);

    // Resolves the port and starts the trace; false (with the reason on stderr) when PORT is
    // neither form or the trace file cannot be written.
    bool FindPort();
    // Each runs one operation to its end; true when it succeeded.
    bool Read();
    bool Write();
    bool ReadRecord();
    // Reads the radio back into a scratch document after a successful Write and compares what
    // it holds with what the write sent; the open document stays as it is. nullopt when the
    // read-back itself failed.
    std::optional<core::WriteVerification> VerifyWrite();

    const core::RadioImage& image() const { return link_.image(); }
    // What the radio said about itself in the last write.
    const core::RadioIdent& ident() const { return link_.engine().ident(); }

private:
    bool RunToEnd(const std::function<void()>& start);
    // A trace the disk stopped taking is said once and ends; the command goes on without it.
    void EndTraceCutShort();
    qt::RadioLinkParts Parts();

    CliSession& session_;
    const RadioOptions& options_;
    RadioPrompts prompts_;
    qt::LinuxPortSource ports_;
    core::InfoFlags infoFlags_;  // Setting.ini is the program's; the terminal leaves it alone
    core::ProgrammingPassword password_;
    int port_ = 0;
    qt::SerialTrace trace_;
    qt::QtRadioLink link_;
    qt::WriteCheck writeCheck_;
};

// A write's failed verification on stderr: the reason, then one line per differing field.
void ReportUnconfirmedWrite(const core::WriteVerification& verification);

}  // namespace tvr7::cli
