/*
 * Handles the factory test-data table. A marker file in the program folder switches the feature
 * on, and each data file has a companion holding the table as little-endian 16-bit entries, two
 * bytes each. The document keeps a working and a saved table; the companion is read into the saved
 * table and staged from it, so loading and saving never touch the working one.
 */
#include "core/storage/TestDataFiles.h"

#include <cstdint>
#include <fstream>

#include "core/platform/StagedWrites.h"
#include "core/storage/ProgramFolder.h"

namespace tvr7::core {

namespace {

constexpr std::size_t kMarkerBytes = 128;

}  // namespace

bool EvaluateTestDataMarker(const std::string& programFolder) {
    std::ifstream in(InProgramFolder(programFolder, kTestDataMarkerFile), std::ios::binary);
    if (!in) return false;
    // Reads at most 128 bytes. A shorter file sets eof, not bad, and the resize keeps only what
    // was actually read.
    std::string text(kMarkerBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(kMarkerBytes));
    if (in.bad()) return false;
    text.resize(static_cast<std::size_t>(in.gcount()));
    return IsTestDataMarker(text);
}

bool IsTestDataMarker(std::string_view firstBytes) {
    // Trailing spaces are removed before the cut at NUL. So "TVR7-FACTORY-TEST-DATA\0   " matches,
    // but "TVR7-FACTORY-TEST-DATA   \0" keeps its spaces and does not.
    std::string_view text = firstBytes.substr(0, kMarkerBytes);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    text = text.substr(0, text.find('\0'));
    return text == kTestDataMarker;
}

void PrepareTestData(Document& document, const std::string& programFolder) {
    document.workingTestData.fill(0);
    // Both tables start equal, so a fresh document begins with no change to its test data.
    document.savedTestData = document.workingTestData;
    document.testDataEnabled = EvaluateTestDataMarker(programFolder);
}

void LoadCompanion(Document& document, const std::string& dataFileName) {
    ReadTestDataFile(CompanionName(dataFileName), document.savedTestData);
}

bool StageCompanion(const Document& document, const std::string& dataFileName,
                    StagedWrites& writes) {
    return writes.stage(CompanionName(dataFileName), EncodeTestData(document.savedTestData));
}

bool ReadTestDataFile(const std::string& path, TestDataTable& table) {
    Bytes bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    table = TestDataFromBytes(bytes);
    return true;
}

TestDataTable TestDataFromBytes(const Bytes& file) {
    Bytes bytes = file;
    // Padding or cutting to 32 bytes keeps every index in range. A 10-byte file reads as if
    // followed by zeros, and bytes past 32 are ignored.
    bytes.resize(kTestDataFileSize, 0);
    TestDataTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Low byte first: 0x34, 0x12 gives 0x1234, and 0xFF, 0xFF gives -1 through the int16 cast.
        table[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    return table;
}

Bytes EncodeTestData(const TestDataTable& table) {
    Bytes bytes;
    for (std::int16_t entry : table) {
        // Shifting the unsigned copy keeps the shift defined for negative entries; -1 is written
        // as FF FF.
        auto bits = static_cast<std::uint16_t>(entry);
        bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    return bytes;
}

bool WriteTestDataFile(const std::string& path, const TestDataTable& table) {
    return WriteFileReplacing(path, EncodeTestData(table));
}

}  // namespace tvr7::core
