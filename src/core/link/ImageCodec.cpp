/*
 * Translates between the document's working record and the radio's byte image, in both directions.
 * Constant tables tie image addresses to int16 fields through member pointers, and generic
 * EncodeBytes and DecodeBytes walk them. Checked tables also replace an out-of-range byte when
 * decoding. EncodeDocument writes each area in turn and also updates the record's model code and
 * band index. DecodeDocument fills the record back, area by area, and ends by taking the info
 * flags. A 16-byte test-data block is separately packed into and out of a TestDataTable of int16
 * entries.
 */
#include "core/link/ImageCodec.h"

#include <algorithm>
#include <array>

#include "core/link/ImageFields.h"
#include "core/link/ImageMap.h"
#include "core/model/Band.h"

namespace tvr7::core {

namespace {

using namespace image;

// Priority-channel byte for "no channel"; any position below 1 encodes to it.
constexpr std::uint8_t kPriorityNone = 254;

// A byte of the image that one int16 field of a record keeps. When decoding, a value above
// `largest` is replaced by `replacement`.
template <class Record>
struct CheckedByte {
    // Index of the byte in the image.
    std::size_t address;
    // Member pointer to the int16 field of the record that the byte holds.
    std::int16_t Record::*field;
    // Applied only when decoding; encoding saturates to 0..255 through ToByte regardless.
    int largest;
    int replacement;
};

// For example, a timeOutTimer byte of 41 decodes as 4 and a squelchLevel byte of 12 as 4. The
// entry with largest 0xFF can never be replaced, because a byte never exceeds 255.
constexpr std::array<CheckedByte<OptionFeatures>, 19> kOptionBytes{{
    {304, &OptionFeatures::timeOutTimer, 40, 4},
    {305, &OptionFeatures::totWarningTime, 10, 0},
    {306, &OptionFeatures::voicePrompt, 3, 0},
    {307, &OptionFeatures::callResponse, 4, 0},
    {308, &OptionFeatures::squelchLevel, 9, 4},
    {309, &OptionFeatures::batterySave, 3, 0},
    {310, &OptionFeatures::beep, 1, 1},
    {311, &OptionFeatures::voxCancelOperation, 1, 0},
    {312, &OptionFeatures::frequencyShow, 1, 0},
    {313, &OptionFeatures::voxEnabled, 1, 0},
    {314, &OptionFeatures::voxLevel, 9, 4},
    {315, &OptionFeatures::voxDelay, 27, 1},
    {316, &OptionFeatures::voxProceedTone, 1, 0},
    {317, &OptionFeatures::compander, 1, 0},
    {318, &OptionFeatures::cloneMode, 1, 0},
    {319, &OptionFeatures::noSignallingTailElimination, 0xFF, 0},  // no check
    {327, &OptionFeatures::micNoiseReduction, 2, 1},
    {330, &OptionFeatures::tailEliminationType, 3, 0},
    {kResetAllowed, &OptionFeatures::resetAllowed, 1, 1},
}};

// These bytes go to and from document.workingFlags, not the working record.
constexpr std::array<CheckedByte<RadioFlags>, 3> kFlagBytes{{
    {328, &RadioFlags::alertEnabled, 1, 0},
    {329, &RadioFlags::functionEnabled, 1, 0},
    {332, &RadioFlags::bandExtension, 1, 0},
}};

// Bytes taken as read.
template <class Record>
struct PlainByte {
    std::size_t address;
    std::int16_t Record::*field;
};

// DTMF setting bytes copied unchanged on decode and saturated to one byte on encode.
constexpr std::array<PlainByte<DtmfSettings>, 9> kDtmfBytes{{
    {896, &DtmfSettings::dtmfSpeed},
    {897, &DtmfSettings::firstDigitDelay},
    {898, &DtmfSettings::dCodeAssignment},
    {899, &DtmfSettings::autoResetTimer},
    {900, &DtmfSettings::sideTone},
    {901, &DtmfSettings::firstDigitTime},
    {902, &DtmfSettings::starHashTone},
    {903, &DtmfSettings::decodingResponse},
    {904, &DtmfSettings::groupCode},
}};

// The four key bytes lie at consecutive addresses from kKeys.
constexpr std::array<PlainByte<KeySettings>, 4> kKeyBytes{{
    {kKeys, &KeySettings::pf1},
    {kKeys + 1, &KeySettings::pf2},
    {kKeys + 2, &KeySettings::pf1Long},
    {kKeys + 3, &KeySettings::pf2Long},
}};

// Five consecutive scan-time bytes from kScanTimes.
constexpr std::array<PlainByte<ScanSettings>, 5> kScanTimeBytes{{
    {kScanTimes, &ScanSettings::lookBackTimeA},
    {kScanTimes + 1, &ScanSettings::lookBackTimeB},
    {kScanTimes + 2, &ScanSettings::revertChannel},
    {kScanTimes + 3, &ScanSettings::dropoutDelayTime},
    {kScanTimes + 4, &ScanSettings::txDwellTime},
}};

// A DTMF code text field and the image address of its kDtmfCodeSize-byte area.
struct DtmfCode {
    std::size_t address;
    FixedText<16> DtmfSettings::*field;
};

constexpr std::array<DtmfCode, 4> kDtmfCodes{{
    {kRemoteStunCode, &DtmfSettings::remoteStunCode},
    {kRemoteKillCode, &DtmfSettings::remoteKillCode},
    {kDtmfBotCode, &DtmfSettings::dtmfBotCode},
    {kDtmfEotCode, &DtmfSettings::dtmfEotCode},
}};

// ---- encoding ----

std::uint8_t ChannelFlagsByte(const ChannelRecord& c) {
    // Layout: bit 6 spacing, bit 5 talk-around, bit 4 reverse, bit 2 power, bits 0-1 busy lockout;
    // bits 7 and 3 stay 0. Saturate keeps each value inside its bits, so a txPower of 3 writes 1.
    return static_cast<std::uint8_t>(Saturate(c.channelSpacing, 1) << 6 |
                                     Saturate(c.talkAround, 1) << 5 | Saturate(c.reverse, 1) << 4 |
                                     Saturate(c.txPower, 1) << 2 | Saturate(c.busyLockout, 3));
}

// Bits 0-1 PTT ID, bit 2 optional signal, bit 3 relation. Bits 4 and 5 mark whether call code 1 or
// 2 is set (above 0); the codes themselves go in the call-code byte.
std::uint8_t SignallingByte(const ChannelRecord& c) {
    return static_cast<std::uint8_t>(
        Saturate(c.pttId, 3) | Saturate(c.optSignal, 1) << 2 | Saturate(c.signalRelation, 1) << 3 |
        (c.callCode1 > 0 ? 1 : 0) << 4 | (c.callCode2 > 0 ? 1 : 0) << 5);
}

// Call codes 1..16 are kept as 0..15. Code 5 gives nibble 4, code 20 saturates to 15 and reads
// back as 16, and 0 or less gives 0 with its presence bit clear.
std::uint8_t CallCodeNibble(int callCode) { return callCode > 0 ? Saturate(callCode - 1, 15) : 0; }

// Writes every field of the channel block through the span, which views the image directly.
void EncodeChannel(const ChannelRecord& c, Bytes block) {
    WriteFrequency(c.rxFrequency.fieldText(), block.subspan(kRxFrequency, 4));
    WriteFrequency(c.txFrequency.fieldText(), block.subspan(kTxFrequency, 4));
    WriteTone(c.decodeTone.fieldText(), block.subspan(kDecodeTone, 2));
    WriteTone(c.encodeTone.fieldText(), block.subspan(kEncodeTone, 2));
    block[kChannelFlags] = ChannelFlagsByte(c);
    block[kSignalling] = SignallingByte(c);
    block[kCallCodes] =
        static_cast<std::uint8_t>(CallCodeNibble(c.callCode1) | CallCodeNibble(c.callCode2) << 4);
}

// Valid channel positions are 1..kPositions.
bool IsPosition(int number) { return number >= 1 && number <= kPositions; }

// Channels outside positions 1..16 have no block in the image and are left out.
void EncodeChannels(const RadioData& record, RadioImage& image) {
    // The bit areas are cleared first, so a channel missing from the document has no present bit.
    // Its old block bytes stay in the image.
    std::fill(image.begin() + kBitAreas, image.begin() + kBitAreasEnd, std::uint8_t{0});
    // The count is clamped to the record's capacity. Two slots with the same number both write the
    // same block, and the later one wins.
    int count = std::clamp<int>(record.channelCount, 0, kMaxChannels);
    for (int slot = 0; slot < count; ++slot) {
        const ChannelRecord& c = record.channels[static_cast<std::size_t>(slot)];
        if (!IsPosition(c.channelNumber)) continue;
        EncodeChannel(c, Area(image, ChannelBlock(c.channelNumber), kChannelBlockSize));
        SetPositionBit(image, kChannelPresentBits, c.channelNumber);
        // Only a scanAdd of exactly 1 sets the scan bit.
        if (c.scanAdd == 1) SetPositionBit(image, kScanAddBits, c.channelNumber);
    }
}

// Also updates the working record: the model code is stored with a terminating NUL, and the band
// index is taken from the document's band label. The image copy is cut or zero-padded to
// kModelCodeSize bytes.
void EncodeIdentification(Document& document, RadioImage& image) {
    RadioData& record = document.WorkingRecord;
    record.modelCode.assignValueThenNul(document.modelCode);
    record.bandIndex = static_cast<std::int16_t>(BandIndexOf(document.band.label));
    std::string model = record.modelCode.fieldText();
    for (std::size_t i = 0; i < kModelCodeSize; ++i) {
        image[kModelCode + i] = i < model.size() ? static_cast<std::uint8_t>(model[i]) : 0;
    }
    image[kBand] = ToByte(record.bandIndex);
}

// Every memory block is written, the unused ones empty, so that a memory deleted in the
// document, or one left in the image by an earlier read, does not reach the radio.
void EncodeDtmfMemory(const RadioData& record, RadioImage& image) {
    // Every memory block is emptied before the entries are written. Entries numbered outside
    // 1..kDtmfMemories are skipped, and for duplicate numbers the last entry wins.
    for (int number = 1; number <= kDtmfMemories; ++number) {
        WriteDigits("", Area(image, DtmfMemoryBlock(number), kDtmfMemorySize));
    }
    int count = std::clamp<int>(record.dtmfMemoryCount, 0, kMaxDtmfMemories);
    for (int slot = 0; slot < count; ++slot) {
        const DtmfMemoryEntry& entry = record.dtmfMemory[static_cast<std::size_t>(slot)];
        if (entry.number < 1 || entry.number > kDtmfMemories) continue;
        WriteDigits(entry.digits.fieldText(),
                    Area(image, DtmfMemoryBlock(entry.number), kDtmfMemorySize));
    }
}

// Each line is cut to kEmbeddedLineSize characters, and its unused bytes are FF.
void EncodeEmbeddedMessage(const EmbeddedMessage& message, RadioImage& image) {
    WriteLine(message.line1.fieldText(), Area(image, kEmbeddedLine1, kEmbeddedLineSize));
    WriteLine(message.line2.fieldText(), Area(image, kEmbeddedLine2, kEmbeddedLineSize));
}

// Each field of the table as one byte at its address.
template <class Table, class Record>
void EncodeBytes(const Table& bytes, const Record& record, RadioImage& image) {
    // Values are saturated to 0..255; a table's largest and replacement are not consulted here.
    for (const auto& byte : bytes) image[byte.address] = ToByte(record.*byte.field);
}

// The four codes and the self ID are written as digit areas, then the plain DTMF bytes.
void EncodeDtmf(const DtmfSettings& dtmf, RadioImage& image) {
    for (const DtmfCode& code : kDtmfCodes) {
        WriteDigits((dtmf.*code.field).fieldText(), Area(image, code.address, kDtmfCodeSize));
    }
    WriteDigits(dtmf.selfId.fieldText(), Area(image, kSelfId, kSelfIdSize));
    EncodeBytes(kDtmfBytes, dtmf, image);
}

// Kept minus one; a value below 1 names no channel and is written as none.
std::uint8_t PriorityChannelByte(int position) {
    // Position 1 is stored as 0. Positions above 256 saturate to 255.
    return position < 1 ? kPriorityNone : ToByte(position - 1);
}

// The priority mode and scan times are saturated bytes; each priority group has one channel byte
// from kPriorityChannels.
void EncodeScan(const ScanSettings& scan, RadioImage& image) {
    image[kPriorityMode] = ToByte(scan.priorityMode);
    EncodeBytes(kScanTimeBytes, scan, image);
    for (std::size_t group = 0; group < kPriorityGroups; ++group) {
        image[kPriorityChannels + group] = PriorityChannelByte(scan.priorityChannel[group]);
    }
}

// ---- decoding ----

std::int16_t Checked(std::uint8_t value, int largest, int replacement) {
    // For example, Checked(12, 9, 4) gives 4, and Checked(9, 9, 4) gives 9.
    return static_cast<std::int16_t>(value > largest ? replacement : value);
}

// Overload chosen for plain tables: the byte is stored unchanged.
template <class Record, std::size_t N>
void DecodeBytes(const std::array<PlainByte<Record>, N>& bytes, const RadioImage& image,
                 Record& record) {
    for (const auto& byte : bytes) record.*byte.field = image[byte.address];
}

// Overload chosen for checked tables.
template <class Record, std::size_t N>
void DecodeBytes(const std::array<CheckedByte<Record>, N>& bytes, const RadioImage& image,
                 Record& record) {
    for (const auto& byte : bytes) {
        record.*byte.field = Checked(image[byte.address], byte.largest, byte.replacement);
    }
}

// The given bit of the byte as 0 or 1.
std::int16_t Bit(std::uint8_t byte, int bit) { return static_cast<std::int16_t>(byte >> bit & 1); }

// Fills the fields the block carries; the others keep what the slot held.
void DecodeChannelBlock(ConstBytes block, ChannelRecord& c) {
    // A transmit frequency of FF FF FF FF becomes the text "FFFFFFFF", which WriteFrequency in
    // turn treats as no frequency. The receive frequency is set by the caller.
    c.txFrequency.assign(ReadFrequency(block.subspan(kTxFrequency, 4)).value_or("FFFFFFFF"));
    c.decodeTone.assign(ReadTone(block.subspan(kDecodeTone, 2)));
    c.encodeTone.assign(ReadTone(block.subspan(kEncodeTone, 2)));
    std::uint8_t flags = block[kChannelFlags];
    c.channelSpacing = Bit(flags, 6);
    c.talkAround = Bit(flags, 5);
    c.reverse = Bit(flags, 4);
    c.txPower = Bit(flags, 2);
    // Busy-lockout bits of 3 are read as 2.
    c.busyLockout = static_cast<std::int16_t>(std::min(flags & 3, 2));
    std::uint8_t signalling = block[kSignalling];
    c.pttId = static_cast<std::int16_t>(signalling & 3);
    c.optSignal = Bit(signalling, 2);
    c.signalRelation = Bit(signalling, 3);
    std::uint8_t callCodes = block[kCallCodes];
    // Bit 4 set: the low nibble plus one, so nibble 4 gives 5; bit clear gives 0.
    c.callCode1 = static_cast<std::int16_t>(Bit(signalling, 4) ? (callCodes & 0x0F) + 1 : 0);
    c.callCode2 = static_cast<std::int16_t>(Bit(signalling, 5) ? (callCodes >> 4) + 1 : 0);
}

// A present bit over an empty receive frequency gives no channel.
void DecodeChannels(const RadioImage& image, RadioData& record) {
    // Channels are packed into slots from 0 in position order. A position whose receive frequency
    // is empty has already had its number, FreDataOK and scanAdd written into the current slot.
    // That slot is then reused by the next present position, because channelCount is not advanced.
    record.channelCount = 0;
    for (int n = 1; n <= kPositions; ++n) {
        if (!PositionBit(image, kChannelPresentBits, n)) continue;
        ChannelRecord& c = record.channels[static_cast<std::size_t>(record.channelCount)];
        c.channelNumber = static_cast<std::int16_t>(n);
        c.FreDataOK = 1;
        c.scanAdd = PositionBit(image, kScanAddBits, n) ? 1 : 0;
        ConstBytes block = Area(image, ChannelBlock(n), kChannelBlockSize);
        std::optional<std::string> rx = ReadFrequency(block.subspan(kRxFrequency, 4));
        if (!rx) continue;
        c.rxFrequency.assign(*rx);
        DecodeChannelBlock(block, c);
        ++record.channelCount;
    }
}

// The band index is taken from the identification band code through its label. The document's
// model code is copied from the working record's model-code field, and SetBand applies the band
// label.
void DecodeBand(Document& document, int identBandCode) {
    RadioData& record = document.WorkingRecord;
    record.bandIndex = static_cast<std::int16_t>(BandIndexOf(BandLabel(identBandCode)));
    document.modelCode = record.modelCode.fieldText();
    document.SetBand(BandLabel(record.bandIndex));
}

// Empty memory blocks are skipped; the remaining memories are packed from slot 0 and keep their
// block number.
void DecodeDtmfMemory(const RadioImage& image, RadioData& record) {
    record.dtmfMemoryCount = 0;
    for (int number = 1; number <= kDtmfMemories; ++number) {
        std::string digits = ReadDigits(Area(image, DtmfMemoryBlock(number), kDtmfMemorySize));
        if (digits.empty()) continue;
        DtmfMemoryEntry& entry =
            record.dtmfMemory[static_cast<std::size_t>(record.dtmfMemoryCount)];
        entry.number = static_cast<std::int16_t>(number);
        entry.digits.assignValueThenNul(digits);
        ++record.dtmfMemoryCount;
    }
}

// Each line is read up to its first FF.
void DecodeEmbeddedMessage(const RadioImage& image, EmbeddedMessage& message) {
    message.line1.assignValueThenNul(ReadLine(Area(image, kEmbeddedLine1, kEmbeddedLineSize)));
    message.line2.assignValueThenNul(ReadLine(Area(image, kEmbeddedLine2, kEmbeddedLineSize)));
}

// The plain DTMF bytes are read first, then the codes and self ID as digit areas.
void DecodeDtmf(const RadioImage& image, DtmfSettings& dtmf) {
    DecodeBytes(kDtmfBytes, image, dtmf);
    for (const DtmfCode& code : kDtmfCodes) {
        (dtmf.*code.field).assignValueThenNul(ReadDigits(Area(image, code.address, kDtmfCodeSize)));
    }
    dtmf.selfId.assignValueThenNul(ReadDigits(Area(image, kSelfId, kSelfIdSize)));
}

// Codes 16..254 name no key function.
void DecodeKeys(const RadioImage& image, KeySettings& keys) {
    // Codes 0..15 and 255 are kept as they are; 16..254 become 255.
    for (const auto& byte : kKeyBytes) {
        std::uint8_t value = image[byte.address];
        keys.*byte.field = static_cast<std::int16_t>(value >= 16 && value <= 254 ? 255 : value);
    }
}

// A byte above 16 names no channel: it counts as 255 and so reads back as 256.
std::int16_t PriorityChannel(std::uint8_t byte) {
    // Byte 0 gives channel 1, 15 gives 16, and 254 (none) gives 256.
    return static_cast<std::int16_t>((byte > kPositions ? 255 : byte) + 1);
}

void DecodeScan(const RadioImage& image, ScanSettings& scan) {
    // A priority mode above 2 reads as 0.
    scan.priorityMode = Checked(image[kPriorityMode], 2, 0);
    DecodeBytes(kScanTimeBytes, image, scan);
    for (std::size_t group = 0; group < kPriorityGroups; ++group) {
        scan.priorityChannel[group] = PriorityChannel(image[kPriorityChannels + group]);
    }
}

// Record texts end at 00 or FF; a shorter text is marked with a NUL.
template <std::size_t N>
void DecodeRecordText(const RadioImage& image, std::size_t address, FixedText<N>& field) {
    // The text ends at 00 or FF, and trailing blanks are dropped before it is stored with a NUL.
    std::string text = ReadRecordText(Area(image, address, N));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    field.assignValueThenNul(text);
}

// ---- test-data block ----

struct BlockEntry {
    // Index in the TestDataTable.
    std::size_t entry;
    // Offset of the entry's first byte in the 16-byte block.
    std::size_t offset;
    // Two-byte entries are high byte first, at offset and offset + 1.
    bool twoBytes;
};

// Entries 14 and 15 have no place in the block.
constexpr std::array<BlockEntry, 14> kBlockEntries{{
    {0, 0, false},
    {1, 1, false},
    {2, 2, false},
    {3, 3, true},
    {4, 5, false},
    {5, 6, false},
    {6, 7, false},
    {7, 8, false},
    {8, 9, true},
    {9, 11, false},
    {10, 12, false},
    {11, 13, false},
    {12, 14, false},
    {13, 15, false},
}};

// Two-byte entries are limited to this on encode, so the high byte stays below 0x80.
constexpr int kLargestTwoByteEntry = 0x7FFF;

}  // namespace

// EncodeChannels clears the bit areas before any bit is set. EncodeIdentification writes into
// document.WorkingRecord, which record also refers to. The flag bytes come from
// document.workingFlags.
void EncodeDocument(Document& document, RadioImage& image) {
    const RadioData& record = document.WorkingRecord;
    EncodeChannels(record, image);
    EncodeIdentification(document, image);
    EncodeDtmfMemory(record, image);
    EncodeEmbeddedMessage(record.embeddedMessage, image);
    EncodeDtmf(record.dtmf, image);
    EncodeBytes(kKeyBytes, record.keys, image);
    EncodeBytes(kOptionBytes, record.options, image);
    EncodeBytes(kFlagBytes, document.workingFlags, image);
    EncodeScan(record.scan, image);
}

void DecodeDocument(Document& document, const RadioImage& image, InfoFlags& infoFlags,
                    int identBandCode) {
    // The suppression object lives until the function returns, so it covers every step, including
    // SetBand in DecodeBand.
    MessageSuppression quiet(document);
    RadioData& record = document.WorkingRecord;
    DecodeChannels(image, record);
    // Run after the channels; it sets the band index, model code and band of the document.
    DecodeBand(document, identBandCode);
    DecodeDtmfMemory(image, record);
    DecodeEmbeddedMessage(image, record.embeddedMessage);
    DecodeDtmf(image, record.dtmf);
    DecodeKeys(image, record.keys);
    DecodeBytes(kOptionBytes, image, record.options);
    DecodeBytes(kFlagBytes, image, document.workingFlags);
    DecodeScan(image, record.scan);
    // Last step: Setting.ini flags still 0 take their bit of the info byte.
    TakeInfoFlags(image, infoFlags);
}

void DecodeDocument(Document& document, const RadioImage& image, InfoFlags& infoFlags) {
    // The band code comes from the image's band byte instead of an identification answer.
    DecodeDocument(document, image, infoFlags, image[kBand]);
}

// The info flags are taken first, then the record fields.
void DecodeRecord(const RadioImage& image, LocalMessageRecord& record, InfoFlags& infoFlags) {
    TakeInfoFlags(image, infoFlags);
    DecodeRecord(image, record);
}

void DecodeRecord(const RadioImage& image, LocalMessageRecord& record) {
    // The model and area codes are stored as read, without the trailing-blank trim that
    // DecodeRecordText applies to the other four texts.
    record.modelCode = ReadRecordText(Area(image, kRecordModelCode, kRecordModelCodeSize));
    record.areaCode = ReadRecordText(Area(image, kAreaCode, kAreaCodeSize));
    // The band byte is stored raw.
    record.band = image[kRecordBand];
    DecodeRecordText(image, kSerialNumber, record.serialNumber);
    DecodeRecordText(image, kProductionDate, record.productionDate);
    DecodeRecordText(image, kBatchNumber, record.batchNumber);
    DecodeRecordText(image, kUserCode, record.userCode);
}

void TakeInfoFlags(const RadioImage& image, InfoFlags& infoFlags) {
    // Flag i takes bit i of the info byte. A flag already nonzero is skipped, so it never returns
    // to 0.
    for (std::size_t i = 0; i < infoFlags.flags.size(); ++i) {
        if (infoFlags.flags[i] != 0) continue;
        infoFlags.flags[i] = Bit(image[kInfoFlags], static_cast<int>(i));
    }
}

// A high byte of 0x80 or more counts as 0: bytes 81 10 give 16, while 01 10 give 272. Table
// entries not listed in kBlockEntries stay 0.
TestDataTable DecodeBlock(std::span<const std::uint8_t, kTestDataBlockSize> data) {
    TestDataTable table{};
    for (const BlockEntry& e : kBlockEntries) {
        int value = data[e.offset];
        if (e.twoBytes) {
            int high = value >= 0x80 ? 0 : value;
            value = high * 256 + data[e.offset + 1];
        }
        table[e.entry] = static_cast<std::int16_t>(value);
    }
    return table;
}

// Two-byte values are clamped to 0..32767, so 300 gives bytes 01 2C and -5 gives 00 00. One-byte
// values saturate to 0..255. Block bytes no entry uses stay 0.
TestDataBlock EncodeBlock(const TestDataTable& table) {
    TestDataBlock block{};
    for (const BlockEntry& e : kBlockEntries) {
        int value = table[e.entry];
        if (e.twoBytes) {
            value = std::clamp(value, 0, kLargestTwoByteEntry);
            block[e.offset] = static_cast<std::uint8_t>(value / 256);
            block[e.offset + 1] = static_cast<std::uint8_t>(value % 256);
        } else {
            block[e.offset] = ToByte(value);
        }
    }
    return block;
}

// Views the 16 bytes from kTestDataBlock in the image.
TestDataTable DecodeBlock(const RadioImage& image) {
    return DecodeBlock(std::span<const std::uint8_t, kTestDataBlockSize>(
        image.data() + kTestDataBlock, kTestDataBlockSize));
}

// Overwrites all 16 block bytes in the image, including those no entry uses, which become 0.
void EncodeBlock(const TestDataTable& table, RadioImage& image) {
    TestDataBlock block = EncodeBlock(table);
    std::copy(block.begin(), block.end(), image.begin() + kTestDataBlock);
}

}  // namespace tvr7::core
