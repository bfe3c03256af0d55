// A radio image as a read decodes it: any image gives a document the editors can use, and the
// document written back into an image decodes to itself.
#include <algorithm>

#include "FuzzSupport.h"
#include "core/link/ImageCodec.h"
#include "core/storage/DataFileLayout.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

namespace {

// The record as its readers see it: an embedded line ends at its first NUL, whatever follows.
Bytes Visible(RadioData record) {
    for (auto* line : {&record.embeddedMessage.line1, &record.embeddedMessage.line2}) {
        line->assignValueThenNul(line->fieldText());
    }
    return EncodeRadioData(record);
}

// Whether the stored field holds exactly the image's hertz, in units of 10 Hz over 8 digits.
bool FrequencyKept(const RadioImage& image, std::size_t at, const std::string& field) {
    std::uint32_t hertz = 0;
    for (std::size_t i = 0; i < 4; ++i) hertz = hertz << 8 | image[at + i];
    if (hertz == 0xFFFFFFFFU) return field == "FFFFFFFF";
    std::string digits = std::to_string(hertz / 10);
    // One that the field cannot hold is no frequency, never another one.
    if (digits.size() > 8) return field == "FFFFFFFF";
    return field == std::string(8 - digits.size(), '0') + digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RadioImage image;
    image.fill(0xFF);
    std::copy_n(data, std::min(size, image.size()), image.begin());
    int bandCode = size > image.size() ? data[image.size()] : image[422];

    FuzzDocument fuzz;
    Document& document = fuzz.document;
    InfoFlags infoFlags;
    DecodeDocument(document, image, infoFlags, bandCode);
    FUZZ_CHECK(CountsInRange(document.WorkingRecord));
    for (std::int16_t flag : infoFlags.flags) FUZZ_CHECK(flag == 0 || flag == 1);
    const RadioData& record = document.WorkingRecord;
    for (int slot = 0; slot < record.channelCount; ++slot) {
        const ChannelRecord& c = record.channels[static_cast<std::size_t>(slot)];
        FUZZ_CHECK(c.channelNumber >= 1 && c.channelNumber <= 16);
        FUZZ_CHECK(slot == 0 || c.channelNumber > record.channels[slot - 1].channelNumber);
        std::size_t block = 16 * static_cast<std::size_t>(c.channelNumber);
        bool kept = FrequencyKept(image, block, c.rxFrequency.fieldText()) &&
                    FrequencyKept(image, block + 4, c.txFrequency.fieldText());
        FUZZ_CHECK(kept);
    }

    Bytes first = Visible(document.WorkingRecord);
    RadioImage written;
    written.fill(0xFF);
    EncodeDocument(document, written);
    DecodeDocument(document, written, infoFlags, bandCode);
    Bytes second = Visible(document.WorkingRecord);
    if (second != first) {
        auto [a, b] = std::mismatch(first.begin(), first.end(), second.begin());
        std::fprintf(stderr, "data-file offset %td differs: %02X then %02X\n", a - first.begin(),
                     *a, *b);
    }
    FUZZ_CHECK(second == first);
    return 0;
}
