/*
 * Drives the two radio reads: the full read, which replaces the open document, and the record
 * read, which fills only the local message record. Each Start function opens an operation on the
 * LinkEngine, then either abandons it or sets the exchange going. Each Advance function is a step
 * table reached through LinkEngine::Advance; it moves session.readStep on before sending the next
 * frame. Each Complete function turns the filled image into document data after a successful
 * FinishSession. Before the planned data blocks, the full read reads the record block twice for
 * the password check, checks identification and may fetch the test-data block.
 */
#include "core/link/ReadOperation.h"

#include "core/link/IdentificationCheck.h"
#include "core/link/ImageCodec.h"
#include "core/link/ImageMap.h"
#include "core/link/LinkEngine.h"
#include "core/link/LinkTexts.h"
#include "core/model/LoadFixUps.h"
#include "core/model/RadioFamily.h"
#include "core/text/Messages.h"

namespace tvr7::core {

namespace {

void GoOnAfterCheck(LinkEngine& engine) {
    // A failed identification check ends the session as a failure, so no data block is asked for
    // and no completion runs.
    if (!CheckIdentification(engine)) {
        engine.FinishSession(false);
        return;
    }
    // The test-data block is asked for first. Its answer arrives in AwaitingData and moves the
    // table to AwaitingDataAck, and the ACK that follows then leads to NextReadBlock for the
    // planned blocks.
    if (engine.context().document.testDataEnabled) {
        engine.SendReadCommand(static_cast<int>(image::kTestDataBlock), image::kLinkBlockSize);
        return;
    }
    engine.NextReadBlock();
}

}  // namespace

void StartReadRadio(LinkEngine& engine) {
    LinkContext& context = engine.context();
    engine.Report(LinkEvent::ReadStarting);
    engine.BeginOperation(OperationType::ReadRadio);
    // A failed preparation abandons the operation before any question is asked.
    if (!engine.PrepareSession()) {
        engine.AbandonOperation();
        return;
    }
    // The port is closed while the question is shown.
    engine.ClosePort();
    if (!engine.Confirmed(Msg::ReadQuestion)) {
        engine.AbandonOperation();
        return;
    }
    // The image lives for the whole run, so its lower part is cleared here; otherwise values from
    // an earlier exchange would stay where this read writes nothing.
    ClearLowerImage(context.image);
    engine.ShowProgressAndStart(linktext::kReadProgress);
}

// Unlike the full read, this read asks no question and shows no progress; it goes straight to the
// exchange.
void StartReadRadioRecord(LinkEngine& engine) {
    engine.BeginOperation(OperationType::ReadRadioRecord);
    if (!engine.PrepareSession()) {
        engine.AbandonOperation();
        return;
    }
    ClearLowerImage(engine.context().image);
    engine.StartExchange();
}

void AdvanceReadRadio(LinkEngine& engine) {
    LinkSession& session = engine.session();
    switch (session.readStep) {
        case ReadStep::AwaitingProgramAck:
            session.readStep = ReadStep::AwaitingIdentification;
            engine.SendIdentRequest();
            break;
        case ReadStep::AwaitingIdentification:
            session.readStep = ReadStep::AwaitingIdentificationAck;
            engine.SendAck();
            break;
        case ReadStep::AwaitingIdentificationAck:
            session.readStep = ReadStep::AwaitingRecordBlock;
            engine.SendReadCommand(image::kRecordBlock, image::kLinkBlockSize);
            break;
        case ReadStep::AwaitingRecordBlock:
            session.readStep = ReadStep::AwaitingRecordAck;
            engine.SendAck();
            break;
        // The record block is asked for a second time. The first answer was only acknowledged;
        // Recognise hands this second one to CheckPassword.
        case ReadStep::AwaitingRecordAck:
            session.readStep = ReadStep::AwaitingPasswordBlock;
            engine.SendReadCommand(image::kRecordBlock, image::kLinkBlockSize);
            break;
        // Reached only if Advance runs in this step, which Recognise leaves to CheckPassword.
        case ReadStep::AwaitingPasswordBlock:
            session.readStep = ReadStep::AwaitingCheckAck;
            engine.SendAck();
            break;
        case ReadStep::AwaitingCheckAck:
            session.readStep = ReadStep::AwaitingData;
            GoOnAfterCheck(engine);
            break;
        case ReadStep::AwaitingData:
            session.readStep = ReadStep::AwaitingDataAck;
            engine.SendAck();
            break;
        // AwaitingData and AwaitingDataAck alternate, one block per pass. The table ends the
        // session only when it finds Finishing, which nothing in this file sets.
        case ReadStep::AwaitingDataAck:
            session.readStep = ReadStep::AwaitingData;
            engine.NextReadBlock();
            break;
        case ReadStep::Finishing:
            engine.FinishSession(true);
            break;
        // Any step this table does not list ends the session as a failure.
        default:
            engine.FinishSession(false);
            break;
    }
}

void AdvanceReadRadioRecord(LinkEngine& engine) {
    LinkSession& session = engine.session();
    switch (session.readStep) {
        case ReadStep::AwaitingProgramAck:
            session.readStep = ReadStep::AwaitingIdentification;
            // The identification answer moves this table on, but TakeIdentification stores nothing
            // for a record read.
            engine.SendIdentRequest();
            break;
        case ReadStep::AwaitingIdentification:
            // This read skips the record and password blocks; after the identification it
            // acknowledges and goes straight on to data.
            session.readStep = ReadStep::AwaitingCheckAck;
            engine.SendAck();
            break;
        case ReadStep::AwaitingCheckAck:
        // Sharing this path means the first data block is asked for exactly as each later one.
        case ReadStep::AwaitingDataAck:
            session.readStep = ReadStep::AwaitingData;
            engine.NextReadBlock();
            break;
        case ReadStep::AwaitingData:
            session.readStep = ReadStep::AwaitingDataAck;
            engine.SendAck();
            break;
        case ReadStep::Finishing:
            engine.FinishSession(true);
            break;
        default:
            engine.FinishSession(false);
            break;
    }
}

void CompleteReadRadio(LinkEngine& engine) {
    LinkContext& context = engine.context();
    Document& document = context.document;
    MessageSuppression quiet(document);
    engine.Report(LinkEvent::DocumentReplacing);
    // Decoded with the band code from the identification answer, because TakeIdentification keeps
    // byte 6 out of the image.
    DecodeDocument(document, context.image, context.infoFlags, engine.ident().bandCode);
    // The test data reaches the document only here, once the read has succeeded.
    if (engine.receivedTestData()) document.workingTestData = *engine.receivedTestData();
    // Only a V200 radio's record goes through the conversion, after decoding and before the
    // fix-ups.
    if (engine.ident().firmwareVersion == family::kV200) {
        context.versions.ConvertV200Data(document.WorkingRecord);
    }
    FixUpLoadedRecord(document.WorkingRecord, document.workingFlags);
    // Named before the event, so the title never shows the file the radio replaced.
    document.fileName = kNewFileName;
    document.neverSaved = true;
    engine.Report(LinkEvent::DocumentReplaced);
}

void CompleteReadRadioRecord(LinkEngine& engine) {
    LinkContext& context = engine.context();
    // Only the local message record is replaced; the rest of the document is not touched.
    DecodeRecord(context.image, context.document.localMessage, context.infoFlags);
    engine.Report(LinkEvent::RecordRead);
}

}  // namespace tvr7::core
