#pragma once

#include "core/model/Document.h"
#include "core/model/RadioData.h"
#include "core/platform/Clock.h"

namespace tvr7::core {

// New-document values of the sub-records.
OptionFeatures DefaultOptionFeatures();
KeySettings DefaultKeySettings();
ScanSettings DefaultScanSettings();
DtmfSettings DefaultDtmfSettings();
FleetSyncSettings DefaultFleetSyncSettings();
EmbeddedMessage DefaultEmbeddedMessage();
LocalMessageRecord DefaultLocalMessageRecord(const Clock& clock);

// Gives the working record, its flags and the local message record their new-document values,
// with no channels. The start-up data file fills the channels afterwards.
void ResetToDefaults(Document& document);

// Model code and band state into the working record, then working record and flags (and the
// test-data table when enabled) into their saved copies.
void CopyWorkingToSaved(Document& document);

// The saved record and flags (and the test-data table when enabled) into the working copies,
// then model code and band state from the record.
void CopySavedToWorking(Document& document);

}  // namespace tvr7::core
