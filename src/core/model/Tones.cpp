/*
 * Builds the tone picker's list and converts between its texts and four-digit hex tone codes.
 * ToneList builds each language's list once, and both converters index into it, so the table order
 * fixes every code: CTCSS index nn is code 01nn and list entry nn+1, and DCS index nn is 02nn or
 * 03nn at entry 51+nn or 167+nn. A number that names no entry becomes 0x8000 plus its tenths.
 */
#include "core/model/Tones.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/model/Numbers.h"
#include "core/text/ChannelCaptions.h"

namespace tvr7::core {

namespace {

// The position in this table is the nn of code 01nn, so the entries must keep this order.
constexpr std::array<const char*, kCtcssCount> kCtcss = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

constexpr std::array<const char*, kDcsCount> kDcs = {
    "017", "023", "025", "026", "031", "032", "036", "043", "047", "050", "051", "053", "054",
    "055", "065", "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132",
    "134", "135", "143", "145", "152", "155", "156", "162", "165", "172", "174", "205", "212",
    "217", "223", "225", "226", "243", "244", "245", "246", "251", "252", "254", "255", "261",
    "263", "265", "266", "271", "274", "305", "306", "311", "315", "325", "331", "332", "343",
    "345", "346", "351", "356", "364", "365", "371", "411", "412", "413", "423", "425", "431",
    "432", "445", "446", "452", "454", "455", "462", "464", "465", "466", "503", "506", "516",
    "523", "526", "532", "534", "546", "565", "606", "612", "624", "627", "631", "632", "645",
    "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754", "765"};

constexpr int kFirstDcsNormal = 1 + kCtcssCount;                // entry 51
constexpr int kFirstDcsInverted = kFirstDcsNormal + kDcsCount;  // entry 167

// Entry 0 is the language's none caption, then the CTCSS texts as written, then "D023N"-style
// normal and "D023I"-style inverted codes: 1 + 50 + 116 + 116 = kToneListSize entries.
std::vector<std::string> BuildToneList(UiLanguage language) {
    std::vector<std::string> list;
    list.reserve(kToneListSize);
    list.push_back(NoneCaption(language));
    for (const char* tone : kCtcss) list.emplace_back(tone);
    for (const char* code : kDcs) list.push_back(std::string("D") + code + "N");
    for (const char* code : kDcs) list.push_back(std::string("D") + code + "I");
    return list;
}

// Position of the text among entries [first, last], or nullopt.
std::optional<int> FindEntry(const std::vector<std::string>& list, std::string_view text, int first,
                             int last) {
    for (int entry = first; entry <= last; ++entry) {
        if (list[static_cast<std::size_t>(entry)] == text) return entry;
    }
    return std::nullopt;
}

std::string Hex4(unsigned value) {
    std::array<char, 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04X", value & 0xFFFFu);
    return buffer.data();
}

// Reads any number of hex digits of either case, four bits per digit; a non-hex character gives
// nullopt and empty digits give 0.
std::optional<unsigned> HexByte(std::string_view digits) {
    unsigned value = 0;
    for (char c : digits) {
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value |= static_cast<unsigned>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            value |= static_cast<unsigned>(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'f') {
            value |= static_cast<unsigned>(c - 'a' + 10);
        } else {
            return std::nullopt;
        }
    }
    return value;
}

std::string DcsCode(const std::vector<std::string>& list, std::string_view text, int first,
                    unsigned base) {
    // A text that is not a list entry counts as code number 0 ("D999N" gives D017N).
    std::optional<int> entry = FindEntry(list, text, first, first + kDcsCount - 1);
    // The code number is the distance from the table's first entry: "D023N" is entry 52, number 1,
    // and with base 0x0200 gives "0201".
    unsigned number = entry ? static_cast<unsigned>(*entry - first) : 0;
    return Hex4(base + number);
}

}  // namespace

// Static locals: each list is built on first use and then shared, so the returned reference stays
// valid.
const std::vector<std::string>& ToneList(UiLanguage language) {
    static const std::vector<std::string> english = BuildToneList(UiLanguage::English);
    static const std::vector<std::string> chinese = BuildToneList(UiLanguage::Chinese);
    return language == UiLanguage::Chinese ? chinese : english;
}

std::string ToneCodeFromText(std::string_view text, UiLanguage language) {
    const std::vector<std::string>& list = ToneList(language);
    if (text.empty()) return {};
    // The none caption is tested before the suffix checks, so a caption ending in "N" or "I" still
    // gives kNoTone.
    if (text == list[0]) return kNoTone;
    if (text.back() == 'N') return DcsCode(list, text, kFirstDcsNormal, 0x0200);
    if (text.back() == 'I') return DcsCode(list, text, kFirstDcsInverted, 0x0300);

    std::optional<double> value = ParseNumber(text);
    if (!value) return {};
    // The small bias keeps decimal texts such as "69.3" from truncating to 692.
    double tenths = std::trunc(*value * 10.0 + 1e-7);
    // Numbers below 50.0 Hz clamp to the first table tone and above 260.0 Hz to the last, "0131".
    if (tenths < 500) return Hex4(0x0100);
    if (tenths > 2600) return Hex4(0x0100 + kCtcssCount - 1);
    // Only an exact text match picks a table code: "88.5" is entry 9 and gives "0108", while
    // "88.50" misses and falls through.
    if (std::optional<int> entry = FindEntry(list, text, 1, kFirstDcsNormal + kDcsCount - 1)) {
        return Hex4(0x0100 + static_cast<unsigned>(*entry - 1));
    }
    // A number without a table text is stored as 0x8000 plus its tenths: "88.50" gives 885, code
    // "8375"; "100" gives 1000, code "83E8".
    return Hex4(0x8000 + static_cast<unsigned>(tenths));
}

std::string ToneTextFromCode(std::string_view code, UiLanguage language) {
    const std::vector<std::string>& list = ToneList(language);
    if (code == kNoTone) return list[0];
    if (code.size() != 4) return {};
    std::optional<unsigned> high = HexByte(code.substr(0, 2));
    std::optional<unsigned> low = HexByte(code.substr(2, 2));
    if (!high || !low) return {};

    // High bytes 80 and up carry the tenths in the remaining 15 bits: "8375" is 3 * 256 + 0x75 =
    // 885, shown as 88.5.
    if (*high >= 0x80) return FormatFixed(((*high - 0x80) * 256 + *low) / 10.0, 1, 1);
    // A number beyond its own table names no tone: shown empty, never as the next table's.
    bool dcs = *high == 0x02 || *high == 0x03;
    if (*low >= static_cast<unsigned>(dcs ? kDcsCount : kCtcssCount)) return {};
    // The list offset of each table: high byte 02 starts at entry 51, 03 at entry 167, otherwise
    // entry 1, so "0201" shows "D023N".
    unsigned first = *high == 0x02 ? kFirstDcsNormal : *high == 0x03 ? kFirstDcsInverted : 1;
    return list[first + *low];
}

}  // namespace tvr7::core
