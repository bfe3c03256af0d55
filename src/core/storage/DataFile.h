#pragma once

#include <functional>
#include <string>

#include "core/model/Document.h"
#include "core/model/RadioData.h"
#include "core/platform/ProcessLauncher.h"
#include "core/platform/StagedWrites.h"
#include "core/storage/DocumentFileNames.h"
#include "core/storage/VersionTable.h"

namespace tvr7::core {

// Data files (2019 bytes, the packed RadioData) with their 6-byte flags files, and the start-up
// data files in the Init folder of the program folder.

// The data version of a model code: "V300" for "MX7KA", "V200" for "MX7KB", empty otherwise.
std::string DataVersionOfModel(const std::string& modelCode);

// The flags file's three flags; 0, 0, 0 when it is missing or not exactly 6 bytes long.
RadioFlags ReadFlagsFile(const std::string& dataFileName);
// The flags a flags file's bytes hold, read as ReadFlagsFile does.
RadioFlags FlagsFromBytes(const Bytes& bytes);

// Replaces the flags file with the three flags; false when it cannot be written.
bool WriteFlagsFile(const std::string& dataFileName, const RadioFlags& flags);

// Gives a record of data version "V200" the current form: scan and DTMF settings to their
// new-document values, no DTMF memory, and no signalling on any used channel.
void ConvertV200Data(RadioData& record);

// Reads the file into the document, with every check and message. On success the document is
// named after the file, the saved and working copies hold it, the never-saved flag is clear,
// and `showLoaded` (the main window opening its grid and rebuilding its title) has run while
// frequency messages were suppressed. False when the file was refused: the open document then
// stays as it was, under its old name and with its unsaved changes still counted, so that a
// later Save can never write it over the refused file.
bool OpenDataFile(Document& document, const std::string& fileName, const ProgramSite& site,
                  ProcessLauncher& launcher, const std::function<void()>& showLoaded = {});
// The same for a file's bytes already read; the name still names the document and its flags
// file and companion.
bool OpenDataFileBytes(Document& document, const Bytes& bytes, const std::string& fileName,
                       const ProgramSite& site, ProcessLauncher& launcher,
                       const std::function<void()>& showLoaded = {});

// Writes the document to document.fileName with its flags file (and the test-data companion
// when enabled), all replaced together or none. A name that is another data file's flags file
// or companion is refused. The previous files survive any failure; the document then keeps
// its saved copies, so it still counts as modified. Clears the never-saved flag on success;
// the caller rebuilds the title.
bool SaveDataFile(Document& document);

// The start-up data file for the document's model and band: Init/<model>_<band>.dat, or the
// fallback Init/MX7KA_2.dat.
std::string StartupDataFileName(const Document& document, const std::string& programFolder);

// Seeds the document from the start-up data file (after ResetToDefaults). Without a usable file
// the document keeps its reset values and no channels.
void LoadStartupDataFile(Document& document, const std::string& programFolder);

// A new document, as start-up and New build it: never-saved, named "new.dat", reset to its
// defaults, seeded from the start-up data file and unchanged. The caller resets the link state.
void NewDocument(Document& document, const std::string& programFolder);

}  // namespace tvr7::core
