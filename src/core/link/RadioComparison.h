#pragma once

#include <vector>

#include "core/model/RecordDiff.h"

namespace tvr7::core {

class Document;

// The document as a radio holds it after a write of it: encoded as the write sends it and
// decoded again, so fields a radio does not keep take the value a read would give them.
void AsTheRadioHoldsIt(Document& document);

// What a radio read into `radio` holds otherwise than a write of `document` would have left
// there, the document's value first. The radio's own reset-allowed byte, which a write leaves
// alone, is no difference. `document` itself is not changed, not even its record's model code.
std::vector<FieldChange> CompareWithRadio(const Document& document, const Document& radio);

}  // namespace tvr7::core
