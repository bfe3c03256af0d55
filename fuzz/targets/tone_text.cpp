// Tones typed or picked: any text gives no code or a four-digit code whose shown text gives the
// same code again; any code shows without harm.
#include "FuzzSupport.h"
#include "core/model/Tones.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

namespace {

bool IsToneCode(const std::string& code) {
    if (code.size() != 4) return false;
    for (char c : code) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = AsText(data, size);
    for (UiLanguage language : {UiLanguage::English, UiLanguage::Chinese}) {
        ToneTextFromCode(text, language);
        std::string code = ToneCodeFromText(text, language);
        if (code.empty()) continue;
        FUZZ_CHECK(IsToneCode(code));
        std::string shown = ToneTextFromCode(code, language);
        if (shown.empty()) continue;
        std::string again = ToneCodeFromText(shown, language);
        FUZZ_CHECK(IsToneCode(again));
        FUZZ_CHECK(ToneTextFromCode(again, language) == shown);
    }
    return 0;
}
