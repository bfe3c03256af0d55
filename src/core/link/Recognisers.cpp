#include "core/link/Recognisers.h"

#include <algorithm>

#include "core/link/Frames.h"
#include "core/link/ImageCodec.h"
#include "core/link/LinkEngine.h"
#include "core/link/PasswordCheck.h"

namespace tvr7::core {

namespace {

constexpr int kTestDataAddress = 496;
constexpr int kRecordAddress = 480;
constexpr int kPresetAddress = 320;
constexpr std::size_t kResetAllowedAddress = 331;
constexpr std::size_t kPresetAnswerByte = 15;
constexpr std::size_t kIdentFirstAddress = 416;

bool IsOperation(const LinkSession& session, OperationType operation) {
    return session.operation == operation;
}

bool Reads(const LinkSession& session, ReadStep step) {
    return IsOperation(session, OperationType::ReadRadio) && session.readStep == step;
}

bool Writes(const LinkSession& session, WriteStep step) {
    return IsOperation(session, OperationType::WriteRadio) && session.writeStep == step;
}

void TakeIdentification(LinkEngine& engine, const Bytes& answer) {
    const LinkSession& session = engine.session();
    if (!IsOperation(session, OperationType::ReadRadio) &&
        !IsOperation(session, OperationType::WriteRadio)) {
        return;
    }
    engine.ident() = frame::ParseIdent(answer);
    RadioImage& image = engine.context().image;
    // The band (byte 6) and the flags (byte 12) stay out of the image.
    for (std::size_t k = 0; k <= 11; ++k) {
        if (k != 6) image[kIdentFirstAddress + k] = answer[k];
    }
}

void TakeTestData(LinkEngine& engine, const Bytes& answer) {
    // The block at 496 feeds the test-data table only; the image keeps what it had there.
    std::span<const std::uint8_t, kTestDataBlockSize> data(answer.data() + frame::kDataHeaderLength,
                                                           kTestDataBlockSize);
    engine.context().document.workingTestData = DecodeBlock(data);
}

void TakeBlock(LinkEngine& engine, const Bytes& answer) {
    RadioImage& image = engine.context().image;
    const int address = engine.session().address;
    for (std::size_t i = frame::kDataHeaderLength; i < answer.size(); ++i) {
        std::size_t target = static_cast<std::size_t>(address) + i - frame::kDataHeaderLength;
        if (target < image.size()) image[target] = answer[i];
    }
    const LinkSession& session = engine.session();
    if (IsOperation(session, OperationType::ReadRadio) ||
        IsOperation(session, OperationType::WriteRadio)) {
        engine.UpdateProgress(address);
    }
}

bool IsPlannedBlock(const LinkSession& session, const Bytes& answer) {
    return session.address >= 0 && frame::IsDataFrameFor(answer, session.address) &&
           answer[3] == session.blockSize;
}

}  // namespace

bool Recognise(LinkEngine& engine, const Bytes& answer) {
    const LinkSession& session = engine.session();
    if (frame::IsAck(answer)) {
        engine.Advance();
        return true;
    }
    if (frame::IsIdentAnswer(answer)) {
        TakeIdentification(engine, answer);
        engine.Advance();
        return true;
    }
    if (frame::IsDataFrameFor(answer, kTestDataAddress) &&
        (Reads(session, ReadStep::AwaitingData) || Writes(session, WriteStep::AwaitingWriteAck) ||
         IsOperation(session, OperationType::ReadRadioRecord))) {
        TakeTestData(engine, answer);
        engine.Advance();
        return true;
    }
    if (frame::IsDataFrameFor(answer, kRecordAddress) &&
        (Reads(session, ReadStep::AwaitingRecordBlock) ||
         Writes(session, WriteStep::AwaitingRecordBlock))) {
        engine.Advance();
        return true;
    }
    if (frame::IsDataFrameFor(answer, kRecordAddress) &&
        (Reads(session, ReadStep::AwaitingPasswordBlock) ||
         Writes(session, WriteStep::AwaitingPasswordBlock))) {
        CheckPassword(engine, answer);
        return true;
    }
    if (frame::IsDataFrameFor(answer, kPresetAddress) &&
        Writes(session, WriteStep::AwaitingPresetBlock)) {
        engine.context().image[kResetAllowedAddress] = answer[kPresetAnswerByte];
        engine.Advance();
        return true;
    }
    if (IsPlannedBlock(session, answer)) {
        TakeBlock(engine, answer);
        engine.Advance();
        return true;
    }
    return false;
}

}  // namespace tvr7::core
