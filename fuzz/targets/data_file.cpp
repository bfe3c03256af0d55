// Data files as Open reads them: any bytes are either refused with the document untouched, or
// give a document every editor can read.
#include "FuzzSupport.h"
#include "core/link/ImageCodec.h"
#include "core/model/Frequency.h"
#include "core/model/RecordOperations.h"
#include "core/model/Tones.h"
#include "core/storage/DataFile.h"
#include "core/storage/DataFileLayout.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

namespace {

// What the grid shows of every used slot.
void ShowChannels(const Document& document) {
    const RadioData& record = document.WorkingRecord;
    for (int slot = 0; slot < record.channelCount; ++slot) {
        const ChannelRecord& c = record.channels[static_cast<std::size_t>(slot)];
        StoredToDisplay(document, c.rxFrequency.fieldText());
        StoredToDisplay(document, c.txFrequency.fieldText());
        ToneTextFromCode(c.decodeTone.fieldText(), document.language());
        ToneTextFromCode(c.encodeTone.fieldText(), document.language());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes = AsBytes(data, size);
    if (bytes.size() == kDataFileSize) {
        FUZZ_CHECK(EncodeRadioData(DecodeRadioData(bytes)) == bytes);
    }

    FuzzDocument fuzz;
    Document& document = fuzz.document;
    const Bytes before = EncodeRadioData(document.WorkingRecord);
    ProgramSite site{"/nonexistent/tvr7-fuzz/V300", "tvr7", {}};
    // Half of the inputs open with a table that knows both versions, so the question is skipped.
    if (size % 2 == 0) site.versions.pairs = {{"V300", "V300"}, {"V300", "V200"}};
    NoLauncher launcher;
    bool shown = false;
    bool opened = OpenDataFileBytes(document, bytes, site.programFolder + "/doc.dat", site,
                                    launcher, [&] { shown = true; });
    if (!opened) {
        FUZZ_CHECK(EncodeRadioData(document.WorkingRecord) == before);
        FUZZ_CHECK(document.fileName == kNewFileName);
        FUZZ_CHECK(fuzz.prompts.shown > 0);
        return 0;
    }
    FUZZ_CHECK(shown);
    FUZZ_CHECK(!document.neverSaved);
    FUZZ_CHECK(CountsInRange(document.WorkingRecord));
    FUZZ_CHECK(RecordsEqual(document));
    FUZZ_CHECK(document.modelCode == "MX7KA" || document.modelCode == "MX7KB");
    ShowChannels(document);

    // Saving gives bytes that open to the same record.
    Bytes saved = EncodeRadioData(document.SavedRecord);
    FUZZ_CHECK(EncodeRadioData(DecodeRadioData(saved)) == saved);
    RadioImage image;
    image.fill(0xFF);
    EncodeDocument(document, image);
    return 0;
}
