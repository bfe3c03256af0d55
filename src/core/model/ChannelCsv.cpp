/*
 * Converts channels between the working record and CSV text laid out in CHIRP's generic columns,
 * carrying every frequency as an integer count of 10 Hz so no floating-point rounding enters. On
 * import, SplitCsv yields records, the first of which is the header indexed by HeaderColumns; each
 * later row gets a position from PositionOf and a channel from RowReader, and PlaceRows collects
 * the results as taken or skipped rows. ImportChannelsCsv writes the placed channels into the
 * working record only when the header was usable and at least one row was taken. On export,
 * TonesOf and ExportChannel rebuild CHIRP's tone columns from the stored tone codes, and the extra
 * columns follow. CsvBandOfFirstUsableRow repeats the import without a document against each
 * band's limits, and CsvReportText turns a report into text.
 */
#include "core/model/ChannelCsv.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>

#include "core/model/CsvText.h"
#include "core/model/Frequency.h"
#include "core/model/Numbers.h"
#include "core/model/RecordOperations.h"
#include "core/model/Tones.h"

namespace tvr7::core {

namespace {

// Tone codes are turned into text and back through the English tone list on both import and
// export, so the CSV tone texts do not depend on any other language setting.
constexpr UiLanguage kListLanguage = UiLanguage::English;
// 1 MHz holds 100000 steps of 10 Hz, so 435.125 MHz is 43512500.
constexpr long long kTenHertzPerMhz = 100000;

// ExportChannel builds its cells in exactly this order, so the two must change together; import
// finds columns by name, so a file's own column order does not matter there.
constexpr std::array<const char*, 20> kChirpColumns = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone", "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "Mode",       "TStep",     "Skip", "Comment",
    "URCALL",    "RPT1CALL", "RPT2CALL",     "RxDtcsCode", "CrossMode", "Power"};

// Our channel fields that CHIRP has no column for, with the values a row may give them.
struct ExtraColumn {
    const char* name;
    // A pointer to member lets ReadExtras and ExportChannel read and write every extra field
    // through one loop.
    std::int16_t ChannelRecord::*field;
    // The inclusive range a row's value must fall in on import; export writes whatever value is
    // stored.
    int lowest;
    int highest;
};

// Export appends these after the CHIRP columns in this order, as header names and as cells.
constexpr std::array<ExtraColumn, 14> kExtraColumns = {{
    {"busyLockout", &ChannelRecord::busyLockout, 0, 3},
    {"pttId", &ChannelRecord::pttId, 0, 3},
    {"optSignal", &ChannelRecord::optSignal, 0, 2},
    {"signalRelation", &ChannelRecord::signalRelation, 0, 1},
    {"callCode1", &ChannelRecord::callCode1, 0, 16},
    {"callCode2", &ChannelRecord::callCode2, 0, 16},
    {"talkAround", &ChannelRecord::talkAround, 0, 1},
    {"reverse", &ChannelRecord::reverse, 0, 1},
    {"spUnmute", &ChannelRecord::spUnmute, 0, 2},
    {"autodialMemory", &ChannelRecord::autodialMemory, -32768, 32767},
    {"txNotEntered", &ChannelRecord::txNotEntered, 0, 1},
    {"spare1", &ChannelRecord::spare1, -32768, 32767},
    {"spare2", &ChannelRecord::spare2, -32768, 32767},
    {"spare3", &ChannelRecord::spare3, -32768, 32767},
}};

// Only spaces and tabs are stripped; line ends never reach here because the splitter ends fields
// at them.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char keeps tolower defined for bytes above 127; header names are
    // matched without regard to case.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// ---- Values ----------------------------------------------------------------------------------

// A frequency in MHz as a count of 10 Hz steps, read digit by digit so that no rounding can
// creep in; nullopt for anything that is not a plain decimal on a 10 Hz step.
std::optional<long long> ParseTenHertz(std::string_view text) {
    // Example: "435.125" gives whole "435" and fraction "125", padded to five fraction digits,
    // 43512500; ".5" gives 50000, "435." gives 43500000, and "." or "" give nullopt.
    text = Trim(text);
    std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    // At most six whole digits keeps the value below 10^11, far inside long long; a sign or any
    // other character fails the digit check below.
    if (whole.size() > 6) return std::nullopt;
    auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(whole) || !digits(fraction)) return std::nullopt;
    long long value = 0;
    for (char c : whole) value = value * 10 + (c - '0');
    for (std::size_t i = 0; i < 5; ++i) {
        value = value * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    }
    // Digits past the fifth are finer than 10 Hz and are accepted only when zero, so "145.5000000"
    // passes and "145.500001" is refused.
    for (std::size_t i = 5; i < fraction.size(); ++i) {
        if (fraction[i] != '0') return std::nullopt;
    }
    return value;
}

