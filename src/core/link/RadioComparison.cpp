#include "core/link/RadioComparison.h"

#include "core/link/ImageCodec.h"
#include "core/link/LinkEngine.h"
#include "core/model/Document.h"
#include "core/model/InfoFlags.h"

namespace tvr7::core {

void AsTheRadioHoldsIt(Document& document) {
    RadioImage image{};
    ClearLowerImage(image);
    EncodeDocument(document, image);
    InfoFlags untouchedSettingFlags;
    MessageSuppression quiet(document);
    DecodeDocument(document, image, untouchedSettingFlags);
}

std::vector<FieldChange> CompareWithRadio(const Document& document, const Document& radio) {
    // Encoding brings the record's model code and band up to date, which could make the open
    // document count as modified: a copy is encoded instead.
    Document written(document.prompts(), document.languageState(), document.clock());
    written.WorkingRecord = document.WorkingRecord;
    written.workingFlags = document.workingFlags;
    written.modelCode = document.modelCode;
    written.band = document.band;
    written.firmwareVersion = document.firmwareVersion;
    AsTheRadioHoldsIt(written);
    written.WorkingRecord.options.resetAllowed = radio.WorkingRecord.options.resetAllowed;
    return DiffDocuments(written, radio);
}

}  // namespace tvr7::core
