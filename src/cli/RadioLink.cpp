/*
 * Turns the shared radio options into a RadioOptions, answers the link's questions without a
 * person, and drives one link operation at a time to its end. RadioLink's constructor hands the
 * engine the line, wait timer, prompts, the session's document, the received image, the link
 * itself, the version checker, info flags and password. The write command is built on top of that
 * engine. Read, Write and ReadRecord each start an operation and then pump the Qt event loop until
 * the engine is no longer busy, so a Qt application object must already exist.
 */
#include "RadioLink.h"

#include <QCoreApplication>
#include <charconv>
#include <iostream>

#include "core/link/PortPins.h"
#include "core/link/ReadOperation.h"
#include "core/text/Messages.h"

namespace tvr7::cli {

namespace {

// A message counts as the given question only when it has OK/Cancel buttons and its text equals
// that question's text in the given language.
bool IsQuestion(const core::Message& message, core::Msg text, core::UiLanguage language) {
    return message.buttons == core::Buttons::OkCancel &&
           message.text == core::MessageText(text, language);
}

}  // namespace

// --port must be present and non-empty. --retries must parse completely as a non-negative int:
// "3x" fails because ptr stops before end, "-1" parses but fails the sign check, and an
// out-of-range value fails through ec. Without --retries the default 0 stays.
std::optional<RadioOptions> RadioOptionsOf(const Arguments& parsed, std::string& error) {
    RadioOptions options;
    std::optional<std::string> port = parsed.option("--port");
    if (!port || port->empty()) {
        error = "--port PORT is required";
        return std::nullopt;
    }
    options.port = *port;
    options.password = parsed.option("--password");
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

RadioPrompts::RadioPrompts(CliPrompts& messages, const RadioOptions& options,
                           core::UiLanguage language)
    : messages_(messages), options_(options), language_(language), retriesLeft_(options.retries) {}

// The read and write questions are always answered OK here.
core::Answer RadioPrompts::ask(const core::Message& message) {
    if (IsQuestion(message, core::Msg::ReadQuestion, language_) ||
        IsQuestion(message, core::Msg::WriteQuestion, language_)) {
        return core::Answer::Ok;
    }
    if (IsQuestion(message, core::Msg::RetryQuestion, language_)) {
        // The shared CliPrompts answer is switched to OK only while retries remain and is restored
        // to No afterwards. With --retries 2 the first two retry questions get OK and every later
        // one gets Cancel.
        messages_.answerQuestionsWith(retriesLeft_ > 0 ? core::Answer::Ok : core::Answer::Cancel);
        if (retriesLeft_ > 0) --retriesLeft_;
        core::Answer answer = messages_.ask(message);
        messages_.answerQuestionsWith(core::Answer::No);
        return answer;
    }
    // Any other question (the version question) is answered No.
    messages_.answerQuestionsWith(core::Answer::No);
    return messages_.ask(message);
}

// Without --password this is nullopt, which the usage text describes as cancelling the password
// dialog.
std::optional<std::string> RadioPrompts::askPassword() { return options_.password; }

// Each progress report becomes its own line on stderr, keeping stdout free.
void RadioPrompts::updateProgress(int percent) { std::cerr << percent << "%\n"; }

RadioLink::RadioLink(CliSession& session, const RadioOptions& options)
    : options_(options),
      prompts_(session.prompts, options, session.language.current),
      ports_(core::ReadPortPins(session.site.programFolder)),
      line_(ports_),
      waitTimer_(core::kWaitTimerInterval),
      waitSaveDataTimer_(core::kWaitSaveDataInterval),
      versions_(session.site, session.language, prompts_, session.launcher),
      engine_(core::LinkContext{line_, waitTimer_, prompts_, session.document, image_, *this,
                                versions_, infoFlags_, password_}),
      writeCommand_(engine_, waitSaveDataTimer_) {}

bool RadioLink::FindPort() {
    // Both a COMn name and a device path are resolved against the same port source the link uses.
    std::optional<int> port = qt::PortNumberForArgument(options_.port, ports_);
    if (!port) {
        std::cerr << "tvr7-cli: " << options_.port << " is neither COMn nor a device path\n";
        return false;
    }
    engine_.setConfiguredPort(*port);
    return true;
}

// Each pass waits up to 100 ms for events, so busy() is checked again at least that often even
// when nothing arrives.
void RadioLink::RunWhile(const std::function<bool()>& busy) {
    while (busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
}

bool RadioLink::Read() {
    core::StartReadRadio(engine_);
    RunWhile([this] { return engine_.busy(); });
    // The result is read only after the loop has seen the engine go idle.
    return engine_.lastSucceeded();
}

bool RadioLink::Write() {
    writeCommand_.Start();
    // No editor has typing to store, so the deferred start need not wait for its
    // tick.
    writeCommand_.OnWaitSaveDataTimer();
    RunWhile([this] { return engine_.busy(); });
    return engine_.lastSucceeded();
}

bool RadioLink::ReadRecord() {
    core::StartReadRadioRecord(engine_);
    RunWhile([this] { return engine_.busy(); });
    return engine_.lastSucceeded();
}

}  // namespace tvr7::cli