// "435.125000": MHz with six decimals, as CHIRP writes them.
std::string MhzText(long long tenHertz) {
    // Whole MHz, then the five-digit 10 Hz remainder, then a literal 0 for the sixth decimal:
    // 14490000 gives "144.900000".
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%lld.%05lld0", tenHertz / kTenHertzPerMhz,
                  tenHertz % kTenHertzPerMhz);
    return buffer.data();
}

std::string StoredText(long long tenHertz) {
    std::array<char, 32> buffer{};
    // Zero padded to eight digits, the form StoredTenHertz reads back: 4350000 gives "04350000".
    std::snprintf(buffer.data(), buffer.size(), "%08lld", tenHertz);
    return buffer.data();
}

// The 10 Hz count of a stored frequency; nullopt for none or a text that is not 8 digits.
std::optional<long long> StoredTenHertz(const FixedText<8>& field) {
    std::string text = field.fieldText();
    // The no-frequency marker and any text that is not exactly eight digits both give nullopt;
    // ExportChannel tells the two apart by calling IsNoFrequency again.
    if (text.size() != 8 || IsNoFrequency(text)) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<int> ParseInteger(std::string_view text) {
    text = Trim(text);
    // A decimal point or exponent makes the text no integer, so "1.5" or "1e1" is refused rather
    // than truncated.
    if (text.find_first_of(".eE") != std::string_view::npos) return std::nullopt;
    std::optional<double> value = ParseNumber(text);
    // The ±1e9 bound keeps the double inside int before the cast.
    if (!value || *value < -1e9 || *value > 1e9) return std::nullopt;
    return static_cast<int>(*value);
}

// One side of a channel's signalling as CHIRP describes it.
struct ToneSide {
    // Polarity is 'N' for normal and 'R' for reversed, CHIRP's letters; ctcss keeps the text as
    // the file wrote it.
    enum class Kind { None, Ctcss, Dcs } kind = Kind::None;
    std::string ctcss;  // "88.5"
    std::string dcs;    // "023"
    char polarity = 'N';
};

// ---- Import ----------------------------------------------------------------------------------

struct Limits {
    // All three bounds are inclusive 10 Hz counts; label names the band in out-of-band messages.
    long long lower = 0;
    long long receiveUpper = 0;
    long long transmitUpper = 0;
    std::string label;
};

// Adding 0.5 before truncating rounds a positive MHz value to the nearest step, so a double just
// below 435.125 still gives 43512500.
long long TenHertzOf(double mhz) { return static_cast<long long>(mhz * kTenHertzPerMhz + 0.5); }

// The document's own upper limits apply, so import into an open document follows whatever band
// extension it has.
Limits LimitsOf(const Document& document) {
    return {TenHertzOf(document.band.lower),
            TenHertzOf(document.UpperLimit(FrequencyKind::Receive)),
            TenHertzOf(document.UpperLimit(FrequencyKind::Transmit)), document.band.label};
}

// A new document of the band has no band extension.
Limits LimitsOfBand(int bandIndex) {
    // For a UHF band only the receive upper limit is raised to kUhfExtendedUpper; the transmit
    // upper limit stays at the band's upper edge.
    BandState band;
    band.SetBand(BandLabel(bandIndex));
    double receiveUpper = band.isUhf() ? kUhfExtendedUpper : band.upper;
    return {TenHertzOf(band.lower), TenHertzOf(receiveUpper), TenHertzOf(band.upper), band.label};
}

// One row's refusal: the category for the report and the message shown after it.
struct RowProblem {
    CsvSkipReason reason;
    std::string detail;
};

// Maps header names, trimmed and lowered, to their column index.
class HeaderColumns {
public:
    explicit HeaderColumns(const std::vector<std::string>& names) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            // try_emplace keeps the first of duplicate names, so a repeated "Frequency" column
            // reads from its leftmost copy.
            index_.try_emplace(Lower(Trim(names[i])), i);
        }
    }
    bool Has(std::string_view name) const { return index_.count(Lower(name)) > 0; }
    // The cell of the column, or nullopt when the file has no such column.
    std::optional<std::string> Cell(const CsvRecord& record, std::string_view name) const {
        auto found = index_.find(Lower(name));
        if (found == index_.end()) return std::nullopt;
        // A row shorter than the header gives an empty cell, not nullopt, so a short row reads
        // like blanks while an absent column stays distinguishable.
        if (found->second >= record.fields.size()) return std::string();
        return std::string(Trim(record.fields[found->second]));
    }

