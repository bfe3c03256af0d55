/*
 * Checks the codec between a Document's working record and the radio's byte image. EncodeDocument
 * writes channel blocks, radio-wide option bytes, identification, digit codes and texts at fixed
 * addresses. DecodeDocument reads them back into the record, band and info flags, applying range
 * limits on the way. Most tests encode, inspect bytes through at, then decode and read fields
 * through record and slot. Within a test the same document and image persist, so each step sees
 * what earlier encodes, decodes and puts left behind. DecodeRecord, EncodeBlock and DecodeBlock
 * are checked on their own at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ImageCodecFixture.h"

using namespace tvr7::core;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Adds byte access and decode shorthands over the inherited document, image and infoFlags. at and
// put take absolute image addresses, so the channel at position p starts at 16 * p.
class ImageCodecTest : public tvr7::test::ImageCodecFixture {
protected:
    // Returns a copy of image[address, address + count), so expectations compare plain vectors
    // that later writes cannot change.
    Bytes at(std::size_t address, std::size_t count) const {
        return Bytes(image.begin() + static_cast<std::ptrdiff_t>(address),
                     image.begin() + static_cast<std::ptrdiff_t>(address + count));
    }
    // Overwrites image bytes in place from address onward; tests use it to plant values the
    // encoder would not write before they decode.
    void put(std::size_t address, const Bytes& bytes) {
        std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(address));
    }
    // Band code 2 by default. DecodedBandFollowsTheIdentificationAnswer shows that code 2 keeps
    // the 400 - 480 MHz band, so only tests that pass another code see the band move.
    void decode(int bandCode = 2) { DecodeDocument(document, image, infoFlags, bandCode); }
    RadioData& record() { return document.WorkingRecord; }
    // Index is zero-based into the decoded record's channel array, not a channel position: after a
    // decode, slot 0 holds the lowest-numbered channel present.
    ChannelRecord& slot(int index) { return record().channels[static_cast<std::size_t>(index)]; }
};

// Four FF bytes mark an absent frequency. A position whose receive bytes hold this pattern decodes
// as no channel.
const Bytes kNoFrequency = {0xFF, 0xFF, 0xFF, 0xFF};

// ---- channels ----

TEST_F(ImageCodecTest, ChannelsAtTwoAndFiveWriteOnlyTheirBlocksAndBits) {
    // Channel 5 is left out of the scan list, so only position 2 sets a scan bit.
    AddChannel(5, "43000000").scanAdd = 0;
    AddChannel(2, "43812500");
    EncodeDocument(document, image);

    // Present bits live at 272-273, bit p - 1 for position p, so position 2 gives 0x02 and
    // position 5 gives 0x10.
    EXPECT_EQ(image[272], 18);  // bits 1 and 4
    EXPECT_EQ(image[273], 0);
    EXPECT_EQ(at(288, 2), (Bytes{0x02, 0x00}));  // only position 2 is in the scan list
    // The encoder zero-fills the rest of the present area (274-287) and of the scan area
    // (290-303).
    EXPECT_EQ(at(274, 14), Bytes(14, 0));
    EXPECT_EQ(at(290, 14), Bytes(14, 0));
    // Frequency texts count tens of hertz. "43812500" becomes 438 125 000 Hz = 0x1A1D41C8 at
    // position 2's block (32), and "43000000" becomes 430 000 000 Hz at position 5's block (80).
    EXPECT_EQ(at(32, 4), (Bytes{0x1A, 0x1D, 0x41, 0xC8}));
    EXPECT_EQ(at(80, 4), (Bytes{0x19, 0xA1, 0x47, 0x80}));
    // Every position without a channel gets its whole 16-byte block written as FF, the empty
    // pattern.
    for (int position = 1; position <= 16; ++position) {
        if (position == 2 || position == 5) continue;
        EXPECT_EQ(at(16 * static_cast<std::size_t>(position), 16), Bytes(16, 0xFF))
            << "position " << position;
    }
}

TEST_F(ImageCodecTest, FrequenciesAreHertzMostSignificantByteFirst) {
    // Channel 1 gets only a receive text, and its transmit bytes at 20 come out equal to its
    // receive bytes.
    AddChannel(1, "43812500");
    ChannelRecord& receiveOnly = AddChannel(3, "1360000");  // short texts are padded with 0
    receiveOnly.txFrequency.assign("FFFFFFFF");
    // An empty transmit text encodes the same way as "FFFFFFFF": as no frequency.
    AddChannel(4, "17400000").txFrequency.assign("");
    EncodeDocument(document, image);

    EXPECT_EQ(at(16, 8), (Bytes{0x1A, 0x1D, 0x41, 0xC8, 0x1A, 0x1D, 0x41, 0xC8}));
    EXPECT_EQ(at(48, 4), (Bytes{0x08, 0x1B, 0x32, 0x00}));  // 136 000 000 Hz
    // Address 52 is position 3's transmit field and 68 is position 4's; both hold the no-frequency
    // pattern.
    EXPECT_EQ(at(52, 4), kNoFrequency);
    EXPECT_EQ(at(68, 4), kNoFrequency);

    decode();
    // Positions 1, 3 and 4 fill slots 0, 1 and 2 in that order.
    ASSERT_EQ(record().channelCount, 3);
    EXPECT_EQ(slot(0).rxFrequency.fieldText(), "43812500");
    EXPECT_EQ(slot(1).rxFrequency.fieldText(), "13600000");
    EXPECT_EQ(slot(1).txFrequency.fieldText(), "FFFFFFFF");
    // The empty text comes back as "FFFFFFFF", so both ways of writing "no frequency" read back
    // the same.
    EXPECT_EQ(slot(2).txFrequency.fieldText(), "FFFFFFFF");
}

TEST_F(ImageCodecTest, ToneCodesAreTwoBytesOfTheirHexDigits) {
    ChannelRecord& c = AddChannel(1);
    c.decodeTone.assign("82B2");
    c.encodeTone.assign("0301");
    AddChannel(2).decodeTone.assign("0100");
    EncodeDocument(document, image);
    // Each tone's four hex digits become two bytes: the decode tone at block offset 8-9 and the
    // encode tone at 10-11.
    EXPECT_EQ(at(24, 4), (Bytes{0x82, 0xB2, 0x03, 0x01}));
    // Position 2's encode tone was never set, and it is written as FF FF.
    EXPECT_EQ(at(40, 4), (Bytes{0x01, 0x00, 0xFF, 0xFF}));

    // Planting 02 0A shows that decoding prints each byte as two upper-case hex digits and keeps
    // leading zeros.
    put(24, {0x02, 0x0A});
    decode();
    EXPECT_EQ(slot(0).decodeTone.fieldText(), "020A");
    EXPECT_EQ(slot(0).encodeTone.fieldText(), "0301");
    EXPECT_EQ(slot(1).encodeTone.fieldText(), "FFFF");
}

// One row per packed-bits case. set edits a freshly added channel at position 1, bytes12to14 is
// the expected content of block offsets 12-14 (addresses 28-30), and check asserts the decoded
// fields.
struct PackedCase {
    const char* name;
    std::function<void(ChannelRecord&)> set;
    Bytes bytes12to14;
    std::function<void(const ChannelRecord&)> check;
};

TEST_F(ImageCodecTest, PackedChannelBytesWriteAndReadBack) {
    // Byte 12 layout from these rows: bits 0-1 busy lockout, bit 2 tx power, bit 4 reverse, bit 5
    // talk around, bit 6 channel spacing. A new channel gives 0x40 + 0x04 = 0x44.
    const std::vector<PackedCase> cases = {
        {"new channel",
         [](ChannelRecord&) {},
         {0x44, 0x00, 0x00},
         [](const ChannelRecord& c) {
             // These are AddChannel's defaults, which encode as 0x44 with nothing set in bytes 13
             // and 14.
             EXPECT_EQ(c.channelSpacing, 1);
             EXPECT_EQ(c.txPower, 1);
             EXPECT_EQ(c.busyLockout, 0);
         }},
        {"talk around, low power, repeater",
         [](ChannelRecord& c) {
             c.talkAround = 1;
             c.txPower = 0;
             // Busy lockout 2 fills bits 0-1 as 0x02. The following case writes 3 as 0x03, yet
             // decoding maps 3 to 2.
             c.busyLockout = 2;
         },
         {0x62, 0x00, 0x00},
         [](const ChannelRecord& c) {
             EXPECT_EQ(c.talkAround, 1);
             EXPECT_EQ(c.reverse, 0);
             EXPECT_EQ(c.txPower, 0);
             EXPECT_EQ(c.busyLockout, 2);
         }},
        {"reverse, narrow",
         [](ChannelRecord& c) {
             c.reverse = 1;
             // Spacing 0 clears bit 6, so 0x10 for reverse plus 0x04 for power gives 0x14.
             c.channelSpacing = 0;
         },
         {0x14, 0x00, 0x00},
         [](const ChannelRecord& c) {
             EXPECT_EQ(c.reverse, 1);
             EXPECT_EQ(c.talkAround, 0);
             EXPECT_EQ(c.channelSpacing, 0);
         }},
        {"busy lockout 3 reads back as 2",
         [](ChannelRecord& c) { c.busyLockout = 3; },
         {0x47, 0x00, 0x00},
         [](const ChannelRecord& c) { EXPECT_EQ(c.busyLockout, 2); }},
        {"signalling and both call codes",
         [](ChannelRecord& c) {
             // Byte 13 layout: bits 0-1 PTT ID, bit 2 optSignal, bit 3 signalRelation, bit 4 call
             // code 1 present, bit 5 call code 2 present. Byte 14 holds callCode1 - 1 in its low
             // nibble and callCode2 - 1 in its high nibble.
             c.pttId = 3;
             c.optSignal = 1;
             c.signalRelation = 1;
             c.callCode1 = 1;
             // Call code 16 is the largest that fits: 16 - 1 = 15 gives high nibble F, hence 0xF0.
             c.callCode2 = 16;
         },
         {0x44, 0x3F, 0xF0},
         [](const ChannelRecord& c) {
             EXPECT_EQ(c.pttId, 3);
             EXPECT_EQ(c.optSignal, 1);
             EXPECT_EQ(c.signalRelation, 1);
             EXPECT_EQ(c.callCode1, 1);
             EXPECT_EQ(c.callCode2, 16);
         }},
        {"second call code alone",
         [](ChannelRecord& c) {
             c.pttId = 2;
             // With no first call code, bit 4 and the low nibble stay clear. 0x22 is PTT ID 2 plus
             // bit 5, and 0x40 holds 5 - 1 in the high nibble.
             c.callCode2 = 5;
         },
         {0x44, 0x22, 0x40},
         [](const ChannelRecord& c) {
             EXPECT_EQ(c.pttId, 2);
             EXPECT_EQ(c.callCode1, 0);
             EXPECT_EQ(c.callCode2, 5);
         }},
    };
    for (const PackedCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case expects only its own settings in the bytes, so AddChannel(1) must return a
        // channel with default fields even though slot 0 held the previous case's channel.
        record().channelCount = 0;
        test.set(AddChannel(1));
        EncodeDocument(document, image);
        EXPECT_EQ(at(28, 3), test.bytes12to14);
        decode();
        ASSERT_EQ(record().channelCount, 1);
        test.check(slot(0));
    }
}

// Two ways a present bit can fail to yield a channel are combined: position 3 keeps its bit but
// loses its receive bytes, and position 1 gains a bit over an all-FF block. Only channel 7
// survives.
TEST_F(ImageCodecTest, PresentBitOverEmptyReceiveBytesGivesNoChannel) {
    AddChannel(3, "44000000");
    AddChannel(7, "45000000");
    EncodeDocument(document, image);
    put(48, kNoFrequency);
    // 0x44 is bit 2 (position 3) plus bit 6 (position 7), as encoded; 0x01 adds position 1.
    put(272, {0x44 | 0x01, 0x00});  // position 1 also marked present, its block is all FF
    decode();
    ASSERT_EQ(record().channelCount, 1);
    EXPECT_EQ(slot(0).channelNumber, 7);
    EXPECT_EQ(slot(0).rxFrequency.fieldText(), "45000000");
}

// Builds four bytes, most significant first. For example, 435 000 000 Hz becomes 0x19 0xEE 0x6B
// 0x40.
Bytes HertzBytes(std::uint32_t hertz) {
    return {static_cast<std::uint8_t>(hertz >> 24), static_cast<std::uint8_t>(hertz >> 16),
            static_cast<std::uint8_t>(hertz >> 8), static_cast<std::uint8_t>(hertz)};
}

// Whatever the radio holds comes back unchanged by a write, or reads as no frequency.
TEST_F(ImageCodecTest, ImageFrequenciesRoundTripOrReadAsNone) {
    struct Case {
        std::uint32_t hertz;
        const char* field;  // nullptr: no frequency
    };
    // Texts are hertz / 10 zero-padded to eight digits: 1 250 000 gives "00125000". 999 999 990 is
    // the largest value that fits eight digits. From 1 000 000 000 upward, the value reads as no
    // frequency.
    const Case cases[] = {
        {435125000, "43512500"}, {50000000, "05000000"}, {1250000, "00125000"},  {0, "00000000"},
        {999999990, "99999999"}, {1000000000, nullptr},  {4294967290u, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hertz);
        // Each half starts from an all-FF image with only position 1 marked present (272 = 0x01).
        image.fill(0xFF);
        put(272, {0x01, 0x00});
        put(16, HertzBytes(435000000));    // receive
        put(16 + 4, HertzBytes(c.hertz));  // transmit
        decode();
        ASSERT_EQ(record().channelCount, 1);
        // An unreadable transmit frequency keeps the channel, shows as "FFFFFFFF" and re-encodes
        // as FF bytes.
        EXPECT_EQ(slot(0).txFrequency.fieldText(), c.field ? c.field : "FFFFFFFF");
        EncodeDocument(document, image);
        EXPECT_EQ(at(20, 4), c.field ? HertzBytes(c.hertz) : kNoFrequency);

        image.fill(0xFF);
        put(272, {0x01, 0x00});
        put(16, HertzBytes(c.hertz));
        decode();
        // An unreadable receive frequency drops the whole channel, so there is nothing to
        // re-encode.
        if (!c.field) {
            EXPECT_EQ(record().channelCount, 0);
            continue;
        }
        ASSERT_EQ(record().channelCount, 1);
        EXPECT_EQ(slot(0).rxFrequency.fieldText(), c.field);
        EncodeDocument(document, image);
        // A readable receive frequency survives decode and encode with its exact bytes.
        EXPECT_EQ(at(16, 4), HertzBytes(c.hertz));
    }
}

TEST_F(ImageCodecTest, DecodedChannelsFillSlotsInAscendingOrderAndKeepUncarriedFields) {
    AddChannel(9, "44000000").scanAdd = 0;
    AddChannel(4, "43000000");
    EncodeDocument(document, image);
    // These fields have no place in the image. They are set after encoding to show that decode
    // overwrites only the fields it reads.
    slot(0).autodialMemory = 6;  // slot 0 will hold channel 4, which keeps this
    slot(0).spUnmute = 2;
    slot(0).txNotEntered = 0;
    decode();
    ASSERT_EQ(record().channelCount, 2);
    EXPECT_EQ(slot(0).channelNumber, 4);
    // scanAdd comes from the scan bit: channel 4 kept the default, channel 9 was cleared.
    EXPECT_EQ(slot(0).scanAdd, 1);
    EXPECT_EQ(slot(0).autodialMemory, 6);
    EXPECT_EQ(slot(0).spUnmute, 2);
    EXPECT_EQ(slot(0).txNotEntered, 0);
    EXPECT_EQ(slot(1).channelNumber, 9);
    EXPECT_EQ(slot(1).scanAdd, 0);
    // Decoded channels are marked with FreDataOK = 1.
    EXPECT_EQ(slot(1).FreDataOK, 1);
}

// ---- radio-wide bytes ----

// Gives every byte-sized field a value of its own and checks it lands at its address.
TEST_F(ImageCodecTest, EachByteFieldHasItsAddress) {
    RadioData& r = record();
    RadioFlags& f = document.workingFlags;
    // Address to field pairs for every single-byte radio-wide value, including three fields of
    // workingFlags rather than the record.
    const std::vector<std::pair<std::size_t, std::int16_t*>> fields = {
        {304, &r.options.timeOutTimer},
        {305, &r.options.totWarningTime},
        {306, &r.options.voicePrompt},
        {307, &r.options.callResponse},
        {308, &r.options.squelchLevel},
        {309, &r.options.batterySave},
        {310, &r.options.beep},
        {311, &r.options.voxCancelOperation},
        {312, &r.options.frequencyShow},
        {313, &r.options.voxEnabled},
        {314, &r.options.voxLevel},
        {315, &r.options.voxDelay},
        {316, &r.options.voxProceedTone},
        {317, &r.options.compander},
        {318, &r.options.cloneMode},
        {319, &r.options.noSignallingTailElimination},
        {320, &r.scan.priorityMode},
        {322, &r.scan.lookBackTimeA},
        {323, &r.scan.lookBackTimeB},
        {324, &r.scan.revertChannel},
        {325, &r.scan.dropoutDelayTime},
        {326, &r.scan.txDwellTime},
        {327, &r.options.micNoiseReduction},
        {328, &f.alertEnabled},
        {329, &f.functionEnabled},
        {330, &r.options.tailEliminationType},
        {331, &r.options.resetAllowed},
        {332, &f.bandExtension},
        {336, &r.keys.pf1},
        {337, &r.keys.pf2},
        {338, &r.keys.pf1Long},
        {339, &r.keys.pf2Long},
        {896, &r.dtmf.dtmfSpeed},
        {897, &r.dtmf.firstDigitDelay},
        {898, &r.dtmf.dCodeAssignment},
        {899, &r.dtmf.autoResetTimer},
        {900, &r.dtmf.sideTone},
        {901, &r.dtmf.firstDigitTime},
        {902, &r.dtmf.starHashTone},
        {903, &r.dtmf.decodingResponse},
        {904, &r.dtmf.groupCode},
    };
    // Each field gets 100 + its index, so a write to the wrong address shows up as a mismatched
    // byte.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        *fields[i].second = static_cast<std::int16_t>(100 + i);
    }
    // Priority channels 2..9 are stored one less, as 1..8 at 344-351.
    for (std::size_t group = 0; group < 8; ++group) {
        r.scan.priorityChannel[group] = static_cast<std::int16_t>(group + 2);
    }
    EncodeDocument(document, image);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(image[fields[i].first], 100 + i) << "address " << fields[i].first;
    }
    EXPECT_EQ(at(344, 8), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
}

struct CheckCase {
    std::size_t address;
    std::uint8_t stored;
    std::int16_t expected;
};

TEST_F(ImageCodecTest, DecodeChecksReplaceValuesAboveTheirLimit) {
    // Pairs at one address show the limit and its replacement. timeOutTimer keeps 40 but 41
    // becomes 4. Squelch above 9 becomes 4, voxDelay above 27 becomes 1, and PF keys above 15
    // become 255. Priority channels read as stored + 1, and results above 17 become 256. Some
    // bytes, such as 319, 322 and 904, take any value.
    const std::vector<CheckCase> cases = {
        {304, 40, 40},   {304, 41, 4},   {305, 10, 10},   {305, 11, 0},    {306, 3, 3},
        {306, 4, 0},     {307, 4, 4},    {307, 5, 0},     {308, 9, 9},     {308, 10, 4},
        {309, 3, 3},     {309, 4, 0},    {310, 2, 1},     {310, 0, 0},     {311, 2, 0},
        {312, 2, 0},     {313, 2, 0},    {314, 10, 4},    {315, 27, 27},   {315, 28, 1},
        {316, 2, 0},     {317, 2, 0},    {318, 2, 0},     {319, 200, 200}, {327, 2, 2},
        {327, 3, 1},     {328, 2, 0},    {329, 2, 0},     {330, 3, 3},     {330, 4, 0},
        {331, 2, 1},     {332, 1, 1},    {332, 2, 0},     {320, 2, 2},     {320, 3, 0},
        {336, 15, 15},   {336, 16, 255}, {337, 254, 255}, {338, 255, 255}, {339, 0, 0},
        {344, 2, 3},     {345, 16, 17},  {346, 17, 256},  {351, 254, 256}, {322, 200, 200},
        {904, 255, 255},
    };
    RadioData& r = record();
    RadioFlags& f = document.workingFlags;
    // Lookup by address only. A std::map rejects duplicates, so each address names exactly one
    // field.
    const std::map<std::size_t, std::int16_t*> fieldAt = {
        {304, &r.options.timeOutTimer},
        {305, &r.options.totWarningTime},
        {306, &r.options.voicePrompt},
        {307, &r.options.callResponse},
        {308, &r.options.squelchLevel},
        {309, &r.options.batterySave},
        {310, &r.options.beep},
        {311, &r.options.voxCancelOperation},
        {312, &r.options.frequencyShow},
        {313, &r.options.voxEnabled},
        {314, &r.options.voxLevel},
        {315, &r.options.voxDelay},
        {316, &r.options.voxProceedTone},
        {317, &r.options.compander},
        {318, &r.options.cloneMode},
        {319, &r.options.noSignallingTailElimination},
        {327, &r.options.micNoiseReduction},
        {328, &f.alertEnabled},
        {329, &f.functionEnabled},
        {330, &r.options.tailEliminationType},
        {331, &r.options.resetAllowed},
        {332, &f.bandExtension},
        {320, &r.scan.priorityMode},
        {322, &r.scan.lookBackTimeA},
        {336, &r.keys.pf1},
        {337, &r.keys.pf2},
        {338, &r.keys.pf1Long},
        {339, &r.keys.pf2Long},
        {344, &r.scan.priorityChannel[0]},
        {345, &r.scan.priorityChannel[1]},
        {346, &r.scan.priorityChannel[2]},
        {351, &r.scan.priorityChannel[7]},
        {904, &r.dtmf.groupCode},
    };
    // The cases share one image without reset, so earlier planted bytes stay. Each decode reads
    // the whole image, but only the field for the planted address is checked.
    for (const CheckCase& test : cases) {
        image[test.address] = test.stored;
        decode();
        EXPECT_EQ(*fieldAt.at(test.address), test.expected)
            << "byte " << test.address << " = " << int{test.stored};
    }
}

// The encoder writes values as given; the limits apply only when decoding.
TEST_F(ImageCodecTest, OutOfListOptionValuesAreWrittenButReadBackCorrected) {
    record().options.callResponse = 5;
    record().options.voxDelay = 28;
    EncodeDocument(document, image);
    EXPECT_EQ(image[307], 5);
    EXPECT_EQ(image[315], 28);
    decode();
    EXPECT_EQ(record().options.callResponse, 0);
    EXPECT_EQ(record().options.voxDelay, 1);
}

TEST_F(ImageCodecTest, PriorityChannelIsKeptMinusOne) {
    record().scan.priorityChannel[0] = 255;
    record().scan.priorityChannel[1] = 3;
    EncodeDocument(document, image);
    // 255 - 1 = 254 is written. Decoding adds one back to 255, which is above 17, so it becomes
    // 256.
    EXPECT_EQ(image[344], 254);
    EXPECT_EQ(image[345], 2);
    decode();
    EXPECT_EQ(record().scan.priorityChannel[0], 256);
    EXPECT_EQ(record().scan.priorityChannel[1], 3);
}

// ---- identification and band ----

TEST_F(ImageCodecTest, ModelAndBandComeFromTheDocumentState) {
    document.modelCode = "MX7";
    // This band label gives band index 1, written at 422 next to the model text.
    document.SetBand("200 - 260 MHz");
    EncodeDocument(document, image);
    // The model text is nul-padded through 421.
    EXPECT_EQ(at(417, 6), (Bytes{'M', 'X', '7', 0, 0, 1}));
    EXPECT_EQ(record().modelCode.fieldText(), "MX7");
    EXPECT_EQ(record().bandIndex, 1);
    EXPECT_EQ(image[416], 0xFF);  // the radio's own identification bytes stay
    EXPECT_EQ(at(423, 5), Bytes(5, 0xFF));
}

TEST_F(ImageCodecTest, DecodedBandFollowsTheIdentificationAnswer) {
    AddChannel(1);
    EncodeDocument(document, image);  // byte 422 = 2, the document's UHF band
    // Only the record's model code changes after encoding, so the document's model code after
    // decode shows which source it came from.
    record().modelCode.assignValueThenNul("MX7KB");

    // Band code 0 selects index 0 and the 136 - 174 MHz limits.
    decode(0);
    EXPECT_EQ(record().bandIndex, 0);
    EXPECT_EQ(document.band.label, "136 - 174 MHz");
    EXPECT_EQ(document.band.lower, 136.0);
    EXPECT_EQ(document.band.upper, 174.0);
    EXPECT_EQ(document.modelCode, "MX7KB");  // from the record, not from the image

    decode(7);  // an unknown band code is taken as the UHF band
    EXPECT_EQ(record().bandIndex, 2);
    EXPECT_EQ(document.band.label, "400 - 480 MHz");

    // Called without a band code, decoding takes the band from byte 422, set here to 1.
    image[422] = 1;
    DecodeDocument(document, image, infoFlags);
    EXPECT_EQ(document.band.label, "200 - 260 MHz");
    EXPECT_FALSE(document.suppressMessages);
}

// ---- texts and digit codes ----

TEST_F(ImageCodecTest, DigitCodesAreOneHexDigitPerByte) {
    RadioData& r = record();
    r.dtmf.remoteStunCode.assignValueThenNul("12AE");
    r.dtmf.remoteKillCode.assign("0123456789ABCDEF");
    r.dtmf.dtmfBotCode.assignValueThenNul("*#1");  // older files may still hold "*" and "#"
    r.dtmf.selfId.assign("9876543210");
    r.dtmfMemoryCount = 2;
    r.dtmfMemory[0] = {16, {}};
    r.dtmfMemory[0].digits.assignValueThenNul("555");
    r.dtmfMemory[1] = {2, {}};
    r.dtmfMemory[1].digits.assignValueThenNul("0F");
    EncodeDocument(document, image);

    // The remote stun code occupies 768-783, one digit value per byte, with FF after the last
    // digit.
    EXPECT_EQ(at(768, 16), (Bytes{1, 2, 0xA, 0xE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(at(784, 16), (Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    // The BOT code sits at 864. "*" and "#" are written as E and F.
    EXPECT_EQ(at(864, 4), (Bytes{0xE, 0xF, 1, 0xFF}));
    EXPECT_EQ(at(880, 16), Bytes(16, 0xFF));
    EXPECT_EQ(at(912, 10), (Bytes{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    // Memory blocks are at 512 + 16 * (number - 1), so memory 2 is at 528 and memory 16 at 752,
    // each FF-terminated.
    EXPECT_EQ(at(512 + 16, 3), (Bytes{0, 0xF, 0xFF}));
    EXPECT_EQ(at(512 + 240, 4), (Bytes{5, 5, 5, 0xFF}));

    // The third digit becomes 0x10, so the remote stun code decodes as "12" only.
    image[770] = 0x10;  // decoding stops at the first byte above 15
    decode();
    // The raw field shows a nul after the last digit and spaces filling the rest of its 16
    // characters.
    EXPECT_EQ(r.dtmf.remoteStunCode.raw(), std::string("12\0", 3) + std::string(13, ' '));
    EXPECT_EQ(r.dtmf.remoteKillCode.fieldText(), "0123456789ABCDEF");
    // E and F decode as letters, not "*" and "#".
    EXPECT_EQ(r.dtmf.dtmfBotCode.fieldText(), "EF1");
    EXPECT_EQ(r.dtmf.dtmfEotCode.fieldText(), "");
    EXPECT_EQ(r.dtmf.selfId.raw(), "9876543210");
    ASSERT_EQ(r.dtmfMemoryCount, 2);
    // Decoded memories come back ordered by number, so memory 2 leads even though it sat second in
    // the document.
    EXPECT_EQ(r.dtmfMemory[0].number, 2);
    EXPECT_EQ(r.dtmfMemory[0].digits.fieldText(), "0F");
    EXPECT_EQ(r.dtmfMemory[1].number, 16);
}

// An earlier read leaves memories above 511, where the write command does not fill with FF.
TEST_F(ImageCodecTest, MemoriesMissingFromTheDocumentAreWrittenEmpty) {
    // The memory area is pre-filled with 0x03 so that any block the encoder skipped would show.
    std::fill(image.begin() + 512, image.begin() + 768, std::uint8_t{0x03});
    record().dtmfMemoryCount = 1;
    record().dtmfMemory[0] = {4, {}};
    record().dtmfMemory[0].digits.assignValueThenNul("7");
    EncodeDocument(document, image);
    // Only memory 4 carries a digit. The other fifteen blocks come out entirely FF.
    for (int number = 1; number <= 16; ++number) {
        std::size_t block = 512 + 16 * static_cast<std::size_t>(number - 1);
        Bytes expected(16, 0xFF);
        if (number == 4) expected[0] = 7;
        EXPECT_EQ(at(block, 16), expected) << "memory " << number;
    }
}

TEST_F(ImageCodecTest, EmbeddedMessageLinesAreSingleByteCharacters) {
    // Bytes above 0x7F are copied as single characters, unchanged.
    record().embeddedMessage.line1.assignValueThenNul("HELLO \xB0\xA1");
    record().embeddedMessage.line2.assign(std::string(32, 'Z'));
    EncodeDocument(document, image);
    EXPECT_EQ(at(352, 9), (Bytes{'H', 'E', 'L', 'L', 'O', ' ', 0xB0, 0xA1, 0xFF}));
    EXPECT_EQ(at(360, 24), Bytes(24, 0xFF));
    EXPECT_EQ(at(384, 32), Bytes(32, 'Z'));

    image[356] = 0xFF;
    decode();
    EXPECT_EQ(record().embeddedMessage.line1.raw(),
              std::string("HELL\0", 5) + std::string(27, ' '));
    EXPECT_EQ(record().embeddedMessage.line2.fieldText(), std::string(32, 'Z'));
}

// ---- what the encoder leaves alone ----

// The encoder writes exactly the bytes it owns; the others keep their value.
TEST_F(ImageCodecTest, BytesTheEncoderDoesNotOwnKeepTheirValue) {
    // The 0xA5 fill separates untouched bytes from written ones. Every address outside the kept
    // set must change, so the encoder's output there must differ from 0xA5.
    image.fill(0xA5);
    AddChannel(1);
    EncodeDocument(document, image);
    std::set<std::size_t> kept;
    auto keep = [&](std::size_t from, std::size_t to) {
        for (std::size_t a = from; a <= to; ++a) kept.insert(a);
    };
    // 0-15 precede the first channel block. Byte 31 is offset 15 of channel 1's block, which the
    // encoder leaves alone.
    keep(0, 15);
    keep(31, 31);   // channel 1, byte 15
    keep(32, 271);  // positions without a channel
    // 321, 333-335 and 340-343 are gaps between the radio-wide byte fields.
    keep(321, 321);
    keep(333, 335);
    keep(340, 343);
    keep(416, 416);
    keep(423, 511);  // identification from the radio, record area, test-data block
    // 800-863, 905-911 and 922 onward are likewise never written.
    keep(800, 863);
    keep(905, 911);
    keep(922, 1023);
    for (std::size_t a = 0; a < image.size(); ++a) {
        if (kept.count(a) != 0) {
            EXPECT_EQ(image[a], 0xA5) << "address " << a;
        } else {
            EXPECT_NE(image[a], 0xA5) << "address " << a << " was not written";
        }
    }
}

// ---- values the editors do not produce ----

struct UnsafeCase {
    // Case label shown by SCOPED_TRACE.
    const char* name;
    // Edits the document after encodeOnto has reset it and added channel 1.
    std::function<void(Document&)> set;
    std::map<std::size_t, std::uint8_t> changed;  // every byte that differs from the baseline
};

// Whatever a damaged file holds, each value stays in its own byte or bits.
TEST_F(ImageCodecTest, ValuesOutsideTheirRangeStayInTheirOwnBytes) {
    // Slot 0 is the channel that encodeOnto adds at position 1.
    auto channel = [](Document& d) -> ChannelRecord& { return d.WorkingRecord.channels[0]; };
    // txPower 7 encodes like 1, and busyLockout 9 and pttId 6 cap at 3. Spacing -1 clears bit 6,
    // callCode1 40 caps at 16, and callCode2 -3 counts as none. Channel number 17, or count -2,
    // leaves position 1's block at A5 with present and scan bytes 0. Count 40 changes nothing
    // here. Radio-wide bytes clamp to 0 or 255.
    const std::vector<UnsafeCase> cases = {
        {"txPower 7", [&](Document& d) { channel(d).txPower = 7; }, {}},
        {"txPower 0 for comparison", [&](Document& d) { channel(d).txPower = 0; }, {{28, 0x40}}},
        {"busyLockout 9", [&](Document& d) { channel(d).busyLockout = 9; }, {{28, 0x47}}},
        {"channelSpacing -1", [&](Document& d) { channel(d).channelSpacing = -1; }, {{28, 0x04}}},
        {"optSignal 2 keeps signalRelation",
         [&](Document& d) { channel(d).optSignal = 2; },
         {{29, 0x04}}},
        {"pttId 6", [&](Document& d) { channel(d).pttId = 6; }, {{29, 0x03}}},
        {"signalRelation 2", [&](Document& d) { channel(d).signalRelation = 2; }, {{29, 0x08}}},
        {"callCode1 40", [&](Document& d) { channel(d).callCode1 = 40; }, {{29, 0x10}, {30, 0x0F}}},
        {"callCode2 -3", [&](Document& d) { channel(d).callCode2 = -3; }, {}},
        {"receive text with a letter",
         [&](Document& d) { channel(d).rxFrequency.assign("43A"); },
         {{16, 0xFF}, {17, 0xFF}, {18, 0xFF}, {19, 0xFF}}},
        {"tone of two digits", [&](Document& d) { channel(d).decodeTone.assign("01"); }, {}},
        {"tone that is not hex", [&](Document& d) { channel(d).encodeTone.assign("0G00"); }, {}},
        {"channel number 17",
         [&](Document& d) { channel(d).channelNumber = 17; },
         {{16, 0xA5},
          {17, 0xA5},
          {18, 0xA5},
          {19, 0xA5},
          {20, 0xA5},
          {21, 0xA5},
          {22, 0xA5},
          {23, 0xA5},
          {24, 0xA5},
          {25, 0xA5},
          {26, 0xA5},
          {27, 0xA5},
          {28, 0xA5},
          {29, 0xA5},
          {30, 0xA5},
          {272, 0},
          {288, 0}}},
        {"channel count 40", [](Document& d) { d.WorkingRecord.channelCount = 40; }, {}},
        {"channel count -2",
         [](Document& d) { d.WorkingRecord.channelCount = -2; },
         {{16, 0xA5},
          {17, 0xA5},
          {18, 0xA5},
          {19, 0xA5},
          {20, 0xA5},
          {21, 0xA5},
          {22, 0xA5},
          {23, 0xA5},
          {24, 0xA5},
          {25, 0xA5},
          {26, 0xA5},
          {27, 0xA5},
          {28, 0xA5},
          {29, 0xA5},
          {30, 0xA5},
          {272, 0},
          {288, 0}}},
        {"timeOutTimer 300",
         [](Document& d) { d.WorkingRecord.options.timeOutTimer = 300; },
         {{304, 0xFF}}},
        {"squelchLevel -1",
         [](Document& d) { d.WorkingRecord.options.squelchLevel = -1; },
         {{308, 0x00}}},
        {"pf2 1000", [](Document& d) { d.WorkingRecord.keys.pf2 = 1000; }, {{337, 0xFF}}},
        {"bandExtension 256",
         [](Document& d) { d.workingFlags.bandExtension = 256; },
         {{332, 0xFF}}},
        {"groupCode 300", [](Document& d) { d.WorkingRecord.dtmf.groupCode = 300; }, {}},
        {"priority channel 0 is none",
         [](Document& d) { d.WorkingRecord.scan.priorityChannel[3] = 0; },
         {}},
        {"priority channel 300",
         [](Document& d) { d.WorkingRecord.scan.priorityChannel[3] = 300; },
         {{347, 0xFF}}},
        {"DTMF code with a letter past F",
         [](Document& d) { d.WorkingRecord.dtmf.remoteKillCode.assign("12X4"); },
         {{784, 1}, {785, 2}}},
        {"memory number 17",
         [](Document& d) {
             d.WorkingRecord.dtmfMemoryCount = 1;
             d.WorkingRecord.dtmfMemory[0] = {17, {}};
             d.WorkingRecord.dtmfMemory[0].digits.assign("1234");
         },
         {}},
        {"memory number 0",
         [](Document& d) {
             d.WorkingRecord.dtmfMemoryCount = 1;
             d.WorkingRecord.dtmfMemory[0] = {0, {}};
             d.WorkingRecord.dtmfMemory[0].digits.assign("1234");
         },
         {}},
        {"memory count 99", [](Document& d) { d.WorkingRecord.dtmfMemoryCount = 99; }, {}},
    };
    // Builds one encoded image from defaults plus a single channel at position 1 and the case's
    // edit, on an A5-filled image.
    auto encodeOnto = [&](const std::function<void(Document&)>& set) {
        ResetToDefaults(document);
        document.WorkingRecord.channelCount = 0;
        AddChannel(1);
        // groupCode 255 makes the baseline byte 904 equal to what 300 is clamped to, so that case
        // expects no change.
        document.WorkingRecord.dtmf.groupCode = 255;
        set(document);
        image.fill(0xA5);
        EncodeDocument(document, image);
        // The lambda's deduced return type is a value, so the baseline keeps its own copy while
        // later cases reuse image.
        return image;
    };
    const RadioImage baseline = encodeOnto([](Document&) {});
    for (const UnsafeCase& test : cases) {
        SCOPED_TRACE(test.name);
        RadioImage result = encodeOnto(test.set);
        // Every address is compared, so any value spilling into a neighbouring byte or bit fails
        // here.
        for (std::size_t a = 0; a < result.size(); ++a) {
            auto expected = test.changed.find(a);
            EXPECT_EQ(result[a], expected == test.changed.end() ? baseline[a] : expected->second)
                << "address " << a;
        }
    }
}

// ---- Setting.ini flags and the radio's record ----

TEST_F(ImageCodecTest, InfoFlagsThatAreZeroTakeTheirBitAndOnesStay) {
    // Bit i of byte 432 sets flags[i] only where that flag is 0. Flags already 1 stay 1.
    infoFlags.flags = {0, 1, 0};
    // Bit 2 sets flags[2].
    image[432] = 0b0000'0100;
    decode();
    EXPECT_EQ(infoFlags.flags, (std::array<std::int16_t, 3>{0, 1, 1}));
    // Bit 0 sets flags[0]. Bits above 2 have no flag to set.
    image[432] = 0b1111'1001;
    // The three-argument DecodeRecord applies the same rule as a full decode.
    DecodeRecord(image, document.localMessage, infoFlags);
    EXPECT_EQ(infoFlags.flags, (std::array<std::int16_t, 3>{1, 1, 1}));
    // A zero byte clears nothing.
    image[432] = 0;
    decode();
    EXPECT_EQ(infoFlags.flags, (std::array<std::int16_t, 3>{1, 1, 1}));
}

TEST_F(ImageCodecTest, RecordAreaFillsTheLocalMessageRecord) {
    // Model code at 433-437 and band at 438. Byte 439 is skipped, the area code starts at 440, and
    // the nul at 442 ends it before 'X'.
    put(433, {'M', 'X', '7', 'K', 'B', 2, 0xEE, 'C', 'N', 0x00, 'X'});
    put(448, Bytes(16, '7'));
    // The production date stops at the FF and drops the trailing spaces, giving "2026-03".
    put(464, {'2', '0', '2', '6', '-', '0', '3', ' ', ' ', 0xFF, '9'});
    put(480, {'0', '3', '-', '1', '-', 'E', '-', '1'});
    // The user code at 488 stops at the 0x00.
    put(488, {'0', '0', 0x00, 'A'});
    LocalMessageRecord& r = document.localMessage;
    // A copy taken before decoding shows which fields decoding leaves alone.
    const LocalMessageRecord before = r;
    DecodeRecord(image, r);
    EXPECT_EQ(r.modelCode, "MX7KB");
    EXPECT_EQ(r.band, 2);
    EXPECT_EQ(r.areaCode, "CN");
    EXPECT_EQ(r.serialNumber.raw(), std::string(16, '7'));
    EXPECT_EQ(r.productionDate.raw(), std::string("2026-03\0", 8) + std::string(8, ' '));
    EXPECT_EQ(r.batchNumber.raw(), "03-1-E-1");
    EXPECT_EQ(r.userCode.raw(), std::string("00\0 ", 4));
    EXPECT_EQ(r.maintenanceDate, before.maintenanceDate);
    EXPECT_EQ(r.firmwareVersion, before.firmwareVersion);
    EXPECT_EQ(r.seller, before.seller);
}

// ---- test-data block ----

TEST(ImageTestDataBlock, DecodesOneAndTwoByteEntries) {
    // The 16 bytes become 16 entries. Entries 3 and 8 are big-endian pairs (bytes 3-4 and 9-10),
    // every other byte is one entry, and entries 14 and 15 have no byte, so they read 0.
    const TestDataBlock block = {1, 2, 3, 0x01, 0x02, 6, 7, 8, 9, 0xFF, 0xFF, 12, 13, 14, 15, 0xFE};
    TestDataTable table = DecodeBlock(block);
    EXPECT_EQ(table, (TestDataTable{1, 2, 3, 0x0102, 6, 7, 8, 9, 255, 12, 13, 14, 15, 0xFE, 0, 0}));

    // When a pair's high byte has bit 7 set, only the low byte counts: 0x80 0x10 gives 0x10, and
    // FF FF above gives 255. 0x7F 0xFF stays 32767.
    TestDataTable highBit = DecodeBlock(TestDataBlock{0, 0, 0, 0x80, 0x10, 0, 0, 0, 0, 0x7F, 0xFF});
    EXPECT_EQ(highBit[3], 0x10);
    EXPECT_EQ(highBit[8], 0x7FFF);
}

TEST(ImageTestDataBlock, EncodesEntriesAndLimitsThoseOutOfRange) {
    // One-byte entries must fit 0..255, 300 splits into 0x01 0x2C, and entries 14 and 15 are not
    // written.
    TestDataTable table{10, 255, 0, 300, 4, 5, 6, 7, 32767, 9, 10, 11, 12, 13, 99, 98};
    EXPECT_EQ(EncodeBlock(table),
              (TestDataBlock{10, 255, 0, 0x01, 0x2C, 4, 5, 6, 7, 0x7F, 0xFF, 9, 10, 11, 12, 13}));
    // 256 clamps to 255, and negatives clamp to 0 in both one-byte and two-byte entries.
    table[0] = 256;
    table[1] = -1;
    table[3] = -5;
    EXPECT_EQ(EncodeBlock(table),
              (TestDataBlock{255, 0, 0, 0, 0, 4, 5, 6, 7, 0x7F, 0xFF, 9, 10, 11, 12, 13}));

    // Marker bytes on each side show that the image form writes a 16-byte block strictly between
    // 495 and 512.
    RadioImage image{};
    image[495] = 0x11;
    image[512] = 0x22;
    table = {1, 2, 3, 1000, 5, 6, 7, 8, 2000, 10, 11, 12, 13, 14, 0, 0};
    EncodeBlock(table, image);
    EXPECT_EQ(image[495], 0x11);
    EXPECT_EQ(image[512], 0x22);
    // Reading the block from the image gives back the same table, entries 14 and 15 included as 0.
    EXPECT_EQ(DecodeBlock(image), table);
}

}  // namespace
