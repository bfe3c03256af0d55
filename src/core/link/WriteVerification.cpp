/*
 * Verification after a write compares the two images only at the addresses SentByWrite accepts. A
 * differing byte is recorded by address and copied into a copy of the sent image. Only when
 * something differs are both images decoded into scratch documents and diffed into field changes.
 * Describe prefers those field changes and falls back to raw addresses.
 */
#include "core/link/WriteVerification.h"

#include "core/link/ImageCodec.h"
#include "core/link/ImageMap.h"
#include "core/model/Document.h"
#include "core/model/InfoFlags.h"

namespace tvr7::core {

// An address in [kFirstSectionEnd, kSecondSectionStart) never counts. In the identification range,
// only the kBand byte counts as sent.
bool SentByWrite(int address, int writeEnd) {
    const int identStart = static_cast<int>(image::kIdentification);
    const int identEnd = identStart + static_cast<int>(image::kIdentificationSize);
    if (address < 0 || address >= writeEnd || address >= image::kTransferEnd) return false;
    if (address >= image::kFirstSectionEnd && address < image::kSecondSectionStart) return false;
    if (address >= identStart && address < identEnd && address != image::kBand) return false;
    return true;
}

std::vector<std::string> WriteVerification::Describe() const {
    std::vector<std::string> lines;
    for (const FieldChange& change : fields) lines.push_back(DescribeChange(change));
    // Addresses are listed only when no field change was found, so a field difference hides every
    // address line.
    if (lines.empty()) {
        for (int address : addresses) lines.push_back("image address " + std::to_string(address));
    }
    return lines;
}

WriteVerification VerifyWrittenImage(const RadioImage& sent, const RadioImage& readBack,
                                     int writeEnd, const Document& like) {
    WriteVerification result;
    // Bytes the write did not send are taken from what was sent, so only the sent ones can
    // show up as differing fields.
    RadioImage comparable = sent;
    for (int address = 0; address < static_cast<int>(sent.size()); ++address) {
        const auto at = static_cast<std::size_t>(address);
        if (!SentByWrite(address, writeEnd) || sent[at] == readBack[at]) continue;
        result.addresses.push_back(address);
        comparable[at] = readBack[at];
    }
    // Nothing is decoded when no sent byte differs.
    if (result.confirmed()) return result;
    Document wrote(like.prompts(), like.languageState(), like.clock());
    Document holds(like.prompts(), like.languageState(), like.clock());
    InfoFlags scratchFlags;
    {
        MessageSuppression quietWrote(wrote);
        MessageSuppression quietHolds(holds);
        DecodeDocument(wrote, sent, scratchFlags);
        DecodeDocument(holds, comparable, scratchFlags);
    }
    result.fields = DiffDocuments(wrote, holds);
    return result;
}

}  // namespace tvr7::core