private:
    std::map<std::string, std::size_t> index_;
};

// Turns one data row into a channel, or says why it cannot be one.
class RowReader {
public:
    // Holds references only; PlaceRows builds each reader as a temporary that ends before the
    // record, columns and limits do.
    RowReader(const HeaderColumns& columns, const CsvRecord& record, const Limits& limits)
        : columns_(columns), record_(record), limits_(limits) {}

    // The first failing step ends the read. The order matters: ReadExtras may overwrite
    // txNotEntered and reverse set earlier, and FinishReceiveOnly runs last so it sees the final
    // transmit frequency, tone and reverse flag.
    std::optional<RowProblem> Read(ChannelRecord& channel, std::string& note) {
        channel = NewChannelValues();
        if (record_.malformed) return Malformed("unbalanced quotes");
        if (auto problem = ReadMode(channel)) return problem;
        if (auto problem = ReadFrequencies(channel)) return problem;
        if (auto problem = ReadTones(channel)) return problem;
        if (auto problem = ReadFlags(channel, note)) return problem;
        if (auto problem = ReadExtras(channel)) return problem;
        FinishReceiveOnly(channel, note);
        return std::nullopt;
    }

private:
    // An absent column reads as an empty cell here; the steps that must tell the two apart call
    // columns_.Cell directly.
    std::string Cell(std::string_view name) const {
        return columns_.Cell(record_, name).value_or(std::string());
    }

    static RowProblem Malformed(std::string detail) {
        return {CsvSkipReason::Malformed, std::move(detail)};
    }

    // The values AddChannel gives a new channel.
    static ChannelRecord NewChannelValues() {
        // Every row starts from these values, so a column the file lacks leaves them: with no
        // Power column the channel keeps txPower 1.
        ChannelRecord c;
        c.FreDataOK = 1;
        c.txNotEntered = 1;
        c.decodeTone.assign(kNoTone);
        c.encodeTone.assign(kNoTone);
        c.txPower = 1;
        c.channelSpacing = 1;
        c.scanAdd = 1;
        return c;
    }

    std::optional<RowProblem> ReadMode(ChannelRecord& c) const {
        std::optional<std::string> mode = columns_.Cell(record_, "Mode");
        // Only an absent Mode column is accepted silently; a present but empty or short cell, or a
        // case such as "fm", is refused as a Mode problem.
        if (!mode) return std::nullopt;
        if (*mode == "FM") {
            c.channelSpacing = 1;
        } else if (*mode == "NFM") {
            c.channelSpacing = 0;
        } else {
            return RowProblem{CsvSkipReason::Mode, "mode \"" + *mode + "\" is not FM or NFM"};
        }
        return std::nullopt;
    }

    std::optional<RowProblem> OutOfBand(const char* what, long long value) const {
        return RowProblem{CsvSkipReason::OutOfBand, std::string(what) + " " + MhzText(value) +
                                                        " MHz is outside " + limits_.label};
    }

    // An absent or empty Frequency cell fails to parse and is reported as malformed.
    std::optional<RowProblem> ReadFrequencies(ChannelRecord& c) const {
        std::string text = Cell("Frequency");
        std::optional<long long> rx = ParseTenHertz(text);
        if (!rx)
            return Malformed("frequency \"" + text + "\" is not a number of MHz in 10 Hz steps");
        if (*rx < limits_.lower || *rx > limits_.receiveUpper) return OutOfBand("receive", *rx);

        std::string duplex = Cell("Duplex");
        std::optional<long long> tx = rx;
        // Duplex words are compared case-sensitively; an empty cell means simplex, transmitting on
        // the receive frequency.
        if (duplex == "off") {
            tx.reset();
        } else if (duplex == "+" || duplex == "-" || duplex == "split") {
            std::string offsetText = Cell("Offset");
            std::optional<long long> offset = ParseTenHertz(offsetText);
            if (!offset) return Malformed("offset \"" + offsetText + "\" is not a number of MHz");
            // For "split" the Offset cell holds the transmit frequency itself. Example: receive
            // 145.500 with "-" and offset 0.600 gives 14550000 - 60000 = 14490000.
            tx = duplex == "+" ? *rx + *offset : duplex == "-" ? *rx - *offset : *offset;
        } else if (!duplex.empty()) {
            return Malformed("duplex \"" + duplex + "\" is not +, -, split or off");
        }
        if (tx && (*tx < limits_.lower || *tx > limits_.transmitUpper)) {
            // A large "-" offset can make the transmit count negative; the message shows it
            // clamped to 0.
            return OutOfBand("transmit", std::max(*tx, 0LL));
        }

        c.rxFrequency.assign(StoredText(*rx));
        if (tx) {
            c.txFrequency.assign(StoredText(*tx));
            // A transmit frequency of its own counts as typed, as in the editors.
            c.txNotEntered = *tx == *rx ? 1 : 0;
        } else {
            // A receive-only channel stores the no-frequency marker and keeps the txNotEntered
            // value set before.
            c.txFrequency.assign(kNoFrequency);
        }
        return std::nullopt;
    }

