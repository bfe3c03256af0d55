/*
 * Sorts each complete answer from the radio into the step it belongs to, so the read and write
 * step tables move on only for answers they expect. ACKs and identification answers are accepted
 * in any step. A data answer must match the block and length last asked for; it is then matched by
 * address and the current read or write step against the test-data, record, password, preset and
 * planned-block cases. Accepted answers end in LinkEngine::Advance, except the password answer,
 * which goes to CheckPassword. An answer that fits no case is refused.
 */
#include "core/link/Recognisers.h"

#include <algorithm>

#include "core/link/Frames.h"
#include "core/link/ImageCodec.h"
#include "core/link/ImageMap.h"
#include "core/link/LinkEngine.h"
#include "core/link/PasswordCheck.h"

namespace tvr7::core {

namespace {

constexpr int kTestDataAddress = static_cast<int>(image::kTestDataBlock);
// kResetAllowed's byte in the answer for the preset block.
constexpr std::size_t kPresetAnswerByte =
    frame::kDataHeaderLength + image::kResetAllowed - image::kPresetBlock;

bool IsOperation(const LinkSession& session, OperationType operation) {
    return session.operation == operation;
}

bool Reads(const LinkSession& session, ReadStep step) {
    return IsOperation(session, OperationType::ReadRadio) && session.readStep == step;
}

bool Writes(const LinkSession& session, WriteStep step) {
    return IsOperation(session, OperationType::WriteRadio) && session.writeStep == step;
}

// Only the full read and the write keep the identification; other operations still move on with an
// ident answer but store nothing.
void TakeIdentification(LinkEngine& engine, const Bytes& answer) {
    const LinkSession& session = engine.session();
    if (!IsOperation(session, OperationType::ReadRadio) &&
        !IsOperation(session, OperationType::WriteRadio)) {
        return;
    }
    engine.ident() = frame::ParseIdent(answer);
    RadioImage& image = engine.context().image;
    // The band (byte 6) and the flags (byte 12) stay out of the image.
    for (std::size_t k = 0; k < image::kIdentificationSize; ++k) {
        if (k != 6) image[image::kIdentification + k] = answer[k];
    }
}

void TakeTestData(LinkEngine& engine, const Bytes& answer) {
    // The test-data block feeds the test-data table only, and only once the read has
    // succeeded; the image keeps what it had there.
    std::span<const std::uint8_t, kTestDataBlockSize> data(answer.data() + frame::kDataHeaderLength,
                                                           kTestDataBlockSize);
    // The decoded block stays with the engine until CompleteReadRadio copies it into the document.
    engine.KeepTestData(DecodeBlock(data));
}

void TakeBlock(LinkEngine& engine, const Bytes& answer) {
    RadioImage& image = engine.context().image;
    const int address = engine.session().address;
    // Copies the data bytes behind the header to image[address + offset]. Bytes that would land
    // past the 1024-byte image are dropped, so at address 1020 only the first four data bytes are
    // kept.
    for (std::size_t i = frame::kDataHeaderLength; i < answer.size(); ++i) {
        std::size_t target = static_cast<std::size_t>(address) + i - frame::kDataHeaderLength;
        if (target < image.size()) image[target] = answer[i];
    }
    const LinkSession& session = engine.session();
    if (IsOperation(session, OperationType::ReadRadio) ||
        IsOperation(session, OperationType::WriteRadio)) {
        // Progress is reported for the full read and the write, not for the record read.
        engine.UpdateProgress(address);
    }
}

// A data answer counts only for the block last asked for, in the length asked for.
bool AnswersRequest(const LinkSession& session, const Bytes& answer) {
    // A requestedAddress below 0 means nothing is pending; answer[3] is the length byte, and it
    // must equal the blockSize of the request.
    return session.requestedAddress >= 0 &&
           frame::IsDataFrameFor(answer, session.requestedAddress) &&
           answer[3] == session.blockSize;
}

// A planned block is accepted only while a read waits in AwaitingData and the block last asked for
// is the one the session's address points at.
bool AwaitsPlannedBlock(const LinkSession& session) {
    return (IsOperation(session, OperationType::ReadRadio) ||
            IsOperation(session, OperationType::ReadRadioRecord)) &&
           session.readStep == ReadStep::AwaitingData && session.address >= 0 &&
           session.requestedAddress == session.address;
}

}  // namespace

bool Recognise(LinkEngine& engine, const Bytes& answer) {
    const LinkSession& session = engine.session();
    // An ACK is accepted without checking which request it answers; the step table decides what
    // follows.
    if (frame::IsAck(answer)) {
        engine.Advance();
        return true;
    }
    if (frame::IsIdentAnswer(answer)) {
        TakeIdentification(engine, answer);
        engine.Advance();
        return true;
    }
    // Every case below needs a data answer for the pending request.
    if (!AnswersRequest(session, answer)) return false;
    const int address = session.requestedAddress;
    // Tested before the planned-block case, so the test-data answer never reaches TakeBlock or the
    // image.
    if (address == kTestDataAddress && Reads(session, ReadStep::AwaitingData)) {
        TakeTestData(engine, answer);
        engine.Advance();
        return true;
    }
    // The first answer for the record block is not copied; it only moves the step table on to its
    // ACK.
    if (address == image::kRecordBlock && (Reads(session, ReadStep::AwaitingRecordBlock) ||
                                           Writes(session, WriteStep::AwaitingRecordBlock))) {
        engine.Advance();
        return true;
    }
    if (address == image::kRecordBlock && (Reads(session, ReadStep::AwaitingPasswordBlock) ||
                                           Writes(session, WriteStep::AwaitingPasswordBlock))) {
        // There is no Advance here: CheckPassword decides how the exchange goes on.
        CheckPassword(engine, answer);
        return true;
    }
    if (address == image::kPresetBlock && Writes(session, WriteStep::AwaitingPresetBlock)) {
        // During a write, the radio's own reset-allowed byte is put into the image, so the data
        // written back carries the radio's value.
        engine.context().image[image::kResetAllowed] = answer[kPresetAnswerByte];
        engine.Advance();
        return true;
    }
    if (AwaitsPlannedBlock(session)) {
        TakeBlock(engine, answer);
        engine.Advance();
        return true;
    }
    return false;
}

}  // namespace tvr7::core
