/*
 * Builds what the Function Setup window shows. Captions come through a table that maps each field
 * to its English caption key. List entries are either generated numbers or the caption table's
 * list named after the field. The selected entry is derived from the working record's option
 * values, and check states come from the options and the radio flags. FunctionSetupList joins the
 * two halves, so FunctionSetupItems must build the very entries that FunctionSetupEntry searches,
 * because several entries are found by matching a number's text. A field absent from these tables
 * gets an empty caption, an option value of -1 or an unchecked box.
 */
#include "core/view/FunctionSetupTexts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "core/model/Document.h"

namespace tvr7::core {

namespace {

// The time-out list counts in 15 s steps. With 40 steps it offers Off, then 15, 30, ... 600, so a
// stored value n stands for n × 15 seconds.
constexpr int kTimeOutStepSeconds = 15;
constexpr int kTimeOutSteps = 40;
// There are 28 tenths, from 3 to 30, so the list runs "0.3" to "3.0".
constexpr int kVoxDelaySteps = 28;
// This is the highest call response value the list shows as itself.
constexpr int kCallResponseLast = 5;

// Every list and check box by field, with the English caption that keys the caption table.
constexpr std::array<std::pair<std::string_view, const char*>, 27> kCaptionKeys{{
    {"timeOutTimer", "Time Out Timer(TOT)[s]"},
    {"totWarningTime", "TOT Warnig Time[s]"},
    {"squelchLevel", "Squelch Level"},
    {"micSensitivity", "Mic Sensitivity"},
    {"voicePrompt", "Voice Prompt"},
    {"micNoiseReduction", "Mic Noise Reduction"},
    {"batterySave", "Battery Save"},
    {"tailEliminationType", "Tail Elimination Type"},
    {"noSignallingTailElimination", "Eliminate Squelch Tail When No CTCSS/DCS Signaling"},
    {"callResponse", "Call Response"},
    {"pttIdType", "PTT ID Type"},
    {"pttIdTiming", "PTT ID"},
    {"voxLevel", "VOX Level"},
    {"voxDelay", "VOX Delay Time[s]"},
    {"beep", "Beep"},
    {"scramblerActivation", "Scrambler Activation"},
    {"scramblerBackup", "Scrambler Backup"},
    {"alertLocked", "Alert Locked"},
    {"functionLocked", "Function Locked"},
    {"resetAllowed", "Reset Allowed"},
    {"cloneMode", "Clone Mode"},
    {"compander", "Compander"},
    {"bandExtension", "Freqency Band Extension"},
    {"frequencyShow", "Frequency Show"},
    {"voxEnabled", "VOX Function"},
    {"voxCancelOperation", "Cancel Operation"},
    {"voxProceedTone", "VOX Proceed Tone"},
}};

// 0.3 s to 3.0 s in tenths.
std::vector<std::string> VoxDelayItems() {
    // Tenths 3 gives "0.3" and tenths 30 gives "3.0". The loop stops before 31, which yields 28
    // items.
    std::vector<std::string> items;
    for (int tenths = 3; tenths < 3 + kVoxDelaySteps; ++tenths) {
        items.push_back(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
    }
    return items;
}

// Any entry outside the list, negative ones included, becomes 0. On an empty list 0 is still
// returned, and SelectEntry then selects nothing because 0 is not below size 0.
int EntryOrFirst(const std::vector<std::string>& items, int entry) {
    return entry >= 0 && entry < static_cast<int>(items.size()) ? entry : 0;
}

// Finds a list field's stored value by name, rebuilding the table on each call. Check-box and
// unknown fields give -1, which the callers below treat as out of range.
std::int16_t OptionValue(const OptionFeatures& options, std::string_view field) {
    const std::array<std::pair<std::string_view, std::int16_t>, 14> values{{
        {"timeOutTimer", options.timeOutTimer},
        {"totWarningTime", options.totWarningTime},
        {"squelchLevel", options.squelchLevel},
        {"micSensitivity", options.micSensitivity},
        {"voicePrompt", options.voicePrompt},
        {"micNoiseReduction", options.micNoiseReduction},
        {"batterySave", options.batterySave},
        {"tailEliminationType", options.tailEliminationType},
        {"noSignallingTailElimination", options.noSignallingTailElimination},
        {"callResponse", options.callResponse},
        {"pttIdType", options.pttIdType},
        {"pttIdTiming", options.pttIdTiming},
        {"voxLevel", options.voxLevel},
        {"voxDelay", options.voxDelay},
    }};
    for (const auto& [name, value] : values) {
        if (name == field) return value;
    }
    return -1;
}

}  // namespace

std::string FunctionSetupCaption(const WindowCaptions& texts, std::string_view name,
                                 UiLanguage language) {
    // This is a linear search over the 27 keys. An unknown name returns an empty string, not a
    // caption lookup.
    for (const auto& [field, key] : kCaptionKeys) {
        if (field == name) return texts.control(key).in(language);
    }
    return {};
}

std::vector<std::string> FunctionSetupItems(const WindowCaptions& texts, std::string_view field,
                                            UiLanguage language) {
    // "Off" comes first, so the entry index equals the stored step count: entry 3 is "45".
    if (field == "timeOutTimer") {
        std::vector<std::string> items{texts.control("Off").in(language)};
        for (const std::string& seconds : NumberItems(
                 kTimeOutStepSeconds, kTimeOutSteps * kTimeOutStepSeconds, kTimeOutStepSeconds)) {
            items.push_back(seconds);
        }
        return items;
    }
    // These lists are generated as text: warning 5..10, squelch 0..9 and VOX level 1..9. Every
    // other field takes the caption list keyed by its own field name.
    if (field == "totWarningTime") return NumberItems(5, 10);
    if (field == "squelchLevel") return NumberItems(0, 9);
    if (field == "voxLevel") return NumberItems(1, 9);
    if (field == "voxDelay") return VoxDelayItems();
    std::vector<std::string> items;
    for (const Caption& entry : texts.list(field)) items.push_back(entry.in(language));
    return items;
}

int FunctionSetupEntry(const Document& document, std::string_view field,
                       const std::vector<std::string>& items) {
    // The value is -1 for fields the option table does not name.
    int value = OptionValue(document.WorkingRecord.options, field);
    // Numeric lists are matched by text, so the entry follows the list's content rather than an
    // offset. For example, squelch 4 becomes "4", which is entry 4.
    auto entryOfNumber = [&items](int number) {
        return EntryOfText(items, std::to_string(number));
    };
    if (field == "timeOutTimer") {
        // A value of 0 or below shows Off. Value 3 gives "45", which is entry 3. A value above 40
        // has no matching text, gives -1 and selects nothing.
        return value > 0 ? entryOfNumber(value * kTimeOutStepSeconds) : 0;
    }
    // A warning time outside 5..10 falls to entry 0, which is "5". A time of 7 gives entry 2.
    if (field == "totWarningTime") return std::max(entryOfNumber(value), 0);
    // A squelch level outside 0..9 gives -1 and shows no selection.
    if (field == "squelchLevel") return entryOfNumber(value);
    // VOX levels 1..9 are stored one above their entry. A value of 0 or one past the list shows
    // the first entry.
    if (field == "voxLevel") return EntryOrFirst(items, value - 1);
    // A call response beyond the list is taken as Off.
    if (field == "callResponse" && value > kCallResponseLast) return 0;
    // These lists use the value directly as the index. A value past the end gives -1, and a
    // negative value passes through unchanged, so SelectEntry shows no selection either way.
    if (field == "micSensitivity" || field == "voicePrompt" || field == "voxDelay" ||
        field == "callResponse") {
        return value < static_cast<int>(items.size()) ? value : -1;
    }
    // Every remaining list, including the caption-table lists, falls back to its first entry.
    return EntryOrFirst(items, value);
}

ShownList FunctionSetupList(const Document& document, const WindowCaptions& texts,
                            std::string_view field, UiLanguage language) {
    // The items are built first because FunctionSetupEntry searches these exact texts.
    std::vector<std::string> items = FunctionSetupItems(texts, field, language);
    int entry = FunctionSetupEntry(document, field, items);
    return SelectEntry(std::move(items), entry);
}

bool FunctionSetupCheck(const Document& document, std::string_view name) {
    // Three boxes read radio flags rather than options: the two locked boxes inverted, and band
    // extension as stored.
    const OptionFeatures& options = document.WorkingRecord.options;
    const RadioFlags& flags = document.workingFlags;
    // The window's "locked" boxes show the flags that enable those functions, inverted.
    if (name == "alertLocked") return flags.alertEnabled == 0;
    if (name == "functionLocked") return flags.functionEnabled == 0;
    if (name == "bandExtension") return flags.bandExtension != 0;
    // Any other named box is checked when its option is nonzero. An unknown name stays unchecked.
    const std::array<std::pair<std::string_view, std::int16_t>, 10> values{{
        {"beep", options.beep},
        {"scramblerActivation", options.scramblerActivation},
        {"scramblerBackup", options.scramblerBackup},
        {"resetAllowed", options.resetAllowed},
        {"cloneMode", options.cloneMode},
        {"compander", options.compander},
        {"frequencyShow", options.frequencyShow},
        {"voxEnabled", options.voxEnabled},
        {"voxCancelOperation", options.voxCancelOperation},
        {"voxProceedTone", options.voxProceedTone},
    }};
    for (const auto& [field, value] : values) {
        if (field == name) return value != 0;
    }
    return false;
}

}  // namespace tvr7::core