    // ---- Tones ----

    std::optional<RowProblem> CtcssSide(const char* column, ToneSide& side) const {
        // Only that the cell parses as a number is checked here; CodeOf later checks the range and
        // the tone lists.
        std::string text = Cell(column);
        std::optional<double> hz = ParseNumber(text);
        if (!hz) return Malformed(std::string(column) + " \"" + text + "\" is not a tone");
        side.kind = ToneSide::Kind::Ctcss;
        side.ctcss = text;
        return std::nullopt;
    }

    std::optional<RowProblem> DcsSide(const char* column, int polarityIndex, ToneSide& side) const {
        std::string code = Cell(column);
        // One to three digits, padded below: "23" becomes "023".
        if (code.empty() || code.size() > 3 || !std::all_of(code.begin(), code.end(), [](char ch) {
                return ch >= '0' && ch <= '9';
            })) {
            return Malformed(std::string(column) + " \"" + code + "\" is not a DCS code");
        }
        std::string polarity = Cell("DtcsPolarity");
        // An empty polarity cell means normal on both sides.
        if (polarity.empty()) polarity = "NN";
        if (polarity.size() != 2 || (polarity[0] != 'N' && polarity[0] != 'R') ||
            (polarity[1] != 'N' && polarity[1] != 'R')) {
            return Malformed("DtcsPolarity \"" + polarity + "\" is not NN, NR, RN or RR");
        }
        side.kind = ToneSide::Kind::Dcs;
        side.dcs = std::string(3 - code.size(), '0') + code;
        // Index 0 takes the transmit letter and 1 the receive letter, so "NR" gives a normal
        // transmit and reversed receive code.
        side.polarity = polarity[static_cast<std::size_t>(polarityIndex)];
        return std::nullopt;
    }

    // The sides of a Cross row, e.g. "Tone->DTCS" (transmit, then receive).
    std::optional<RowProblem> CrossSides(ToneSide& tx, ToneSide& rx) const {
        // An empty side means no tone there: "->Tone" sets only the receive tone, "Tone->" only
        // the transmit one.
        std::string mode = Cell("CrossMode");
        std::size_t arrow = mode.find("->");
        // The match is case-sensitive, so "tone->dtcs" is refused.
        if (arrow == std::string::npos) return Malformed("CrossMode \"" + mode + "\" is not known");
        std::string txKind = mode.substr(0, arrow);
        std::string rxKind = mode.substr(arrow + 2);
        std::optional<RowProblem> problem;
        if (txKind == "Tone") {
            problem = CtcssSide("rToneFreq", tx);
        } else if (txKind == "DTCS") {
            problem = DcsSide("DtcsCode", 0, tx);
        } else if (!txKind.empty()) {
            return Malformed("CrossMode \"" + mode + "\" is not known");
        }
        // A bad transmit side is reported before the receive side is read.
        if (problem) return problem;
        if (rxKind == "Tone") {
            problem = CtcssSide("cToneFreq", rx);
        } else if (rxKind == "DTCS") {
            problem = DcsSide("RxDtcsCode", 1, rx);
        } else if (!rxKind.empty() || txKind.empty()) {
            return Malformed("CrossMode \"" + mode + "\" is not known");
        }
        return problem;
    }

    std::optional<RowProblem> ToneSides(ToneSide& tx, ToneSide& rx) const {
        std::string tone = Cell("Tone");
        // An empty Tone cell, or no Tone column, leaves both sides without a tone.
        if (tone.empty()) return std::nullopt;
        // CHIRP's "Tone" is a transmit tone only, read from rToneFreq.
        if (tone == "Tone") return CtcssSide("rToneFreq", tx);
        if (tone == "TSQL") {
            if (auto problem = CtcssSide("cToneFreq", tx)) return problem;
            // TSQL uses the cToneFreq tone on both sides.
            rx = tx;
            return std::nullopt;
        }
        if (tone == "DTCS") {
            if (auto problem = DcsSide("DtcsCode", 0, tx)) return problem;
            // DTCS uses one code on both sides, with each side's own polarity letter.
            return DcsSide("DtcsCode", 1, rx);
        }
        if (tone == "Cross") return CrossSides(tx, rx);
        return Malformed("tone mode \"" + tone + "\" is not known");
    }

