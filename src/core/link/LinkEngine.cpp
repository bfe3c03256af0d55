/*
 * Runs one radio operation at a time, moved on only by events. BeginOperation resets state,
 * PrepareSession sets the block plan and opens the port, and ShowProgressAndStart sends the
 * program command. From then on, answers reach Recognise through OnReceive and silences reach
 * OnWaitTimer. Every frame goes out through Send, which arms the answer timer and sets the receive
 * threshold to the length of the expected answer. Advance stops the timer and hands control to the
 * operation's step table. An operation ends through FinishSession or AbandonOperation, which both
 * return to idle and report a LinkOutcome.
 */
#include "core/link/LinkEngine.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/link/Frames.h"
#include "core/link/ImageMap.h"
#include "core/link/PortOpenMessage.h"
#include "core/link/ReadOperation.h"
#include "core/link/Recognisers.h"
#include "core/link/WriteOperation.h"
#include "core/text/Messages.h"

namespace tvr7::core {

namespace {

// Only the full read and the write show the progress window, so only they close it in
// FinishSession; a record read never does.
bool ShowsProgress(OperationType operation) {
    return operation == OperationType::ReadRadio || operation == OperationType::WriteRadio;
}

// SendProgramCommand sets the other step machine to Idle, so at most one of the two can be
// awaiting the program acknowledge.
bool AwaitsProgramAck(const LinkSession& session) {
    return session.readStep == ReadStep::AwaitingProgramAck ||
           session.writeStep == WriteStep::AwaitingProgramAck;
}

bool IsRead(OperationType operation) {
    return operation == OperationType::ReadRadio || operation == OperationType::ReadRadioRecord;
}

bool IsFinishing(const LinkSession& session) {
    return session.readStep == ReadStep::Finishing || session.writeStep == WriteStep::Finishing;
}

}  // namespace

// Every field is copied except prompts, which becomes the engine's WatchedPrompts. Messages shown
// through the context therefore pass through prompts_, whose lastShown() fills each outcome's
// message.
LinkContext LinkEngine::WithPrompts(const LinkContext& context, Prompts& prompts) {
    return LinkContext{context.line,      context.waitTimer, prompts,
                       context.document,  context.image,     context.versions,
                       context.infoFlags, context.password,  context.events};
}

// prompts_ is declared before context_, so it already exists when WithPrompts binds a reference to
// it; reordering the members would bind a reference to an unconstructed object.
LinkEngine::LinkEngine(LinkContext context)
    : prompts_(context.prompts), context_(WithPrompts(context, prompts_)) {
    context_.line.setReceiveHandler([this](int eventCode) { OnReceive(eventCode); });
    context_.waitTimer.setHandler([this] { OnWaitTimer(); });
}

// The line and the timer belong to the caller and may outlive the engine, so their handlers are
// cleared before they could call into a destroyed object.
LinkEngine::~LinkEngine() {
    context_.line.setReceiveHandler(nullptr);
    context_.waitTimer.setHandler(nullptr);
}

void LinkEngine::BeginOperation(OperationType operation) {
    // An operation may take over from a record read still in flight: its answers and its
    // timer must not reach the new one.
    context_.waitTimer.setEnabled(false);
    session_.receiveEnabled = false;
    // The taken-over operation reports its own failed outcome before the new one's state is set.
    if (busy()) AbandonOperation();
    prompts_.forget();
    lastSucceeded_ = false;
    cancelRequested_ = false;
    session_.operation = operation;
    session_.readStep = ReadStep::Idle;
    session_.writeStep = WriteStep::Idle;
    // Test data kept by an earlier read must not be applied after this operation.
    receivedTestData_.reset();
}

void LinkEngine::AbandonOperation() {
    // The operation is read before GoIdle clears it, so the failure report names it; an idle
    // engine reports nothing.
    const OperationType operation = session_.operation;
    GoIdle();
    if (operation != OperationType::None) {
        ReportOutcome(LinkOutcome{operation, false, prompts_.lastShown()});
    }
}

void LinkEngine::GoIdle() {
    session_.operation = OperationType::None;
    session_.readStep = ReadStep::Idle;
    session_.writeStep = WriteStep::Idle;
}

void LinkEngine::RequestCancel() {
    // Only reads can be cancelled; a request during a write is ignored.
    if (IsRead(session_.operation)) cancelRequested_ = true;
}

// A true result means the cancel was handled and the caller must not go on with its own step.
bool LinkEngine::StopsForCancel(bool radioAnswered) {
    if (!cancelRequested_ || !IsRead(session_.operation)) return false;
    // The user ended it; no message closes it.
    prompts_.forget();
    if (radioAnswered && !IsFinishing(session_)) {
        // The radio is in programming mode and listening: the end frame lets it leave, as after
        // a whole read. Its acknowledge, or the timeout, ends the read as failed.
        session_.readStep = ReadStep::Finishing;
        SendEnd();
        return true;
    }
    // Without a fresh answer, or with the end frame already sent, the read closes at once as
    // failed.
    FinishSession(false);
    return true;
}

void LinkEngine::Report(LinkEvent event) {
    if (context_.events) context_.events(event);
}

void LinkEngine::ReportOutcome(const LinkOutcome& outcome) {
    if (outcomes_) outcomes_(outcome);
}

void LinkEngine::SetPlan() {
    session_.blockSize = image::kLinkBlockSize;
    // For a record read the address starts at 416 itself, not one block below it.
    if (session_.operation == OperationType::ReadRadioRecord) {
        session_.endAddress = image::kRecordReadEnd;
        session_.address = image::kRecordReadStart;
    } else {
        session_.endAddress = image::kTransferEnd;
        // The full read starts one block below 0. NextReadBlock then reads 0, 16, …, 912, and
        // reaching 928 sends the end frame, which makes 58 blocks.
        session_.address = static_cast<std::int16_t>(-session_.blockSize);
    }
    session_.requestedAddress = -1;
    session_.lastPercent = 0;
}

bool LinkEngine::PrepareSession() {
    SetPlan();
    session_.receiveEnabled = false;
    // Opening is tried here so that a port failure is reported before any progress window appears.
    if (OpenConfiguredPort()) return true;
    TellPortFailure();
    return false;
}

bool LinkEngine::Confirmed(Msg question) {
    // When the policy asks nothing, as for a read-back inside a larger command, the start is taken
    // as confirmed.
    if (!policy_.askToStart) return true;
    return context_.prompts.ask(question, language(), Buttons::OkCancel) == Answer::Ok;
}

bool LinkEngine::OpenConfiguredPort() {
    SerialLine& line = context_.line;
    // Closing first makes every open use the port configured now, not one opened earlier.
    if (line.isOpen()) line.close();
    line.setReceiveThreshold(1);
    if (line.open(configuredPort_)) return true;
    // The serial control reports a receive parity error on some opens that did work.
    return line.lastEventCode() == SerialLine::kEventReceiveParity;
}

void LinkEngine::TellPortFailure() {
    OpenFailure failure = context_.line.lastOpenFailure();
    // If no port is configured and the line gave no reason, the message names the missing port.
    if (configuredPort_ <= 0 && failure.reason == OpenFailureReason::None) {
        failure.reason = OpenFailureReason::NoPort;
    }
    context_.prompts.ask(Message{
        PortOpenFailureText(failure, language()), Icon::Critical, Buttons::Ok, {}, Msg::PortError});
}

void LinkEngine::ClosePort() {
    if (context_.line.isOpen()) context_.line.close();
}

void LinkEngine::ShowProgressAndStart(const Caption& caption) {
    std::function<void()> onCancel;
    // Only reads get a Cancel button action; a write's progress window has none to call.
    if (IsRead(session_.operation)) onCancel = [this] { RequestCancel(); };
    context_.prompts.showProgress(caption.in(language()), std::move(onCancel));
    // This is set before the port is opened, so that FinishSession closes the window on the
    // failure path too.
    progressShown_ = true;
    if (!context_.line.isOpen() && !OpenConfiguredPort()) {
        // Without a port no answer can come; end here rather than time out for ever.
        TellPortFailure();
        FinishSession(false);
        return;
    }
    StartExchange();
}

void LinkEngine::StartExchange() {
    session_.programAttempts = 0;
    SendProgramCommand();
}

void LinkEngine::Send(const Bytes& frame, int answerLength) {
    SerialLine& line = context_.line;
    // Any send other than a read command means no data answer is awaited; SendReadCommand sets the
    // address again afterwards.
    session_.requestedAddress = -1;
    context_.waitTimer.setEnabled(true);
    line.setReceiveThreshold(answerLength);
    // Both buffers are emptied so that bytes left from an earlier exchange cannot be taken as the
    // answer to this frame.
    line.clearOutput();
    line.clearInput();
    line.write(frame);
}

void LinkEngine::SendProgramCommand() {
    switch (session_.operation) {
        case OperationType::ReadRadio:
        case OperationType::ReadRadioRecord:
            session_.readStep = ReadStep::AwaitingProgramAck;
            session_.writeStep = WriteStep::Idle;
            break;
        case OperationType::WriteRadio:
            session_.writeStep = WriteStep::AwaitingProgramAck;
            session_.readStep = ReadStep::Idle;
            break;
        default:
            AbandonOperation();
            break;
    }
    session_.receiveEnabled = true;
    Send(frame::ProgramCommand(), frame::kAckLength);
}

void LinkEngine::SendIdentRequest() { Send(frame::IdentRequest(), frame::kIdentLength); }
void LinkEngine::SendAck() { Send(frame::Ack(), frame::kAckLength); }

void LinkEngine::SendReadCommand(int address, int length) {
    Send(frame::ReadCommand(address, length), frame::DataAnswerLength(length));
    // This is set after Send because Send resets it to -1.
    session_.requestedAddress = static_cast<std::int16_t>(address);
}

void LinkEngine::SendDataFrame(int address, std::span<const std::uint8_t> data) {
    Send(frame::DataFrame(address, data), frame::kAckLength);
}

void LinkEngine::SendEnd() { Send(frame::EndCommand(), frame::kAckLength); }
void LinkEngine::SendSectionMark(int section) {
    Send(frame::SectionMark(section), frame::kAckLength);
}

void LinkEngine::NextReadBlock() {
    // For example, in a record read with end 496: 416 becomes 432, …, 480, then 496 sends the end
    // frame instead of a read.
    session_.address = static_cast<std::int16_t>(session_.address + session_.blockSize);
    if (session_.address >= session_.endAddress) {
        session_.readStep = ReadStep::Finishing;
        SendEnd();
        return;
    }
    SendReadCommand(session_.address, session_.blockSize);
}

void LinkEngine::Advance() {
    context_.waitTimer.setEnabled(false);
    // True because an answer has just arrived, so a cancelled read can end with the end frame.
    if (StopsForCancel(true)) return;
    switch (session_.operation) {
        case OperationType::ReadRadio:
            AdvanceReadRadio(*this);
            break;
        case OperationType::ReadRadioRecord:
            AdvanceReadRadioRecord(*this);
            break;
        case OperationType::WriteRadio:
            AdvanceWriteRadio(*this);
            break;
        case OperationType::None:
            break;
    }
}

void LinkEngine::OnReceive(int eventCode) {
    if (eventCode != SerialLine::kEventReceive) return;
    // The input is drained even when ignored, so that stray bytes do not pile up for the next
    // answer.
    Bytes answer = context_.line.readAll();
    if (!session_.receiveEnabled || session_.operation == OperationType::None) return;
    std::size_t expected = static_cast<std::size_t>(std::max(context_.line.receiveThreshold(), 0));
    // Bytes past the expected length are dropped; a negative threshold counts as 0.
    if (answer.size() > expected) answer.resize(expected);
    Recognise(*this, answer);
}

void LinkEngine::OnWaitTimer() {
    context_.waitTimer.setEnabled(false);
    const OperationType operation = session_.operation;
    if (operation == OperationType::None) return;
    // A radio that stopped answering is no reason to ask about a read already given up.
    if (StopsForCancel(false)) return;
    // A silence after the program command is retried before anyone is asked.
    if (AwaitsProgramAck(session_)) {
        OnProgramCommandTimeout();
        return;
    }
    if (IsFinishing(session_)) {
        // The radio has everything; a missing acknowledge of the end frame is no failure.
        FinishSession(true);
        return;
    }
    // A full read or a write asks whether to retry. A record read does so only while waiting for
    // data; in its other steps it reports the connection as lost.
    if (operation != OperationType::ReadRadioRecord ||
        session_.readStep == ReadStep::AwaitingData) {
        AskRetry();
        return;
    }
    ReportLostConnection();
}

void LinkEngine::OnProgramCommandTimeout() {
    ++session_.programAttempts;
    // The program command goes out kProgramAttempts times in all. The first two timeouts resend
    // it, and the third gives up.
    if (session_.programAttempts < kProgramAttempts) {
        SendProgramCommand();
        return;
    }
    if (session_.operation == OperationType::ReadRadioRecord) {
        ReportLostConnection();
        return;
    }
    AskRetry();
}

void LinkEngine::AskRetry() {
    // Answers arriving while the question is open must not move the operation on.
    session_.receiveEnabled = false;
    if (context_.prompts.ask(Msg::RetryQuestion, language(), Buttons::OkCancel) == Answer::Ok) {
        RestartSession();
        return;
    }
    FinishSession(false);
}

void LinkEngine::RestartSession() {
    // The radio answering the restart may be another one: identification decides the plan
    // afresh, and nothing the first attempt received may survive.
    SetPlan();
    prompts_.forget();
    receivedTestData_.reset();
    session_.programAttempts = 0;
    // SendProgramCommand sets the step back to AwaitingProgramAck for whichever operation is
    // running.
    SendProgramCommand();
    // Every operation starts again from block 0, the record read included.
    session_.address = static_cast<std::int16_t>(-session_.blockSize);
    // The window's bar is reset only when one is shown; the record read has none.
    if (progressShown_) context_.prompts.updateProgress(0);
}

void LinkEngine::ReportLostConnection() {
    context_.prompts.tell(Msg::ConnectionLost, language());
    FinishSession(false);
}

void LinkEngine::UpdateProgress(int address) {
    int percent = ProgressPercent(address, session_.endAddress);
    // Progress is reported only when it grows by at least one point. For example, address 464 of
    // 928 gives 50, and a later 470 (50.6, rounded to 51) is reported.
    if (percent - session_.lastPercent < 1) return;
    session_.lastPercent = static_cast<std::int16_t>(percent);
    if (progressShown_) context_.prompts.updateProgress(percent);
}

void LinkEngine::FinishSession(bool success) {
    // The port is closed first, so completion handlers and the outcome handler find the line free.
    ClosePort();
    session_.programAttempts = 0;
    const OperationType operation = session_.operation;
    if (ShowsProgress(operation) && progressShown_) {
        context_.prompts.closeProgress();
        progressShown_ = false;
    }
    lastSucceeded_ = success;
    // Completion runs before GoIdle because it switches on the running operation.
    if (success) RunCompletion();
    cancelRequested_ = false;
    context_.waitTimer.setEnabled(false);
    GoIdle();
    // The outcome comes last, once the engine is idle, so its handler may start another operation
    // at once.
    ReportOutcome(LinkOutcome{operation, success, prompts_.lastShown()});
}

void LinkEngine::RunCompletion() {
    // Messages shown earlier in the exchange are forgotten, so the outcome carries the completion
    // message, or none.
    prompts_.forget();
    switch (session_.operation) {
        case OperationType::ReadRadio:
            CompleteReadRadio(*this);
            AnnounceCompletion(Msg::ReadDone);
            break;
        case OperationType::ReadRadioRecord:
            CompleteReadRadioRecord(*this);
            break;
        case OperationType::WriteRadio:
            AnnounceCompletion(Msg::WriteDone);
            break;
        case OperationType::None:
            break;
    }
}

void LinkEngine::AnnounceCompletion(Msg message) {
    if (policy_.announceCompletion) {
        context_.prompts.tell(message, language());
    } else {
        // The message is not shown but recorded as the last one, so the outcome hands it to the
        // caller to show.
        prompts_.leaveToCaller(message);
    }
}

int ProgressPercent(int address, int endAddress) {
    if (endAddress <= 0) return 0;
    const std::int32_t scaled = static_cast<std::int32_t>(address) * 100;
    std::int32_t quotient = scaled / endAddress;
    const std::int32_t twiceRemainder = 2 * (scaled % endAddress);
    // Halves round to even. With end 8, address 1 gives 100/8 = 12, remainder 4; twice 4 equals 8
    // and 12 is even, so the result stays 12. Address 3 gives 37, and 37 is odd, so it becomes 38.
    if (twiceRemainder > endAddress || (twiceRemainder == endAddress && quotient % 2 != 0)) {
        ++quotient;
    }
    return quotient;
}

void ClearLowerImage(RadioImage& image) {
    // The upper image from byte 512 up keeps what it held.
    std::fill(image.begin(), image.begin() + image::kUpperImage, std::uint8_t{0xFF});
}

}  // namespace tvr7::core
