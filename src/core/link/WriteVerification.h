#pragma once

#include <string>
#include <vector>

#include "core/link/RadioImage.h"
#include "core/model/RecordDiff.h"

namespace tvr7::core {

class Document;

// What reading a radio back after a write found.
struct WriteVerification {
    // Image addresses the write sent whose bytes the radio gave back otherwise.
    std::vector<int> addresses;
    // The document fields those bytes carry, sent value first.
    std::vector<FieldChange> fields;

    bool confirmed() const { return addresses.empty(); }
    // One line per differing field; a differing byte no field explains is named by address.
    std::vector<std::string> Describe() const;
};

// Whether image address `address` is one the write sent from the document, for a write whose
// plan ended at `writeEnd` (928, or 432 for a V200 radio). The radio's own identification bytes
// and its record area are its own, and 496..511 never go out as part of the image.
bool SentByWrite(int address, int writeEnd);

// Compares the image a write sent with the image read back from the radio afterwards. `like`
// gives the prompts, language and clock for the two scratch documents that name the fields.
WriteVerification VerifyWrittenImage(const RadioImage& sent, const RadioImage& readBack,
                                     int writeEnd, const Document& like);

}  // namespace tvr7::core