    // The ToneCode of a side; nullopt when our lists have no such tone.
    static std::optional<std::string> CodeOf(const ToneSide& side) {
        switch (side.kind) {
            case ToneSide::Kind::None:
                return std::string(kNoTone);
            case ToneSide::Kind::Ctcss: {
                // A list tone, or a tone the program takes as typed: 50.0 to 260.0 Hz in 0.1 Hz.
                std::optional<double> hz = ParseNumber(side.ctcss);
                // Outside 50.0 to 260.0 Hz, or unparsable, the tone has no code.
                if (!hz || *hz < 50.0 || *hz > 260.0) return std::nullopt;
                std::string text = FormatFixed(*hz, 1, 1);
                // The value must survive formatting with FormatFixed and parsing back unchanged; a
                // value that does not is refused rather than rounded to a neighbouring tone.
                if (ParseNumber(text) != hz) return std::nullopt;
                return ToneCodeFromText(text, kListLanguage);
            }
            case ToneSide::Kind::Dcs: {
                // Builds the list text, e.g. code 023 reversed becomes "D023I", normal "D023N".
                std::string text = "D" + side.dcs + (side.polarity == 'R' ? "I" : "N");
                const std::vector<std::string>& list = ToneList(kListLanguage);
                // The list is checked first so that a DCS code outside the list is refused here
                // instead of being handed to ToneCodeFromText.
                if (std::find(list.begin(), list.end(), text) == list.end()) return std::nullopt;
                return ToneCodeFromText(text, kListLanguage);
            }
        }
        return std::nullopt;
    }

    static std::string Named(const ToneSide& side) {
        // Names a side for a refusal message, e.g. "DCS 023" or "88.5 Hz".
        return side.kind == ToneSide::Kind::Dcs ? "DCS " + side.dcs : side.ctcss + " Hz";
    }

    std::optional<RowProblem> ReadTones(ChannelRecord& c) const {
        ToneSide tx;
        ToneSide rx;
        if (auto problem = ToneSides(tx, rx)) return problem;
        std::optional<std::string> encode = CodeOf(tx);
        std::optional<std::string> decode = CodeOf(rx);
        // When both sides fail the transmit side is named; otherwise the one that failed.
        if (!encode || !decode) {
            return RowProblem{CsvSkipReason::ToneNotInLists,
                              "tone " + Named(encode ? rx : tx) + " is not in the tone lists"};
        }
        // Both codes are written only after both are known, so a refused row never holds half its
        // tones.
        c.encodeTone.assign(*encode);
        c.decodeTone.assign(*decode);
        return std::nullopt;
    }

    // ---- The rest ----

    std::optional<RowProblem> ReadFlags(ChannelRecord& c, std::string& note) const {
        std::string skip = Cell("Skip");
        // Compared case-sensitively: "s" is refused as malformed.
        if (skip.empty() || skip == "P") {
            c.scanAdd = 1;
            // Priority is a setting of the scan list here, not of a channel.
            if (skip == "P") note = "priority scan P taken as scan add";
        } else if (skip == "S") {
            c.scanAdd = 0;
        } else {
            return Malformed("skip \"" + skip + "\" is not empty, S or P");
        }
        std::string power = Cell("Power");
        // An empty Power cell keeps the default of 1.
        if (!power.empty()) c.txPower = IsLowPower(power) ? 0 : 1;
        return std::nullopt;
    }

    // Example: "low" or "LOW" is low, "1.5W" parses to 1.5 and is low, "5W" is high, and "High" or
    // anything unparsable is high.
    static bool IsLowPower(std::string_view power) {
        if (Lower(power) == "low") return true;
        if (!power.empty() && (power.back() == 'W' || power.back() == 'w')) {
            power.remove_suffix(1);
        }
        std::optional<double> watts = ParseNumber(power);
        return watts && *watts < 2.0;
    }

    std::optional<RowProblem> ReadExtras(ChannelRecord& c) const {
        for (const ExtraColumn& column : kExtraColumns) {
            std::optional<std::string> text = columns_.Cell(record_, column.name);
            // An absent column or empty cell leaves the channel's default value.
            if (!text || text->empty()) continue;
            std::optional<int> value = ParseInteger(*text);
            // Example: pttId "5" is refused with "pttId \"5\" is not 0..3".
            if (!value || *value < column.lowest || *value > column.highest) {
                return Malformed(std::string(column.name) + " \"" + *text + "\" is not " +
                                 std::to_string(column.lowest) + ".." +
                                 std::to_string(column.highest));
            }
            // The cast cannot overflow because every range in kExtraColumns lies inside int16_t.
            c.*column.field = static_cast<std::int16_t>(*value);
        }
        return std::nullopt;
    }

