/*
 * Runs the main window's radio commands over one QtRadioLink whose prompts go through
 * writePrompts_, so the write's WriteDone message can be caught by HoldWriteDone and held while a
 * RadioReadBack reads the radio again. ReportVerification then compares the sent image with the
 * one read and shows the held message, the differing fields, or a warning that nothing could be
 * read. Compare with Radio uses the same read-back path through StartReadBack. The trace is a
 * std::ofstream opened for appending and handed to the link and each read-back; Tracing closes it
 * once a write to it has failed.
 */
#include "gui/link/RadioLink.h"

#include <QString>
#include <QTimer>

#include "core/link/RadioComparison.h"
#include "core/link/WriteVerification.h"

namespace tvr7::gui {

namespace {

// A message box lists this many differing fields at most; the rest are counted.
constexpr std::size_t kListedFields = 20;

}  // namespace

// writePrompts_ is declared before link_, so it exists when the link is given it as its prompts.
RadioLink::RadioLink(const qt::RadioLinkParts& parts, const int& configuredPort,
                     const RadioToolCaptions& texts)
    : parts_(parts),
      configuredPort_(configuredPort),
      texts_(texts),
      writePrompts_(parts.prompts, [this](const core::Message& m) { return HoldWriteDone(m); }, {}),
      link_(qt::RadioLinkParts{parts.document, writePrompts_, parts.site, parts.language,
                               parts.launcher, parts.ports, parts.infoFlags, parts.password,
                               parts.events}) {
    // A trace is for sending on: it must hold every line even if the program goes down.
    trace_ << std::unitbuf;
}

RadioLink::~RadioLink() { ClosePort(); }

void RadioLink::ReadFromRadio() {
    // Each command first closes a trace that has failed, warning the user, before the link starts.
    Tracing();
    link_.StartRead(configuredPort_);
}

void RadioLink::WriteToRadio() {
    Tracing();
    link_.StartWrite(configuredPort_);
}

void RadioLink::ReadRadioRecord() {
    Tracing();
    link_.StartReadRecord(configuredPort_);
}

void RadioLink::SetIdle() { link_.engine().AbandonOperation(); }

void RadioLink::ClosePort() { link_.ClosePort(); }

bool RadioLink::Busy() const {
    // heldWriteDone_ keeps the link busy from the held WriteDone until the verification has been
    // reported.
    return link_.engine().busy() || heldWriteDone_ || (readBack_ && readBack_->busy());
}

std::string RadioLink::Text(const core::Caption& caption) const {
    return caption.in(parts_.language.current);
}

void RadioLink::StartReadBack(std::function<void(bool)> done) {
    // Replaces, and so destroys, the previous read-back.
    readBack_ = std::make_unique<qt::RadioReadBack>(parts_);
    // A read-back is traced only when a trace is open at its start.
    if (trace_.is_open()) readBack_->TraceTo(&trace_);
    readBack_->Start(configuredPort_, std::move(done));
}

void RadioLink::CompareWithRadio(ComparisonHandler show) {
    if (Busy()) return;
    Tracing();
    StartReadBack([this, show = std::move(show)](bool read) {
        // A failed or stopped read never reaches `show`.
        if (read) show(core::CompareWithRadio(parts_.document, readBack_->document()));
    });
}

std::optional<core::Answer> RadioLink::HoldWriteDone(const core::Message& message) {
    // Only WriteDone is held, and only while verification is on.
    if (message.id != core::Msg::WriteDone || !verifyAfterWrite_) return std::nullopt;
    heldWriteDone_ = message;
    // The sent image and the end address are captured now, for the comparison after the read-back.
    sent_ = link_.image();
    writeEnd_ = link_.engine().session().endAddress;
    // The write finishes its own last step first.
    QTimer::singleShot(0, &context_, [this] { VerifyWrite(); });
    return core::Answer::Ok;
}

void RadioLink::VerifyWrite() {
    StartReadBack([this](bool read) { ReportVerification(read); });
}

void RadioLink::ReportVerification(bool read) {
    // Copied and cleared first, so Busy is false on every path out of this method.
    core::Message done = *heldWriteDone_;
    heldWriteDone_.reset();
    core::Prompts& prompts = parts_.prompts;
    // The held WriteDone is not shown when the radio could not be read back.
    if (!read) {
        prompts.tell(Text(texts_.writeNotVerified), core::Icon::Warning);
        return;
    }
    core::WriteVerification verification =
        core::VerifyWrittenImage(sent_, readBack_->image(), writeEnd_, parts_.document);
    if (verification.confirmed()) {
        // The held message is shown only now, once the radio has confirmed what was written.
        prompts.ask(done);
        return;
    }
    std::vector<std::string> lines = verification.Describe();
    std::string text = Text(texts_.writeUnconfirmed);
    // At most 20 fields are listed, each on its own "\r\n" line.
    for (std::size_t i = 0; i < lines.size() && i < kListedFields; ++i) text += "\r\n" + lines[i];
    if (lines.size() > kListedFields) {
        text += "\r\n" + QString::fromStdString(Text(texts_.moreFields))
                             .arg(lines.size() - kListedFields)
                             .toStdString();
    }
    prompts.tell(text, core::Icon::Critical);
}

bool RadioLink::StartTrace(const std::string& path) {
    // Any open trace is ended first, so starting again switches to the new file.
    EndTrace();
    trace_.open(path, std::ios::out | std::ios::app);
    if (!trace_) {
        // Clearing the failed state lets a later open of the stream work.
        trace_.close();
        trace_.clear();
        parts_.prompts.tell(Text(texts_.traceNotOpened) + "\r\n" + path, core::Icon::Critical);
        return false;
    }
    // Only the main link is traced from here; each read-back gets the trace in StartReadBack.
    link_.TraceTo(&trace_);
    tracePath_ = path;
    return true;
}

bool RadioLink::Tracing() {
    // An open stream in a failed state has stopped taking bytes.
    if (trace_.is_open() && !trace_) {
        EndTrace();
        parts_.prompts.tell(Text(texts_.traceCutShort) + "\r\n" + tracePath_, core::Icon::Warning);
    }
    return trace_.is_open();
}

void RadioLink::EndTrace() {
    // Both links are detached before the stream closes, so nothing writes to a closed file.
    link_.TraceTo(nullptr);
    if (readBack_) readBack_->TraceTo(nullptr);
    if (trace_.is_open()) trace_.close();
    // The flags are cleared so that the next Tracing does not see an old failure.
    trace_.clear();
}

}  // namespace tvr7::gui
