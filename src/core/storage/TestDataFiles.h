#pragma once

#include <string>
#include <string_view>

#include "core/model/Document.h"
#include "core/model/RadioData.h"
#include "core/platform/StagedWrites.h"
#include "core/storage/DocumentFileNames.h"

namespace tvr7::core {

// The marker file that switches the factory test data on, and the text it must hold.
inline constexpr const char* kTestDataMarkerFile = "TestData.ini";
inline constexpr const char* kTestDataMarker = "TVR7-FACTORY-TEST-DATA";
inline constexpr std::size_t kTestDataFileSize = 32;

// True when the program folder holds the marker file with the marker text (its first 128
// bytes, trailing blanks removed, cut at the first NUL).
bool EvaluateTestDataMarker(const std::string& programFolder);
// The same test on the bytes the marker file starts with.
bool IsTestDataMarker(std::string_view firstBytes);

// Zeroes the working table, copies it to the saved one and sets the document's test-data flag
// from the marker file. Runs once at start-up, before the first new document.
void PrepareTestData(Document& document, const std::string& programFolder);

// Reads the data file's companion into the saved table when it exists; nothing otherwise.
void LoadCompanion(Document& document, const std::string& dataFileName);

// Stages the saved table as the data file's companion, to be replaced with the data file;
// false when that fails.
bool StageCompanion(const Document& document, const std::string& dataFileName,
                    StagedWrites& writes);

// Reads a ".ted" file into the table; false, and the table untouched, when the file is missing
// or unreadable. A short file reads as if padded with zeros.
bool ReadTestDataFile(const std::string& path, TestDataTable& table);
// The table a ".ted" file's bytes hold, read as ReadTestDataFile does.
TestDataTable TestDataFromBytes(const Bytes& bytes);

// The 32 bytes of a ".ted" file holding the table.
Bytes EncodeTestData(const TestDataTable& table);

// Writes the table as a 32-byte ".ted" file; false when it cannot be written.
bool WriteTestDataFile(const std::string& path, const TestDataTable& table);

}  // namespace tvr7::core