    // A receive-only channel keeps no transmit tone and no reverse.
    static void FinishReceiveOnly(ChannelRecord& c, std::string& note) {
        // Only a channel whose transmit frequency is the no-frequency marker is changed.
        if (!IsNoFrequency(c.txFrequency.fieldText())) return;
        // Forced to 1 even when an extra column set txNotEntered to 0.
        c.txNotEntered = 1;
        auto add = [&note](const char* text) {
            // Notes are joined with "; " after any note ReadFlags left, e.g. "priority scan P
            // taken as scan add; reverse dropped".
            note += std::string(note.empty() ? "" : "; ") + text;
        };
        if (c.encodeTone.fieldText() != kNoTone) add("receive only: transmit tone dropped");
        if (c.reverse != 0) add("reverse dropped");
        c.encodeTone.assign(kNoTone);
        c.reverse = 0;
    }

    const HeaderColumns& columns_;
    const CsvRecord& record_;
    const Limits& limits_;
};

// Channels are kept in file order, not position order; each one's position lives only in its
// channelNumber.
struct Placement {
    std::vector<ChannelRecord> channels;
    CsvImportReport report;
};

// The position a usable row takes, or why it cannot take one.
std::optional<RowProblem> PositionOf(const HeaderColumns& columns, const CsvRecord& record,
                                     const CsvImportOptions& options,
                                     const std::map<int, int>& lineOfPosition, int& position) {
    // Counts taken rows, so with three rows taken the next usable row becomes channel 4; PlaceRows
    // calls this after Read so refused rows use no number.
    if (options.renumber) {
        position = static_cast<int>(lineOfPosition.size()) + 1;
        if (position > kMaxChannels) {
            return RowProblem{CsvSkipReason::BeyondSixteen, "all 16 channels are already taken"};
        }
        return std::nullopt;
    }
    std::string text = columns.Cell(record, "Location").value_or(std::string());
    std::optional<int> location = ParseInteger(text);
    // The Location must be 1..kPositionsPerGroup; an empty or non-integer cell is refused the same
    // way.
    if (!location || *location < 1 || *location > kPositionsPerGroup) {
        return RowProblem{CsvSkipReason::Location, "location \"" + text + "\" is not 1..16"};
    }
    auto earlier = lineOfPosition.find(*location);
    // The earlier row keeps the location, and the message names the line that took it.
    if (earlier != lineOfPosition.end()) {
        return RowProblem{
            CsvSkipReason::Location,
            "location " + text + " was already taken by line " + std::to_string(earlier->second)};
    }
    position = *location;
    return std::nullopt;
}

Placement PlaceRows(std::string_view text, const Limits& limits, const CsvImportOptions& options) {
    Placement placement;
    CsvImportReport& report = placement.report;
    // SplitCsv drops blank lines, so the header is the first line that holds any text.
    std::vector<CsvRecord> records = SplitCsv(text);
    if (records.empty()) {
        report.error = "the file holds no CSV header";
        return placement;
    }
    HeaderColumns columns(records.front().fields);
    if (!columns.Has("Frequency")) {
        report.error = "the header on line " + std::to_string(records.front().line) +
                       " has no Frequency column";
        return placement;
    }
    // Without renumbering every row needs a Location; without one no row could be placed, so the
    // whole file is refused.
    if (!options.renumber && !columns.Has("Location")) {
        report.error = "the header has no Location column; renumber the rows instead";
        return placement;
    }

    std::map<int, int> lineOfPosition;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& record = records[i];
        ChannelRecord channel;
        std::string note;
        int position = 0;
        std::optional<RowProblem> problem;
        // Without renumbering the location is checked before the content, so a row with both a bad
        // location and a bad value is reported under Location.
        if (!options.renumber)
            problem = PositionOf(columns, record, options, lineOfPosition, position);
        if (!problem) problem = RowReader(columns, record, limits).Read(channel, note);
        if (!problem && options.renumber) {
            problem = PositionOf(columns, record, options, lineOfPosition, position);
        }
        if (problem) {
            report.skipped.push_back({record.line, problem->reason, std::move(problem->detail)});
            continue;
        }
        // The stored channel number is derived from the position through ChannelNumberOf.
        channel.channelNumber = static_cast<std::int16_t>(ChannelNumberOf(1, position));
        // Remembers which line took each position, both for duplicate messages and for counting
        // positions when renumbering.
        lineOfPosition[position] = record.line;
        placement.channels.push_back(channel);
        report.taken.push_back({record.line, position, std::move(note)});
    }
    return placement;
}

