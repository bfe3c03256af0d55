/*
 * Runs the main window's radio commands over one QtRadioLink, with a WriteCheck that reads the
 * radio back after a successful write and a RadioReadBack for each comparison, all sharing one
 * SerialTrace. Each command first goes through PrepareCommand, which checks the trace, attaches it
 * to the link and sets the link's policy. The link's finished signal reaches OnOutcome, which
 * starts the check only after a write marked for verification, and the check's checked signal
 * reaches ReportVerification, which tells the user the result. Busy refuses a comparison while any
 * of these is still running.
 */
#include "gui/link/ProgramRadioLink.h"

#include <QString>

#include "core/link/RadioComparison.h"

namespace tvr7::gui {

namespace {

// A message box lists this many differing fields at most; the rest are counted.
constexpr std::size_t kListedFields = 20;

}  // namespace

// Members are built in declaration order, so trace_ exists before link_ and before writeCheck_,
// which is handed it.
ProgramRadioLink::ProgramRadioLink(const qt::RadioLinkParts& parts, const int& configuredPort,
                                   const WindowCaptions& texts)
    : parts_(parts),
      configuredPort_(configuredPort),
      texts_(texts),
      link_(parts),
      writeCheck_(parts, trace_) {
    connect(&link_, &qt::QtRadioLink::finished, this,
            [this](const core::LinkOutcome& outcome) { OnOutcome(outcome); });
    connect(&writeCheck_, &qt::WriteCheck::checked, this,
            [this](const qt::WriteCheckResult& result) { ReportVerification(result); });
}

ProgramRadioLink::~ProgramRadioLink() {
    // The links go before the trace they write to.
    trace_.End();
    // Closes the port of the read, write and record link.
    ClosePort();
}

void ProgramRadioLink::PrepareCommand(core::LinkPolicy policy) {
    Tracing();
    trace_.Attach(link_);
    // The policy is set again for every command, replacing the previous one.
    link_.setPolicy(policy);
}

void ProgramRadioLink::ReadFromRadio() {
    PrepareCommand({});
    link_.StartRead(configuredPort_);
}

void ProgramRadioLink::WriteToRadio() {
    // The setting is taken when the write starts, so changing it later does not affect a write
    // already running.
    checkPending_ = verifyAfterWrite_;
    // A checked write says it is done only once the radio has been read back.
    PrepareCommand(core::LinkPolicy{true, !checkPending_});
    link_.StartWrite(configuredPort_);
}

void ProgramRadioLink::ReadRadioRecord() {
    PrepareCommand({});
    link_.StartReadRecord(configuredPort_);
}

// Only the engine's current operation is abandoned; a pending check or a running comparison is
// left as it is.
void ProgramRadioLink::SetIdle() { link_.engine().AbandonOperation(); }

void ProgramRadioLink::ClosePort() { link_.ClosePort(); }

bool ProgramRadioLink::Busy() const {
    // True while the engine runs, a write waits for its check, the check runs, or a comparison has
    // not yet finished.
    return link_.engine().busy() || checkPending_ || writeCheck_.busy() || comparing_;
}

std::string ProgramRadioLink::Text(const core::Caption& caption) const {
    return caption.in(parts_.language.current);
}

void ProgramRadioLink::OnOutcome(const core::LinkOutcome& outcome) {
    // Reads, record reads and writes without verification pass through untouched.
    if (outcome.operation != core::OperationType::WriteRadio || !checkPending_) return;
    // Cleared on failure too, so a failed write no longer keeps Busy true.
    checkPending_ = false;
    if (outcome.succeeded) writeCheck_.Start(link_, configuredPort_);
}

void ProgramRadioLink::CompareWithRadio(ComparisonHandler show) {
    // A comparison asked while anything runs is dropped, and `show` is never called.
    if (Busy()) return;
    Tracing();
    // Replacing the previous read-back destroys it; it has already finished, since Busy was false.
    comparison_ = std::make_unique<qt::RadioReadBack>(parts_);
    trace_.Attach(comparison_->link());
    connect(&comparison_->link(), &qt::QtRadioLink::finished, this,
            [this, show = std::move(show)](const core::LinkOutcome& outcome) {
                // Cleared on every outcome, so a failed or stopped read still frees the link;
                // `show` is called only on success.
                comparing_ = false;
                if (outcome.succeeded) {
                    show(core::CompareWithRadio(parts_.document, comparison_->document()));
                }
            });
    comparing_ = true;
    comparison_->Start(configuredPort_);
}

void ProgramRadioLink::ReportVerification(const qt::WriteCheckResult& result) {
    core::Prompts& prompts = parts_.prompts;
    // Nothing could be read back, so there is a warning but no verdict.
    if (!result.readBack) {
        prompts.tell(Text(texts_.control("writeNotVerified")), core::Icon::Warning);
        return;
    }
    if (result.confirmed()) {
        prompts.tell(core::Msg::WriteDone, parts_.language.current);
        return;
    }
    // With 25 differing fields, 20 are listed and the moreFields caption gets 5 for its
    // placeholder.
    std::vector<std::string> lines = result.verification.Describe();
    std::string text = Text(texts_.control("writeUnconfirmed"));
    for (std::size_t i = 0; i < lines.size() && i < kListedFields; ++i) text += "\r\n" + lines[i];
    if (lines.size() > kListedFields) {
        text += "\r\n" + QString::fromStdString(Text(texts_.control("moreFields")))
                             .arg(lines.size() - kListedFields)
                             .toStdString();
    }
    prompts.tell(text, core::Icon::Critical);
}

bool ProgramRadioLink::StartTrace(const std::string& path) {
    // On success the trace is attached to the main link at once; a comparison attaches it to its
    // own link when it starts.
    if (trace_.Start(path, true)) {
        trace_.Attach(link_);
        return true;
    }
    parts_.prompts.tell(Text(texts_.control("traceNotOpened")) + "\r\n" + path,
                        core::Icon::Critical);
    return false;
}

bool ProgramRadioLink::Tracing() {
    if (trace_.cutShort()) {
        // The path is taken before EndTrace so the warning can still name the file.
        const std::string path = trace_.path();
        EndTrace();
        parts_.prompts.tell(Text(texts_.control("traceCutShort")) + "\r\n" + path,
                            core::Icon::Warning);
    }
    // After a cut-short trace this returns false.
    return trace_.on();
}

void ProgramRadioLink::EndTrace() { trace_.End(); }

}  // namespace tvr7::gui
