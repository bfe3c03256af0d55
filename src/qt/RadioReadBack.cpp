#include "qt/RadioReadBack.h"

#include <QCoreApplication>
#include <QTimer>

namespace tvr7::qt {

RadioReadBack::RadioReadBack(const RadioLinkParts& parts)
    : prompts_(
          parts.prompts, [this](const core::Message& m) { return AnswerItself(m); },
          [this] { EndLater(); }),
      scratch_(prompts_, parts.language, parts.document.clock()),
      link_(RadioLinkParts{scratch_,
                           prompts_,
                           parts.site,
                           parts.language,
                           parts.launcher,
                           parts.ports,
                           scratchFlags_,
                           parts.password,
                           {}}) {
    scratch_.modelCode = parts.document.modelCode;
    scratch_.band = parts.document.band;
    scratch_.firmwareVersion = parts.document.firmwareVersion;
}

std::optional<core::Answer> RadioReadBack::AnswerItself(const core::Message& message) const {
    // The user asked for what this read is part of; its caller says how it went.
    if (message.id == core::Msg::ReadQuestion || message.id == core::Msg::ReadDone) {
        return core::Answer::Ok;
    }
    return std::nullopt;
}

void RadioReadBack::Start(int portNumber, std::function<void(bool)> done) {
    done_ = std::move(done);
    link_.StartRead(portNumber);
    // A port that would not open ends the read before it started, with no progress window.
    started_ = link_.engine().busy();
    if (!started_) EndLater();
}

bool RadioReadBack::Run(int portNumber) {
    std::optional<bool> result;
    Start(portNumber, [&result](bool succeeded) { result = succeeded; });
    while (!result) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return *result;
}

void RadioReadBack::EndLater() {
    QTimer::singleShot(0, &context_, [this] { End(); });
}

void RadioReadBack::End() {
    if (!done_ || link_.engine().busy()) return;
    std::function<void(bool)> done = std::move(done_);
    done_ = nullptr;
    // lastSucceeded speaks of the last exchange; one that never started did not succeed.
    done(link_.engine().lastSucceeded() && started_);
}

}  // namespace tvr7::qt