// ---- Export ----------------------------------------------------------------------------------

ToneSide SideOf(const FixedText<4>& code) {
    // An empty text from the lookup, like the no-tone code, leaves the side without a tone.
    ToneSide side;
    std::string text = ToneTextFromCode(code.fieldText(), kListLanguage);
    if (code.fieldText() == kNoTone || text.empty()) return side;
    // A five-character text starting with "D" is DCS, e.g. "D023I" gives code "023" with polarity
    // 'R'; any other text is a CTCSS frequency.
    if (text.front() == 'D' && text.size() == 5) {
        side.kind = ToneSide::Kind::Dcs;
        side.dcs = text.substr(1, 3);
        side.polarity = text.back() == 'I' ? 'R' : 'N';
    } else {
        side.kind = ToneSide::Kind::Ctcss;
        side.ctcss = text;
    }
    return side;
}

// The defaults are the filler values written in tone columns that do not apply to a channel.
struct ChirpTones {
    std::string tone;
    std::string rTone = "88.5";
    std::string cTone = "88.5";
    std::string dtcs = "023";
    std::string polarity = "NN";
    std::string rxDtcs = "023";
    std::string crossMode = "Tone->Tone";
};

ChirpTones TonesOf(const ChannelRecord& c) {
    using Kind = ToneSide::Kind;
    ToneSide tx = SideOf(c.encodeTone);
    ToneSide rx = SideOf(c.decodeTone);
    ChirpTones t;
    if (tx.kind == Kind::Ctcss) t.rTone = tx.ctcss;
    if (rx.kind == Kind::Ctcss) t.cTone = rx.ctcss;
    if (tx.kind == Kind::Dcs) t.dtcs = tx.dcs;
    if (rx.kind == Kind::Dcs) t.rxDtcs = rx.dcs;
    // Sides without DCS write 'N', so a CTCSS-only channel still gets "NN".
    t.polarity = {tx.kind == Kind::Dcs ? tx.polarity : 'N',
                  rx.kind == Kind::Dcs ? rx.polarity : 'N'};

    // With no tone on either side the Tone cell stays empty and only filler values are written.
    if (tx.kind == Kind::None && rx.kind == Kind::None) return t;
    if (tx.kind == Kind::Ctcss && rx.kind == Kind::None) {
        t.tone = "Tone";
    } else if (tx.kind == Kind::Ctcss && rx.kind == Kind::Ctcss && tx.ctcss == rx.ctcss) {
        t.tone = "TSQL";
        t.rTone = tx.ctcss;
    } else if (tx.kind == Kind::Dcs && rx.kind == Kind::Dcs && tx.dcs == rx.dcs) {
        t.tone = "DTCS";
    } else {
        // Every other combination is Cross: transmit 88.5 Hz with receive DCS 023 gives
        // "Tone->DTCS", a receive tone alone gives "->Tone", and two different CTCSS tones give
        // "Tone->Tone".
        auto name = [](Kind kind) {
            return kind == Kind::Ctcss ? "Tone" : kind == Kind::Dcs ? "DTCS" : "";
        };
        t.tone = "Cross";
        t.crossMode = std::string(name(tx.kind)) + "->" + name(rx.kind);
    }
    return t;
}

void ExportChannel(const ChannelRecord& c, std::string& out) {
    std::optional<long long> rx = StoredTenHertz(c.rxFrequency);
    std::optional<long long> tx = StoredTenHertz(c.txFrequency);
    std::string duplex;
    long long offset = 0;
    // A transmit text that is neither the marker nor eight digits is written as "split" with the
    // stored text in the Offset cell.
    if (!tx) {
        duplex = IsNoFrequency(c.txFrequency.fieldText()) ? "off" : "split";
    } else if (rx && *tx != *rx) {
        duplex = *tx > *rx ? "+" : "-";
        // The offset is always positive with the direction in duplex: receive 14550000 and
        // transmit 14490000 give "-" and "0.600000".
        offset = *tx > *rx ? *tx - *rx : *rx - *tx;
    }
    ChirpTones tones = TonesOf(c);
    std::vector<std::string> cells = {
        std::to_string(c.channelNumber),
        "",
        rx ? MhzText(*rx) : c.rxFrequency.fieldText(),
        duplex,
        duplex == "split" ? c.txFrequency.fieldText() : MhzText(offset),
        tones.tone,
        tones.rTone,
        tones.cTone,
        tones.dtcs,
        tones.polarity,
        c.channelSpacing == 0 ? "NFM" : "FM",
        "5.00",
        c.scanAdd == 0 ? "S" : "",
        "",
        "",
        "",
        "",
        tones.rxDtcs,
        tones.crossMode,
        c.txPower == 0 ? "Low" : "High",
    };
    // The extra fields follow in kExtraColumns order, matching the header ExportChannelsCsv
    // writes.
    for (const ExtraColumn& column : kExtraColumns)
        cells.push_back(std::to_string(c.*column.field));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += ',';
        // CsvField quotes only cells that hold a comma, quote or line end.
        out += CsvField(cells[i]);
    }
    out += "\r\n";
}

