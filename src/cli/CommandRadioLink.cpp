/*
 * Parses the options shared by the radio commands, answers the link's questions for a terminal
 * with no one to ask, and runs one link operation at a time to its end. CommandRadioLink builds
 * its QtRadioLink and WriteCheck from the same Parts() bundle of session objects, port list, flags
 * and password. FindPort sets the port_ that Read, Write, ReadRecord and VerifyWrite pass to the
 * link, and it attaches the trace. Each operation waits for its outcome and then checks whether
 * the trace was cut short, so a full disk is reported and the trace ended while the command
 * carries on.
 */
#include "CommandRadioLink.h"

#include <charconv>
#include <iostream>

#include "CliSupport.h"
#include "core/link/PortPins.h"
#include "core/text/Messages.h"

namespace tvr7::cli {

// `own` is taken by value, so the caller's set is not changed; the set also collapses a name that
// is in both lists.
std::set<std::string> RadioOptionNames(std::set<std::string> own) {
    own.insert(kRadioOptionNames.begin(), kRadioOptionNames.end());
    return own;
}

// --retries must be a whole decimal count with nothing after it. "3" gives 3. "3x" is refused
// because ptr stops before end, "-1" is refused by the sign check, and "" or "+3" are refused
// because from_chars fails. appendTrace is left false here.
std::optional<RadioOptions> RadioOptionsOf(const Arguments& parsed, std::string& error) {
    RadioOptions options;
    std::optional<std::string> port = parsed.option("--port");
    if (!port || port->empty()) {
        error = "--port PORT is required";
        return std::nullopt;
    }
    options.port = *port;
    options.password = parsed.option("--password");
    options.trace = parsed.option("--trace");
    if (std::optional<std::string> retries = parsed.option("--retries")) {
        const char* end = retries->data() + retries->size();
        auto [ptr, ec] = std::from_chars(retries->data(), end, options.retries);
        if (ec != std::errc() || ptr != end || options.retries < 0) {
            error = "--retries takes a count";
            return std::nullopt;
        }
    }
    return options;
}

// retriesLeft_ starts at the --retries count and only ever counts down. `options` is held by
// reference, so it must outlive these prompts.
RadioPrompts::RadioPrompts(CliPrompts& messages, const RadioOptions& options)
    : messages_(messages), options_(options), retriesLeft_(options.retries) {}

// Read and write confirmations get OK at once, without going through CliPrompts.
core::Answer RadioPrompts::ask(const core::Message& message) {
    if (message.id == core::Msg::ReadQuestion || message.id == core::Msg::WriteQuestion) {
        return core::Answer::Ok;
    }
    if (message.id == core::Msg::RetryQuestion) {
        // With --retries 2, the first two retry questions get Ok (the count goes 2, then 1, then
        // 0) and every later one gets Cancel.
        messages_.answerQuestionsWith(retriesLeft_ > 0 ? core::Answer::Ok : core::Answer::Cancel);
        if (retriesLeft_ > 0) --retriesLeft_;
        core::Answer answer = messages_.ask(message);
        // The default is reset to No, so the Ok or Cancel chosen for this retry does not carry
        // over to the next question.
        messages_.answerQuestionsWith(core::Answer::No);
        return answer;
    }
    // Any other question (the version question) is answered No.
    messages_.answerQuestionsWith(core::Answer::No);
    return messages_.ask(message);
}

// This is nullopt when --password was not given.
std::optional<std::string> RadioPrompts::askPassword() { return options_.password; }

// Each update prints one line, such as "40%".
void RadioPrompts::updateProgress(int percent) { std::cerr << percent << "%\n"; }

// Parts() runs inside this initializer list, so session_, prompts_, ports_, infoFlags_ and
// password_ must be declared before link_ and writeCheck_, and trace_ before writeCheck_. The
// header's member order keeps this rule.
CommandRadioLink::CommandRadioLink(CliSession& session, const RadioOptions& options)
    : session_(session),
      options_(options),
      prompts_(session.prompts, options),
      ports_(core::ReadPortPins(SettingsFolder())),
      link_(Parts()),
      writeCheck_(Parts(), trace_) {}

// The last member of the bundle is left value-initialized.
qt::RadioLinkParts CommandRadioLink::Parts() {
    return qt::RadioLinkParts{session_.document, prompts_,          session_.site,
                              session_.language, session_.launcher, ports_,
                              infoFlags_,        password_,         {}};
}

bool CommandRadioLink::FindPort() {
    std::optional<int> port = qt::PortNumberForArgument(options_.port, ports_);
    if (!port) {
        std::cerr << "tvr7-cli: " << options_.port << " is neither COMn nor a device path\n";
        return false;
    }
    port_ = *port;
    // The trace is started only once: when it is already on, a second call neither restarts it nor
    // attaches it again. It is attached after Start succeeds, so the link's bytes go to an open
    // file.
    if (options_.trace && !trace_.on()) {
        if (!trace_.Start(*options_.trace, options_.appendTrace)) {
            std::cerr << "tvr7-cli: cannot write the trace " << *options_.trace << "\n";
            return false;
        }
        trace_.Attach(link_);
    }
    return true;
}

bool CommandRadioLink::RunToEnd(const std::function<void()>& start) {
    // `start` is the call that begins the operation; its success is taken from the outcome
    // WaitForOutcome returns.
    const bool succeeded = qt::WaitForOutcome(link_, start).succeeded;
    EndTraceCutShort();
    return succeeded;
}

void CommandRadioLink::EndTraceCutShort() {
    // When the trace is not cut short, nothing is said and the trace stays open.
    if (!trace_.cutShort()) return;
    std::cerr << "tvr7-cli: the trace " << trace_.path()
              << " took no more bytes (is the disk full?); it ends early\n";
    trace_.End();
}

bool CommandRadioLink::Read() {
    return RunToEnd([this] { link_.StartRead(port_); });
}

bool CommandRadioLink::Write() {
    // No editor has typing to store, so the write need not wait for their tick.
    return RunToEnd([this] { link_.StartWriteNow(port_); });
}

bool CommandRadioLink::ReadRecord() {
    return RunToEnd([this] { link_.StartReadRecord(port_); });
}

std::optional<core::WriteVerification> CommandRadioLink::VerifyWrite() {
    std::cerr << "Verifying the write\n";
    // The check runs on the same link and port as the write. Its trace state is checked
    // afterwards, just as for the other operations.
    qt::WriteCheckResult result = writeCheck_.Run(link_, port_);
    EndTraceCutShort();
    if (!result.readBack) return std::nullopt;
    return result.verification;
}

void ReportUnconfirmedWrite(const core::WriteVerification& verification) {
    std::cerr << "tvr7-cli: the radio does not hold what was written:\n";
    // Each line of Describe() is indented by two spaces under the heading line.
    for (const std::string& line : verification.Describe()) std::cerr << "  " << line << "\n";
}

}  // namespace tvr7::cli
