/*
 * The write command runs in two stages: Start only reports the encoding event and arms the timer,
 * and OnWaitSaveDataTimer then checks the record, begins the operation, asks for confirmation and
 * encodes the document into the image. From then on, each reply from the radio drives
 * AdvanceWriteRadio. It keeps the step being awaited in session.writeStep and sends the frame that
 * asks for the next step. NextWriteBlock walks session.address through the image up to
 * session.endAddress, so the step table, the address, the block size and the end address are state
 * shared through the session.
 */
#include "core/link/WriteOperation.h"

#include <span>

#include "core/link/IdentificationCheck.h"
#include "core/link/ImageCodec.h"
#include "core/link/ImageMap.h"
#include "core/link/LinkEngine.h"
#include "core/link/LinkTexts.h"
#include "core/text/Messages.h"

namespace tvr7::core {

namespace {

// A plan that reaches the upper image is written in two sections.
constexpr int kFullPlanThreshold = image::kUpperImage;

// Sent before the image blocks when test data is enabled; the step is already AwaitingWriteAck, so
// the radio's ack to this frame leads into NextWriteBlock.
void SendTestDataBlock(LinkEngine& engine) {
    const TestDataBlock block = EncodeBlock(engine.context().document.workingTestData);
    engine.SendDataFrame(static_cast<int>(image::kTestDataBlock), block);
}

// A failed identification ends the session as unsuccessful before any data frame goes out.
void GoOnAfterCheck(LinkEngine& engine) {
    if (!CheckIdentification(engine)) {
        engine.FinishSession(false);
        return;
    }
    if (engine.context().document.testDataEnabled) {
        SendTestDataBlock(engine);
        return;
    }
    NextWriteBlock(engine);
}

}  // namespace

// The destructor clears this handler again, so the timer cannot call into a destroyed command.
WriteCommand::WriteCommand(LinkEngine& engine, Timer& waitSaveDataTimer)
    : engine_(engine), waitSaveDataTimer_(waitSaveDataTimer) {
    waitSaveDataTimer_.setHandler([this] { OnWaitSaveDataTimer(); });
}

WriteCommand::~WriteCommand() { waitSaveDataTimer_.setHandler(nullptr); }

void WriteCommand::Start() {
    engine_.Report(LinkEvent::WriteEncoding);
    waitSaveDataTimer_.setEnabled(true);
}

// The timer is disabled first so it fires only once per Start. The empty-record check comes before
// BeginOperation, so that outcome is reported without an operation ever being begun. Only a
// declined confirmation closes the port here; a failed PrepareSession only abandons. The lower
// image is cleared right before encoding, so the encoding starts from a cleared lower image.
void WriteCommand::OnWaitSaveDataTimer() {
    waitSaveDataTimer_.setEnabled(false);
    LinkContext& context = engine_.context();
    if (context.document.WorkingRecord.channelCount <= 0) {
        context.prompts.tell(Msg::NoChannelToWrite, engine_.language());
        engine_.ReportOutcome(LinkOutcome{OperationType::WriteRadio, false, Msg::NoChannelToWrite});
        return;
    }
    engine_.BeginOperation(OperationType::WriteRadio);
    if (!engine_.PrepareSession()) {
        engine_.AbandonOperation();
        return;
    }
    if (!engine_.Confirmed(Msg::WriteQuestion)) {
        engine_.ClosePort();
        engine_.AbandonOperation();
        return;
    }
    ClearLowerImage(context.image);
    EncodeDocument(context.document, context.image);
    engine_.ShowProgressAndStart(linktext::kWriteProgress);
}

// Each case is entered when the reply for its step has arrived; it records the step now awaited
// and then sends the matching request. Both the record step and the password step read
// kRecordBlock. AwaitingWriteAck leaves the step unchanged, so every write ack calls
// NextWriteBlock, and only NextWriteBlock moves the step on to Finishing. A step not listed ends
// the session as unsuccessful.
void AdvanceWriteRadio(LinkEngine& engine) {
    LinkSession& session = engine.session();
    switch (session.writeStep) {
        case WriteStep::AwaitingProgramAck:
            session.writeStep = WriteStep::AwaitingIdentification;
            engine.SendIdentRequest();
            break;
        case WriteStep::AwaitingIdentification:
            session.writeStep = WriteStep::AwaitingIdentificationAck;
            engine.SendAck();
            break;
        case WriteStep::AwaitingIdentificationAck:
            session.writeStep = WriteStep::AwaitingRecordBlock;
            engine.SendReadCommand(image::kRecordBlock, image::kLinkBlockSize);
            break;
        case WriteStep::AwaitingRecordBlock:
            session.writeStep = WriteStep::AwaitingRecordAck;
            engine.SendAck();
            break;
        case WriteStep::AwaitingRecordAck:
            session.writeStep = WriteStep::AwaitingPasswordBlock;
            engine.SendReadCommand(image::kRecordBlock, image::kLinkBlockSize);
            break;
        case WriteStep::AwaitingPasswordBlock:
            session.writeStep = WriteStep::AwaitingPasswordAck;
            engine.SendAck();
            break;
        case WriteStep::AwaitingPasswordAck:
            session.writeStep = WriteStep::AwaitingPresetBlock;
            engine.SendReadCommand(image::kPresetBlock, image::kLinkBlockSize);
            break;
        case WriteStep::AwaitingPresetBlock:
            session.writeStep = WriteStep::AwaitingCheckAck;
            engine.SendAck();
            break;
        case WriteStep::AwaitingCheckAck:
            session.writeStep = WriteStep::AwaitingWriteAck;
            GoOnAfterCheck(engine);
            break;
        case WriteStep::AwaitingWriteAck:
            NextWriteBlock(engine);
            break;
        case WriteStep::Finishing:
            engine.FinishSession(true);
            break;
        default:
            engine.FinishSession(false);
            break;
    }
}

// The address moves by session.blockSize, while each data frame carries kLinkBlockSize bytes of
// the image starting at that address. In a one-section plan with blockSize 16 and endAddress 432,
// address 400 becomes 416 and that block is sent; the next call reaches 432, sets Finishing and
// sends the end frame.
void NextWriteBlock(LinkEngine& engine) {
    LinkSession& session = engine.session();
    session.address = static_cast<std::int16_t>(session.address + session.blockSize);
    // In a two-section plan, reaching kFirstSectionEnd or endAddress sends a section mark instead
    // of data. The following ack calls this function again, which adds another block size. On
    // reaching kRecordAreaEnd, the address jumps to kSecondSectionStart and that block is sent.
    // After mark 2, the next block size carries the address past endAddress, so the end frame
    // follows.
    if (session.endAddress > kFullPlanThreshold) {
        if (session.address == image::kFirstSectionEnd) {
            engine.SendSectionMark(1);
            return;
        }
        if (session.address == image::kRecordAreaEnd) {
            session.address = image::kSecondSectionStart;
        } else if (session.address == session.endAddress) {
            engine.SendSectionMark(2);
            return;
        }
    }
    if (session.address >= session.endAddress) {
        session.writeStep = WriteStep::Finishing;
        engine.SendEnd();
        return;
    }
    const RadioImage& image = engine.context().image;
    // Progress is reported with the block's start address before its frame is sent.
    engine.UpdateProgress(session.address);
    engine.SendDataFrame(session.address, std::span<const std::uint8_t>(
                                              image.data() + session.address,
                                              static_cast<std::size_t>(image::kLinkBlockSize)));
}

}  // namespace tvr7::core
