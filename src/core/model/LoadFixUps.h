#pragma once

#include "core/model/RadioData.h"

namespace tvr7::core {

// Settles, once, what a loaded document holds that the windows cannot show as it is: a value
// without a list entry becomes the entry the window falls back to, a flag becomes 0 or 1, the
// alert keys follow the alert lock. Runs where a document is loaded (a data file, the start-up
// data file, a read from the radio), so that showing a document never changes it. Values the
// windows show as nothing (no entry and no fallback) are kept.
void FixUpLoadedRecord(RadioData& record, RadioFlags& flags);

}  // namespace tvr7::core
