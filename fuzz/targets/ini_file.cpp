// The INI layer under every settings and language file: writing a key makes it read back, leaves
// every other key as it was, adds no kind of line end the file does not use, and is idempotent.
#include <array>

#include "FuzzSupport.h"
#include "core/storage/IniFile.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

namespace {

constexpr std::array<const char*, 6> kSections = {"language", "Msg",     "Firm",
                                                  "Version",  "CHBatch", "new section"};
constexpr std::array<const char*, 7> kKeys = {"comPort", "IsFirstRun",       "9062", "Firm0",
                                              "StopBit", "FirmVersionCount", "k"};
constexpr const char* kMissing = "\x01missing";

struct LineEnds {
    bool crlf = false;
    bool cr = false;
    bool lf = false;

    bool any() const { return crlf || cr || lf; }
};

LineEnds LineEndsOf(std::string_view text) {
    LineEnds ends;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ends.crlf = true;
            ++i;
        } else if (text[i] == '\r') {
            ends.cr = true;
        } else if (text[i] == '\n') {
            ends.lf = true;
        }
    }
    return ends;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = AsText(data, size);
    std::size_t pick = size + (size > 0 ? data[0] * 7u + data[size - 1] : 0u);
    const char* section = kSections[pick % kSections.size()];
    const char* key = kKeys[(pick / kSections.size()) % kKeys.size()];
    std::string value = std::to_string(pick);

    std::string updated = WithProfileString(text, section, key, value);
    FUZZ_CHECK(ProfileStringIn(updated, section, key, kMissing, 512) == value);
    FUZZ_CHECK(WithProfileString(updated, section, key, value) == updated);
    // The other keys of its section, and the same key in the other sections.
    auto unchanged = [&](const char* s, const char* k) {
        return ProfileStringIn(updated, s, k, kMissing, 512) ==
               ProfileStringIn(text, s, k, kMissing, 512);
    };
    for (const char* k : kKeys) FUZZ_CHECK(k == key || unchanged(section, k));
    for (const char* s : kSections) FUZZ_CHECK(s == section || unchanged(s, key));

    LineEnds before = LineEndsOf(text);
    LineEnds after = LineEndsOf(updated);
    if (before.any()) {
        FUZZ_CHECK(!after.crlf || before.crlf);
        FUZZ_CHECK(!after.cr || before.cr);
        FUZZ_CHECK(!after.lf || before.lf);
    } else {
        FUZZ_CHECK(!after.cr && !after.lf);
    }
    return 0;
}
