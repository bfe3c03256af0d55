// Channel CSV files from spreadsheets and other programs: any text either leaves the channels
// alone or gives valid channels of the band, every row is accounted for, and the channels taken
// come back unchanged through an export and a second import.
#include <set>

#include "FuzzSupport.h"
#include "core/model/ChannelCsv.h"
#include "core/model/CsvText.h"
#include "core/model/Frequency.h"
#include "core/model/Tones.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

namespace {

// A stored frequency is exactly eight digits, for example "43500000".
bool IsStoredFrequency(const std::string& text) {
    if (text.size() != 8) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Rules every imported channel must keep: counts in range, each number used once, well-formed
// frequencies, and tones that have a display text.
void CheckChannels(const Document& document) {
    const RadioData& record = document.WorkingRecord;
    FUZZ_CHECK(record.channelCount >= 0 && record.channelCount <= kMaxChannels);
    std::set<int> numbers;
    for (int slot = 0; slot < record.channelCount; ++slot) {
        const ChannelRecord& c = record.channels[static_cast<std::size_t>(slot)];
        FUZZ_CHECK(c.FreDataOK == 1);
        FUZZ_CHECK(c.channelNumber >= 1 && c.channelNumber <= kMaxChannels);
        // insert reports false for a channel number already seen.
        FUZZ_CHECK(numbers.insert(c.channelNumber).second);
        FUZZ_CHECK(IsStoredFrequency(c.rxFrequency.fieldText()));
        std::string tx = c.txFrequency.fieldText();
        FUZZ_CHECK(tx == kNoFrequency || IsStoredFrequency(tx));
        // A receive-only channel carries no encode tone and no reverse.
        if (tx == kNoFrequency) FUZZ_CHECK(c.encodeTone.fieldText() == kNoTone && c.reverse == 0);
        FUZZ_CHECK(!ToneTextFromCode(c.decodeTone.fieldText(), UiLanguage::English).empty());
        FUZZ_CHECK(!ToneTextFromCode(c.encodeTone.fieldText(), UiLanguage::English).empty());
    }
}

void ImportOnce(std::string_view text, bool renumber) {
    // A fresh default document each time, so the two imports cannot affect each other.
    FuzzDocument fuzz;
    Document& document = fuzz.document;
    const RadioData before = document.WorkingRecord;
    CsvImportReport report = ImportChannelsCsv(document, text, {renumber});
    CsvReportText(report);
    // On an error or with nothing taken, the record must be exactly as it was before.
    if (!report.error.empty() || report.taken.empty()) {
        FUZZ_CHECK(document.WorkingRecord == before);
        return;
    }
    // The +1 is the header: a header and three rows with two taken and one skipped gives 2 + 1 + 1
    // = 4.
    FUZZ_CHECK(report.taken.size() + report.skipped.size() + 1 == SplitCsv(text).size());
    FUZZ_CHECK(static_cast<std::size_t>(document.WorkingRecord.channelCount) ==
               report.taken.size());
    CheckChannels(document);

    // Exporting and importing again into a new document must skip nothing and give the same
    // channels.
    FuzzDocument again;
    CsvImportReport second = ImportChannelsCsv(again.document, ExportChannelsCsv(document), {});
    FUZZ_CHECK(second.skipped.empty());
    FUZZ_CHECK(again.document.WorkingRecord.channels == document.WorkingRecord.channels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = AsText(data, size);
    // Once keeping the file's channel numbers and once renumbering them.
    ImportOnce(text, false);
    ImportOnce(text, true);
    std::optional<int> band = CsvBandOfFirstUsableRow(text, {true});
    FUZZ_CHECK(!band || (*band >= 0 && *band < kBandCount));
    return 0;
}