const char* ReasonText(CsvSkipReason reason) {
    switch (reason) {
        case CsvSkipReason::Malformed:
            return "malformed";
        case CsvSkipReason::Location:
            return "location";
        case CsvSkipReason::Mode:
            return "mode";
        case CsvSkipReason::OutOfBand:
            return "out of band";
        case CsvSkipReason::ToneNotInLists:
            return "tone not in our lists";
        case CsvSkipReason::BeyondSixteen:
            return "beyond sixteen";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

}  // namespace

std::string ExportChannelsCsv(const Document& document) {
    std::string out;
    // The header starts with the CHIRP names, each after a comma except the first.
    for (const char* name : kChirpColumns) out += std::string(out.empty() ? "" : ",") + name;
    for (const ExtraColumn& column : kExtraColumns) out += std::string(",") + column.name;
    out += "\r\n";
    const RadioData& record = document.WorkingRecord;
    // The clamp keeps a negative or too large stored count from reading past the channel array.
    int used = std::clamp<int>(record.channelCount, 0, kMaxChannels);
    for (int slot = 0; slot < used; ++slot) {
        ExportChannel(record.channels[static_cast<std::size_t>(slot)], out);
    }
    return out;
}

CsvImportReport ImportChannelsCsv(Document& document, std::string_view text,
                                  const CsvImportOptions& options) {
    // Every row is checked before anything changes, so an error or a file with no usable row
    // leaves the document as it was.
    Placement placement = PlaceRows(text, LimitsOf(document), options);
    if (!placement.report.error.empty() || placement.channels.empty()) return placement.report;

    RadioData& record = document.WorkingRecord;
    // Clearing every slot first means slots past the new count hold no channel from before.
    record.channels = {};
    // Channels fill slots in file order; each keeps its position in channelNumber.
    std::copy(placement.channels.begin(), placement.channels.end(), record.channels.begin());
    record.channelCount = static_cast<std::int16_t>(placement.channels.size());
    // Runs after the new channels and count are in place so the recheck sees them; the views
    // redisplay last so they show the result.
    RecheckPriorityChannels(document);
    if (document.views.grid) document.views.grid->RedisplayAll();
    if (document.views.detail) document.views.detail->RedisplayChannel();
    return placement.report;
}

std::optional<int> CsvBandOfFirstUsableRow(std::string_view text, const CsvImportOptions& options) {
    std::optional<int> best;
    int bestLine = 0;
    // Each band is tried as a fresh document, without changing any document.
    for (int band = 0; band < kBandCount; ++band) {
        Placement placement = PlaceRows(text, LimitsOfBand(band), options);
        if (placement.report.taken.empty()) continue;
        int line = placement.report.taken.front().line;
        if (!best || line < bestLine) {
            best = band;
            bestLine = line;
        }
    }
    return best;
}

std::string CsvReportText(const CsvImportReport& report) {
    // A text-wide error stands alone, with no row lines or totals.
    if (!report.error.empty()) return report.error + "\n";
    std::vector<std::pair<int, std::string>> lines;
    for (const CsvTakenRow& row : report.taken) {
        std::string text = "channel " + std::to_string(row.position);
        if (!row.note.empty()) text += " (" + row.note + ")";
        lines.emplace_back(row.line, text);
    }
    for (const CsvSkippedRow& row : report.skipped) {
        lines.emplace_back(row.line,
                           std::string("skipped, ") + ReasonText(row.reason) + ": " + row.detail);
    }
    // Taken and skipped rows are merged in file-line order; the stable sort keeps rows with equal
    // lines in the order they were added.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string out;
    for (const auto& [line, text] : lines)
        out += "line " + std::to_string(line) + ": " + text + "\n";
    out += std::to_string(report.taken.size()) + " rows taken, " +
           std::to_string(report.skipped.size()) + " skipped";
    // Matches ImportChannelsCsv, which leaves the document untouched when no row was taken.
    if (report.taken.empty()) out += "; the channels are unchanged";
    return out + "\n";
}

}  // namespace tvr7::core
