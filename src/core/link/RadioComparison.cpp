#include "core/link/RadioComparison.h"

#include "core/link/ImageCodec.h"
#include "core/link/LinkEngine.h"
#include "core/model/Document.h"
#include "core/model/InfoFlags.h"

namespace tvr7::core {

namespace {

void CopyState(const Document& from, Document& to) {
    to.WorkingRecord = from.WorkingRecord;
    to.workingFlags = from.workingFlags;
    to.modelCode = from.modelCode;
    to.band = from.band;
    to.firmwareVersion = from.firmwareVersion;
}

}  // namespace

std::vector<FieldChange> CompareWithRadio(const Document& document, const Document& radio) {
    RadioImage image{};
    ClearLowerImage(image);
    {
        // Encoding brings the record's model code and band up to date, which could make the open
        // document count as modified: a copy is encoded instead.
        Document encoded(document.prompts(), document.languageState(), document.clock());
        CopyState(document, encoded);
        EncodeDocument(encoded, image);
    }
    // Decoded over what the radio gave, so that only what the image carries can differ.
    Document written(document.prompts(), document.languageState(), document.clock());
    CopyState(radio, written);
    InfoFlags untouchedSettingFlags;
    DecodeDocument(written, image, untouchedSettingFlags);
    written.WorkingRecord.options.resetAllowed = radio.WorkingRecord.options.resetAllowed;
    return DiffDocuments(written, radio);
}

}  // namespace tvr7::core
