// Frequencies typed into a channel: any text becomes a display form inside the band that stores
// and shows again unchanged; any stored field shows without harm.
#include "FuzzSupport.h"
#include "core/model/Band.h"
#include "core/model/Frequency.h"
#include "core/model/Numbers.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

namespace {

// Accepts only a nine-character text with '.' at index 3 and decimal digits everywhere else:
// "145.12500" passes, while "45.125000" fails because index 3 holds '1'.
bool IsDisplayForm(const std::string& text) {
    if (text.size() != 9 || text[3] != '.') return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != 3 && (text[i] < '0' || text[i] > '9')) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = AsText(data, size);
    FuzzDocument fuzz;
    Document& document = fuzz.document;
    // Each conversion below runs on a record holding no channels, so only the band and the
    // extension flag change between runs.
    document.WorkingRecord.channelCount = 0;
    for (int band = 0; band < kBandCount; ++band) {
        document.SetBand(BandLabel(band));
        // Both extension settings are tried for every band and for both receive and transmit, so
        // each limit the document reports gets exercised.
        for (std::int16_t extension : {0, 1}) {
            document.workingFlags.bandExtension = extension;
            for (FrequencyKind kind : {FrequencyKind::Receive, FrequencyKind::Transmit}) {
                std::string shown = EntryToDisplay(document, text, kind, true);
                FUZZ_CHECK(IsDisplayForm(shown));
                // shown has just passed the display-form check, so it is three digits, a point and
                // five digits, which ParseNumber reads as a number of megahertz.
                double mhz = *ParseNumber(shown);
                FUZZ_CHECK(mhz >= document.band.lower && mhz <= document.UpperLimit(kind));
                std::string stored = DisplayToStored(shown);
                FUZZ_CHECK(stored.size() == 8 && !IsNoFrequency(stored));
                FUZZ_CHECK(StoredToDisplay(document, stored) == shown);
            }
        }
        // The raw input is handed over as if it were a stored field, only to show that any text
        // displays without harm; the result is ignored.
        StoredToDisplay(document, text);
    }
    return 0;
}
