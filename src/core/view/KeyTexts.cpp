/*
 * Builds the Key Setting window's lists. The full function names are read by code from the
 * "KeyFunction" caption list, and a fixed subset of codes is offered. A stored code is mapped to
 * an offered entry by matching its name. KeyList reads a key's stored code, shows the alert
 * function as none while the alert flag is clear, and selects the matching entry.
 */
#include "core/view/KeyTexts.h"

#include "core/model/AlertKeys.h"
#include "core/model/Document.h"

namespace tvr7::core {

namespace {

// Codes 8, 9, 10 and 14 are not offered, so a key holding one of them shows the first entry.
constexpr std::array<int, 12> kOfferedCodes{0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 15};

}  // namespace

std::vector<std::string> KeyFunctionNames(const WindowCaptions& texts, UiLanguage language) {
    std::vector<std::string> names;
    for (const Caption& function : texts.list("KeyFunction"))
        names.push_back(function.in(language));
    return names;
}

std::vector<std::string> OfferedKeyFunctions(const WindowCaptions& texts, UiLanguage language) {
    std::vector<std::string> names = KeyFunctionNames(texts, language);
    std::vector<std::string> offered;
    for (int code : kOfferedCodes) {
        // Codes beyond the caption list are skipped, so the offered list can be shorter than 12.
        if (code < static_cast<int>(names.size())) {
            offered.push_back(names[static_cast<std::size_t>(code)]);
        }
    }
    return offered;
}

int OfferedEntryOfCode(const std::vector<std::string>& names,
                       const std::vector<std::string>& offered, int code) {
    // A code outside the name list gives entry 0. Code 11, when the names reach that far, looks up
    // name 11 and finds it at offered entry 8.
    if (code < 0 || code >= static_cast<int>(names.size())) return 0;
    int entry = EntryOfText(offered, names[static_cast<std::size_t>(code)]);
    return entry >= 0 ? entry : 0;
}

// Any key above 2, and any negative key, selects pf2Long.
std::int16_t KeySettings::*KeyField(int key) {
    switch (key) {
        case 0:
            return &KeySettings::pf1;
        case 1:
            return &KeySettings::pf2;
        case 2:
            return &KeySettings::pf1Long;
        default:
            return &KeySettings::pf2Long;
    }
}

std::int16_t KeyCode(const KeySettings& keys, int key) { return keys.*KeyField(key); }

ShownList KeyList(const Document& document, const WindowCaptions& texts, int key,
                  UiLanguage language) {
    int code = KeyCode(document.WorkingRecord.keys, key);
    // This changes only what is shown. The stored code is left as it is.
    if (code == kKeyFunctionAlert && document.workingFlags.alertEnabled == 0) {
        code = kKeyFunctionNone;
    }
    std::vector<std::string> offered = OfferedKeyFunctions(texts, language);
    int entry = OfferedEntryOfCode(KeyFunctionNames(texts, language), offered, code);
    return SelectEntry(std::move(offered), entry);
}

}  // namespace tvr7::core
