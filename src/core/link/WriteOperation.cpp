#include "core/link/WriteOperation.h"

#include <span>

#include "core/link/IdentificationCheck.h"
#include "core/link/ImageCodec.h"
#include "core/link/LinkEngine.h"
#include "core/link/LinkTexts.h"
#include "core/text/Messages.h"

namespace tvr7::core {

namespace {

constexpr int kRecordAddress = 480;
constexpr int kPresetAddress = 320;
constexpr int kTestDataAddress = 496;
constexpr int kBlockLength = 16;
constexpr int kFullPlanThreshold = 512;
constexpr int kFirstSectionEnd = 432;
constexpr int kRecordAreaStart = 448;
constexpr int kSecondSectionStart = 512;

void SendTestDataBlock(LinkEngine& engine) {
    const TestDataBlock block = EncodeBlock(engine.context().document.workingTestData);
    engine.SendDataFrame(kTestDataAddress, block);
}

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

WriteCommand::WriteCommand(LinkEngine& engine, Timer& waitSaveDataTimer)
    : engine_(engine), waitSaveDataTimer_(waitSaveDataTimer) {
    waitSaveDataTimer_.setHandler([this] { OnWaitSaveDataTimer(); });
}

WriteCommand::~WriteCommand() { waitSaveDataTimer_.setHandler(nullptr); }

void WriteCommand::Start() {
    engine_.context().host.ValidateOpenEditors();
    waitSaveDataTimer_.setEnabled(true);
}

void WriteCommand::OnWaitSaveDataTimer() {
    waitSaveDataTimer_.setEnabled(false);
    LinkContext& context = engine_.context();
    if (context.document.WorkingRecord.channelCount <= 0) {
        context.prompts.tell(MessageText(Msg::NoChannelToWrite, engine_.language()));
        return;
    }
    engine_.BeginOperation(OperationType::WriteRadio);
    if (!engine_.PrepareSession()) {
        engine_.AbandonOperation();
        return;
    }
    Message question{
        MessageText(Msg::WriteQuestion, engine_.language()), Icon::Question, Buttons::OkCancel, {}};
    if (context.prompts.ask(question) != Answer::Ok) {
        engine_.ClosePort();
        engine_.AbandonOperation();
        return;
    }
    ClearLowerImage(context.image);
    EncodeDocument(context.document, context.image);
    engine_.ShowProgressAndStart(linktext::kWriteProgress);
}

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
            engine.SendReadCommand(kRecordAddress, kBlockLength);
            break;
        case WriteStep::AwaitingRecordBlock:
            session.writeStep = WriteStep::AwaitingRecordAck;
            engine.SendAck();
            break;
        case WriteStep::AwaitingRecordAck:
            session.writeStep = WriteStep::AwaitingPasswordBlock;
            engine.SendReadCommand(kRecordAddress, kBlockLength);
            break;
        case WriteStep::AwaitingPasswordBlock:
            session.writeStep = WriteStep::AwaitingPasswordAck;
            engine.SendAck();
            break;
        case WriteStep::AwaitingPasswordAck:
            session.writeStep = WriteStep::AwaitingPresetBlock;
            engine.SendReadCommand(kPresetAddress, kBlockLength);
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

void NextWriteBlock(LinkEngine& engine) {
    LinkSession& session = engine.session();
    session.address = static_cast<std::int16_t>(session.address + session.blockSize);
    if (session.endAddress > kFullPlanThreshold) {
        if (session.address == kFirstSectionEnd) {
            engine.SendSectionMark(1);
            return;
        }
        if (session.address == kRecordAreaStart) {
            session.address = kSecondSectionStart;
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
    engine.UpdateProgress(session.address);
    engine.SendDataFrame(session.address,
                         std::span<const std::uint8_t>(image.data() + session.address,
                                                       static_cast<std::size_t>(kBlockLength)));
}

}  // namespace tvr7::core
