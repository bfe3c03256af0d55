#pragma once

#include <vector>

#include "core/model/RecordDiff.h"

namespace tvr7::core {

class Document;

// What a radio read into `radio` holds otherwise than a write of `document` would have left
// there, the document's value first. The document is taken as the image of a write carries
// it; fields the image does not carry, and the radio's own reset-allowed byte that a write
// leaves alone, are no difference. `document` is not changed, not even its record's model code.
std::vector<FieldChange> CompareWithRadio(const Document& document, const Document& radio);

}  // namespace tvr7::core
