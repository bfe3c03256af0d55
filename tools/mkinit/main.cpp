// Builds a start-up data file from its readable source: a new document with the source's model,
// band and channels, written as a data file.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/Defaults.h"
#include "core/model/Document.h"
#include "core/model/Frequency.h"
#include "core/model/Tones.h"
#include "core/platform/StagedWrites.h"
#include "core/storage/DataFileLayout.h"
#include "core/storage/IniFile.h"
#include "core/storage/StartupSettings.h"

namespace tvr7::mkinit {

namespace {

using namespace tvr7::core;

constexpr std::size_t kBuffer = 512;

// Prints every message on stderr, answers Ok and never supplies a password, so nothing waits for a
// user.
class StderrPrompts : public Prompts {
public:
    Answer ask(const Message& message) override {
        std::cerr << "tvr7-mkinit: " << message.text << "\n";
        return Answer::Ok;
    }
    std::optional<std::string> askPassword() override { return std::nullopt; }
};

// Splits on commas and trims spaces only, not tabs; a field of only spaces becomes empty. For
// example, "145.50000 , None" gives "145.50000" and "None".
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ',')) {
        std::size_t first = field.find_first_not_of(' ');
        std::size_t last = field.find_last_not_of(' ');
        fields.push_back(first == std::string::npos ? "" : field.substr(first, last - first + 1));
    }
    return fields;
}

// Accepts exactly three digits, a dot and five digits, such as "145.50000". Signs, spaces and
// shorter forms fail.
bool IsDisplayFrequency(const std::string& text) {
    if (text.size() != 9 || text[3] != '.') return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != 3 && (text[i] < '0' || text[i] > '9')) return false;
    }
    return true;
}

std::string ToneCode(const std::string& text) {
    return text == "None" ? kNoTone : ToneCodeFromText(text, UiLanguage::English);
}

// The channel of one "n=rx, tx, decode, encode, power, spacing, scan" line.
std::optional<ChannelRecord> ParseChannel(int position, const std::string& line) {
    std::vector<std::string> f = SplitFields(line);
    if (f.size() != 7 || !IsDisplayFrequency(f[0])) return std::nullopt;
    // A transmit field of None makes the channel receive-only: it has no transmit frequency,
    // txNotEntered is set, and the encode tone field is ignored in favour of kNoTone.
    bool receiveOnly = f[1] == "None";
    if (!receiveOnly && !IsDisplayFrequency(f[1])) return std::nullopt;
    ChannelRecord c;
    c.channelNumber = static_cast<std::int16_t>(position);
    c.FreDataOK = 1;
    c.rxFrequency.assign(DisplayToStored(f[0]));
    c.txFrequency.assign(receiveOnly ? kNoFrequency : DisplayToStored(f[1]));
    c.txNotEntered = receiveOnly ? 1 : 0;
    c.decodeTone.assign(ToneCode(f[2]));
    c.encodeTone.assign(receiveOnly ? kNoTone : ToneCode(f[3]));
    // A tone text that leaves its field empty after assign rejects the whole line.
    if (c.decodeTone.fieldText().empty() || c.encodeTone.fieldText().empty()) return std::nullopt;
    c.txPower = static_cast<std::int16_t>(SettingInteger(f[4]));
    c.channelSpacing = static_cast<std::int16_t>(SettingInteger(f[5]));
    c.scanAdd = static_cast<std::int16_t>(SettingInteger(f[6]));
    return c;
}

int Build(const std::string& source, const std::string& output) {
    StderrPrompts prompts;
    LanguageState language;
    SystemClock clock;
    Document document(prompts, language, clock);
    // Defaults are set first, so anything the source leaves out keeps its default. A missing model
    // key falls back to the family's model code, and a missing band key falls back to "2".
    ResetToDefaults(document);
    document.modelCode =
        ReadProfileString(source, "Radio", "model", std::string(family::kModelCode), kBuffer);
    document.SetBand(
        BandLabel(SettingInteger(ReadProfileString(source, "Radio", "band", "2", kBuffer))));
    RadioData& record = document.WorkingRecord;
    // Channel keys are tried from 1 to kMaxChannels and missing ones are skipped, so the source
    // may leave gaps.
    for (int position = 1; position <= kMaxChannels; ++position) {
        std::string line =
            ReadProfileString(source, "Channels", std::to_string(position), "", kBuffer);
        if (line.empty()) continue;
        std::optional<ChannelRecord> channel = ParseChannel(position, line);
        // One bad line aborts the build with exit code 1 before anything is written.
        if (!channel) {
            std::cerr << "tvr7-mkinit: " << source << ": channel " << position << " is not valid\n";
            return 1;
        }
        // Channels are packed in key order, but each keeps its key as channelNumber: keys 1 and 5
        // fill slots 0 and 1 with numbers 1 and 5.
        record.channels[static_cast<std::size_t>(record.channelCount++)] = *channel;
    }
    // The output is encoded from the saved record, so the working record must be copied into it
    // first.
    CopyWorkingToSaved(document);
    if (!WriteFileReplacing(output, EncodeRadioData(document.SavedRecord))) {
        std::cerr << "tvr7-mkinit: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

}  // namespace tvr7::mkinit

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tvr7-mkinit SOURCE.ini OUTPUT.dat\n";
        return 1;
    }
    return tvr7::mkinit::Build(argv[1], argv[2]);
}
