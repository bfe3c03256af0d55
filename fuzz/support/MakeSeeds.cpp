// Seeds for the fuzz targets, made from files the project ships: the start-up data files
// tvr7-mkinit built, the language files, mysetup.ini and Version.ini, and what the core
// makes of them (images, flags, tone and frequency texts).
//   tvr7-fuzz-seeds REPOSITORY SEEDS   (SEEDS holds Init/*.dat and chinese.ini already)

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

#include "FuzzSupport.h"
#include "core/link/ImageCodec.h"
#include "core/model/ChannelCsv.h"
#include "core/model/Frequency.h"
#include "core/model/Tones.h"
#include "core/storage/BatchFunctionSet.h"
#include "core/storage/DataFileLayout.h"
#include "core/storage/InfoFlagsFile.h"
#include "core/storage/TestDataFiles.h"

namespace fs = std::filesystem;
using namespace tvr7::core;
using namespace tvr7::fuzz;

namespace {

// Output root, set from the second argument in main; every Seed call writes below it, so it must
// be assigned before the first seed is written.
fs::path seeds;

// Reads the whole file as raw bytes with no line-end translation; a file that cannot be opened
// gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes one seed file at seeds/target/name, creating the target folder if needed; the truncating
// open means a later seed of the same name replaces an earlier one.
void Seed(const std::string& target, const std::string& name, std::string_view bytes) {
    fs::create_directories(seeds / target);
    std::ofstream out(seeds / target / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The same bytes viewed as characters, so byte seeds and text seeds end up on disk identically.
void Seed(const std::string& target, const std::string& name, const Bytes& bytes) {
    Seed(target, name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Scans left to right and replaces non-overlapping matches, copying anything else one character at
// a time: Replaced("a\r\r\nb", "\r\n", "\n") copies 'a', copies the first '\r' because "\r\r" does
// not match, then turns "\r\n" into "\n", giving "a\r\nb".
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, from.size(), from) == 0) {
            result += to;
            i += from.size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

// An INI text in its own line ends and the two others.
void SeedIni(const std::string& target, const std::string& name, const std::string& text) {
    // Everything is brought to LF first, with CRLF before lone CR; the other order would turn each
    // "\r\n" into "\n\n".
    std::string lf = Replaced(Replaced(text, "\r\n", "\n"), "\r", "\n");
    // The text as read is kept too, so any mix of line ends in the shipped file is also a seed.
    Seed(target, name, text);
    Seed(target, name + ".lf", lf);
    Seed(target, name + ".cr", Replaced(lf, "\n", "\r"));
    Seed(target, name + ".crlf", Replaced(lf, "\n", "\r\n"));
}

// One data file gives seeds for the file reader, the image and document encoders, CSV import and
// the frequency parsers.
void SeedDataFile(const std::string& name, const Bytes& bytes) {
    Seed("data_file", name, bytes);
    RadioData record = DecodeRadioData(bytes);
    // A second copy whose model code is swapped and then re-encoded.
    record.modelCode.assign("MX7KB");
    Seed("data_file", name + ".v200", EncodeRadioData(record));

    FuzzDocument fuzz;
    Document& document = fuzz.document;
    // Decoding into the saved record and copying it to the working one leaves the document as if
    // the file had been opened.
    document.SavedRecord = DecodeRadioData(bytes);
    CopySavedToWorking(document);
    RadioImage image;
    // The image starts as all 0xFF so that bytes the encoder does not write have a fixed value in
    // the seed.
    image.fill(0xFF);
    EncodeDocument(document, image);
    Bytes withBand(image.begin(), image.end());
    // The image_document input is the image followed by one byte for the band index.
    withBand.push_back(static_cast<std::uint8_t>(document.WorkingRecord.bandIndex));
    Seed("image_document", name, withBand);
    Seed("image_record", name, Bytes(image.begin(), image.end()));
    Seed("csv_import", name + ".csv", ExportChannelsCsv(document));

    // One frequency seed per used slot, in the text the grid would show rather than the stored
    // digits.
    for (int slot = 0; slot < document.WorkingRecord.channelCount; ++slot) {
        const ChannelRecord& c = document.WorkingRecord.channels[static_cast<std::size_t>(slot)];
        std::string shown = StoredToDisplay(document, c.rxFrequency.fieldText());
        Seed("frequency_text", name + "." + std::to_string(slot), shown);
        Seed("numbers", name + "." + std::to_string(slot), shown);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tvr7-fuzz-seeds REPOSITORY SEEDS\n";
        return 1;
    }
    fs::path repository = argv[1];
    seeds = argv[2];

    // Init must already exist under SEEDS; directory_iterator throws if it does not.
    for (const fs::directory_entry& entry : fs::directory_iterator(seeds / "Init")) {
        std::string text = ReadFile(entry.path());
        SeedDataFile(entry.path().filename().string(), Bytes(text.begin(), text.end()));
    }

    std::string english = ReadFile(repository / "data/language/english.ini");
    std::string chinese = ReadFile(seeds / "chinese.ini");
    std::string setup = ReadFile(repository / "data/language/mysetup.ini");
    std::string versions = ReadFile(repository / "data/Version.ini");
    SeedIni("language_text", "english.ini", english);
    SeedIni("language_text", "chinese.ini", chinese);
    SeedIni("startup_settings", "mysetup.ini", setup);
    SeedIni("version_table", "Version.ini", versions);
    // A hand-made table with two firmware pairs, in CRLF form like the shipped file.
    SeedIni("version_table", "Version2.ini",
            "[Version]\r\nFirmVersionCount=2\r\n[Firm]\r\nFirm0=V300V300\r\nFirm1=V300V200\r\n");
    for (const auto& [name, text] :
         {std::pair{"english.ini", english}, {"mysetup.ini", setup}, {"Version.ini", versions}}) {
        SeedIni("ini_file", name, text);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(repository / "data/init")) {
        SeedIni("ini_file", entry.path().filename().string(), ReadFile(entry.path()));
    }

    Seed("flags_file", "off.NVD", EncodeRadioFlags(RadioFlags{}));
    Seed("flags_file", "on.NVD", EncodeRadioFlags(RadioFlags{1, 1, 1}));
    Seed("info_flags", "Setting.ini", Bytes(kInfoFlagsRecordSize, 0));
    // A 16-byte record with the first and fifth bytes set.
    Seed("info_flags", "Setting.set.ini", Bytes{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    BatchFunctionSet batch = DefaultBatchFunctionSet();
    Seed("batch_fun", "BatchFun.ini", Bytes(batch.begin(), batch.end()));
    // Four lines of numbers; "partial" has only two, one negative and one that is not decimal.
    Seed("window_placement", "defaults", "100\n100\n14500\n10500");
    Seed("window_placement", "partial", "-200\n0x10");

    TestDataTable table{};
    // Entries are i * 37, with two set by hand; 32767 is the largest int16_t.
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::int16_t>(i * 37);
    table[3] = 300;
    table[8] = 32767;
    Bytes ted;
    // Each entry is written low byte first: 300 is 0x012C, giving 0x2C then 0x01.
    for (std::int16_t entry : table) {
        auto bits = static_cast<std::uint16_t>(entry);
        ted.push_back(static_cast<std::uint8_t>(bits & 0xFF));
        ted.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    Seed("test_data_file", "radio.ted", ted);
    // The marker followed by three spaces.
    Seed("test_data_file", "TestData.ini", std::string(kTestDataMarker) + "   ");

    // Every entry of the tone list, in both languages, and a few custom tones.
    std::set<std::string> tones;
    // The set drops tones that appear in both languages and orders the rest, so the seed names 0,
    // 1, … follow that sorted order.
    for (UiLanguage language : {UiLanguage::English, UiLanguage::Chinese}) {
        for (const std::string& text : ToneList(language)) tones.insert(text);
    }
    for (const char* text : {"69.0", "67", "40", "300", "D999N", "82B2"}) tones.insert(text);
    int n = 0;
    for (const std::string& text : tones) Seed("tone_text", std::to_string(n++), text);

    // A plan as another programming tool writes it: its own column order, quoted names, every
    // tone mode, rows of other bands and modes.
    Seed("csv_import", "chirp.csv",
         std::string_view(
             "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
             "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment\r\n"
             "0,\"Base, \"\"N\"\"\",446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,"
             "6.25,,5.0W,\r\n"
             "1,RPT,442.100000,+,5.000000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,NFM,5.00,S,Low,\r\n"
             "2,DCS,444.200000,-,5.000000,DTCS,88.5,88.5,023,NR,023,Tone->Tone,FM,5.00,,1.0W,\r\n"
             "3,RX,462.562500,off,0.000000,Tone,67.0,88.5,023,NN,023,Tone->Tone,NFM,5.00,,,\r\n"
             "4,X,467.562500,split,462.562500,Cross,67.0,71.9,125,RN,754,DTCS->DTCS,FM,5.00,,,\r\n"
             "5,VHF,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,\r\n"
             "6,AIR,121.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,,\r\n"));

    n = 0;
    // Hand-typed texts: short, non-numeric, space-padded, in exponent form, signed and with extra
    // decimals.
    for (const char* text : {"135", "abc", " 515.00000 ", "1e2", "-0", "480.000004"}) {
        std::string name = "typed." + std::to_string(n++);
        Seed("frequency_text", name, std::string_view(text));
        Seed("numbers", name, std::string_view(text));
    }

    // Link runs: the radio's set-up bytes (flags, band, memory patches), then one control byte
    // per answer: 0 lets it arrive whole, 4 drops it, 5 cuts it, 6 replaces it, 7 extends it.
    const std::pair<const char*, Bytes> runs[] = {
        {"clean", Bytes(200, 0)},
        {"v200",
         [] {
             // Flags byte bit 1 makes the simulated radio report firmware V200.
             Bytes b(200, 0);
             b[0] = 1;
             return b;
         }()},
        {"password",
         [] {
             Bytes b(200, 0);
             // Bit 16 gives the radio the password "1234" and bit 32 has the prompts answer with
             // that same password.
             b[0] = 16 | 32;
             return b;
         }()},
        {"other-band",
         [] {
             Bytes b(200, 0);
             // Band code 0, kept because the loop below skips this run; flag 8 sets the model code
             // MX7KB.
             b[1] = 0;
             b[0] = 8;
             return b;
         }()},
        {"drop-then-retry",
         [] {
             Bytes b(300, 0);
             // Bytes 0 to 2 are flags, band and a patch count of 0, so control bytes start at
             // index 3; with every earlier control 0 using one byte per answer, index 23 drops the
             // 21st answer.
             b[3 + 20] = 4;
             return b;
         }()},
        {"cut-block",
         [] {
             Bytes b(300, 0);
             // Cuts the 31st answer to 9 % (its size + 1) bytes, which is 9 bytes when the answer
             // is at least that long.
             b[3 + 30] = 5;
             b[3 + 31] = 9;
             return b;
         }()},
        {"silent", Bytes{0, 2, 0}},
    };
    for (const auto& [name, bytes] : runs) {
        Bytes run = bytes;
        // Every run except other-band gets band code 2; the same bytes seed both the read target
        // and the write target.
        if (std::string_view(name) != "other-band" && run.size() > 1) run[1] = 2;
        Seed("link_read", name, run);
        Seed("link_write", name, run);
    }
    return 0;
}
