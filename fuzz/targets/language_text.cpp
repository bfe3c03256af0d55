// Language files: every numbered text of either language comes out as UTF-8 without blanks at
// its ends, whatever bytes the file holds.
#include "FuzzSupport.h"
#include "core/storage/LanguageText.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

namespace {

// Checks only the shape of each sequence: the lead byte's class and that every following byte
// matches 10xxxxxx; it does not look at which code point the sequence encodes.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte sets the length: 0x41 gives 1, 0xC3 (top three bits 110) gives 2, 0xE4
        // (top four bits 1110) gives 3, 0xF0 (top five bits 11110) gives 4, and any continuation
        // byte 0x80..0xBF or a lead byte of 0xF8 and up gives 0.
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        // A sequence that runs past the end of the text, such as a lone 0xE4 as the last byte,
        // fails here.
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = AsText(data, size);
    // The first two input bytes, read big-endian, pick one more key: bytes 0x01 0x02 give 258, so
    // any key from 0 to 65535 can be reached. Shorter input uses 0.
    int derived = size > 1 ? data[0] * 256 + data[1] : 0;
    for (UiLanguage language : {UiLanguage::English, UiLanguage::Chinese}) {
        for (int key : {kTextVersionLabelOther, kTextVersionLabelOwn, kTextVersionQuestion,
                        kTextNoProgramListed, 15030, 8999, 30000, derived}) {
            std::string value = LanguageTextIn(text, language, key);
            FUZZ_CHECK(IsUtf8(value));
            // An empty value passes; a non-empty one must not start or end with a space.
            FUZZ_CHECK(value.empty() || (value.front() != ' ' && value.back() != ' '));
        }
    }
    return 0;
}
