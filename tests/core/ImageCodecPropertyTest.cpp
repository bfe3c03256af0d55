/*
 * Builds pseudo-random documents, seeded for repeatability, from only the values the editors can
 * produce. Each one is encoded into a radio image and decoded into a second, freshly reset
 * document, and the two are compared field by field. Channels and DTMF memories are matched by
 * number, not slot. Option fields, codes and the priority value that the image does not carry or
 * changes are normalised before comparing. Fields outside the image must keep the second
 * document's reset values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "ImageCodecFixture.h"
#include "core/model/Band.h"

using namespace tvr7::core;

namespace {

// Random documents made only of values the editors can produce.
class EditorDocuments {
public:
    // A fixed start value gives an mt19937 that yields the same documents on every run.
    explicit EditorDocuments(std::uint32_t startValue) : random_(startValue) {}

    // Resets first so that anything not filled keeps its default. The band is chosen before the
    // channels because frequencies are drawn within its limits.
    void Fill(Document& document) {
        ResetToDefaults(document);
        document.SetBand(BandLabel(Between(0, 2)));
        RadioData& r = document.WorkingRecord;
        FillChannels(document, r);
        FillOptions(r.options);
        RadioFlags& f = document.workingFlags;
        f.alertEnabled = Flag();
        f.functionEnabled = Flag();
        f.bandExtension = Flag();
        for (std::int16_t* key : {&r.keys.pf1, &r.keys.pf2, &r.keys.pf1Long, &r.keys.pf2Long}) {
            *key = OneIn(5) ? 255 : Between(0, 15);
        }
        FillScan(r.scan);
        FillDtmf(r);
        r.embeddedMessage.line1.assignValueThenNul(Line());
        r.embeddedMessage.line2.assignValueThenNul(Line());
    }

private:
    // Both ends are inclusive.
    std::int16_t Between(int low, int high) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(low, high)(random_));
    }
    std::int16_t Flag() { return Between(0, 1); }
    // True with a chance of one in n.
    bool OneIn(int n) { return Between(1, n) == 1; }

    // Gives count distinct numbers from 1-16 in random order; count must lie in 0..16.
    std::vector<int> SomeNumbers(int count) {
        std::vector<int> numbers(16);
        std::iota(numbers.begin(), numbers.end(), 1);
        std::shuffle(numbers.begin(), numbers.end(), random_);
        numbers.resize(static_cast<std::size_t>(count));
        return numbers;
    }

    // Scales the limits to five decimals, so 136.0 becomes 13600000. It draws a value between them
    // and zero-pads it to eight digits, the stored form. The upper limit is passed in so that
    // transmit can use its own limit.
    std::string Frequency(const BandState& band, double upper) {
        int low = static_cast<int>(band.lower * 100000);
        int high = static_cast<int>(upper * 100000);
        char digits[16];
        std::snprintf(digits, sizeof digits, "%08d",
                      std::uniform_int_distribution<int>(low, high)(random_));
        return digits;
    }

    std::string Tone() {
        // Case 0 keeps FFFF. The other cases add a drawn offset to a base code and print four
        // upper-case hex digits, so 0x0100 plus 5 gives "0105".
        int code = 0xFFFF;
        switch (Between(0, 4)) {
            case 1:
                code = 0x0100 + Between(0, 49);
                break;
            case 2:
                code = 0x0200 + Between(0, 115);
                break;
            case 3:
                code = 0x0300 + Between(0, 115);
                break;
            case 4:
                code = 0x8000 + Between(500, 2600);
                break;
            default:
                break;
        }
        char text[8];
        std::snprintf(text, sizeof text, "%04X", code);
        return text;
    }

    std::string Digits(int longest) {
        static const char kDigits[] = "0123456789ABCDEF";
        // The length is drawn from 0..longest, and each character is one of sixteen hex-digit
        // characters.
        std::string text(static_cast<std::size_t>(Between(0, longest)), '0');
        for (char& c : text) c = kDigits[Between(0, 15)];
        return text;
    }

    // Printable ASCII and double-byte GB2312 characters, as the embedded message editor takes.
    std::string Line() {
        std::string text;
        std::size_t length = static_cast<std::size_t>(Between(0, 32));
        while (text.size() < length) {
            // A double-byte character is added only while two bytes remain, so the line never ends
            // on half a character. The total stays within 0-32 bytes.
            if (text.size() + 1 < length && OneIn(4)) {
                text += static_cast<char>(Between(0xB0, 0xF7));
                text += static_cast<char>(Between(0xA1, 0xFE));
            } else {
                text += static_cast<char>(Between(0x20, 0x7E));
            }
        }
        return text;
    }

    void FillChannels(Document& document, RadioData& r) {
        // Channels occupy slots 0..count-1 in order, with distinct positions drawn from 1-16.
        std::vector<int> positions = SomeNumbers(Between(0, 16));
        r.channelCount = static_cast<std::int16_t>(positions.size());
        for (std::size_t slot = 0; slot < positions.size(); ++slot) {
            ChannelRecord& c = r.channels[slot];
            c = ChannelRecord{};
            c.channelNumber = static_cast<std::int16_t>(positions[slot]);
            c.FreDataOK = 1;
            c.rxFrequency.assign(
                Frequency(document.band, document.UpperLimit(FrequencyKind::Receive)));
            // A receive-only channel (one in four) has transmit FFFFFFFF, encode tone FFFF and
            // reverse 0.
            bool receiveOnly = OneIn(4);
            c.txFrequency.assign(
                receiveOnly
                    ? "FFFFFFFF"
                    : Frequency(document.band, document.UpperLimit(FrequencyKind::Transmit)));
            c.txNotEntered = Flag();
            c.decodeTone.assign(Tone());
            c.encodeTone.assign(receiveOnly ? "FFFF" : Tone());
            c.spUnmute = Between(0, 2);
            c.txPower = Flag();
            c.channelSpacing = Flag();
            c.busyLockout = Between(0, 2);
            c.pttId = Between(0, 3);
            c.autodialMemory = Between(0, 15);
            c.scanAdd = Flag();
            c.reverse = receiveOnly ? 0 : Flag();
            c.talkAround = Flag();
            c.optSignal = Flag();
            c.signalRelation = Flag();
            c.callCode1 = Between(0, 16);
            c.callCode2 = Between(0, 16);
        }
    }

    void FillOptions(OptionFeatures& o) {
        o.timeOutTimer = Between(0, 40);
        o.totWarningTime = Between(5, 10);
        o.squelchLevel = Between(0, 9);
        o.voicePrompt = Between(0, 2);
        o.batterySave = Between(0, 3);
        o.beep = Flag();
        o.voxEnabled = Flag();
        o.voxLevel = Between(1, 9);
        o.voxDelay = Between(0, 27);
        o.voxCancelOperation = Flag();
        o.voxProceedTone = Flag();
        o.frequencyShow = Flag();
        o.cloneMode = Flag();
        o.noSignallingTailElimination = Between(0, 2);
        o.tailEliminationType = Between(0, 3);
        o.callResponse = Between(0, 4);  // 5 reads back as 0, see the codec test
        o.compander = Flag();
        o.micNoiseReduction = Between(0, 2);
        o.resetAllowed = Flag();
    }

    void FillScan(ScanSettings& s) {
        s.priorityMode = Between(0, 2);
        // One priority entry in three is left empty (255).
        for (std::int16_t& p : s.priorityChannel) p = OneIn(3) ? 255 : Between(1, 16);
        s.lookBackTimeA = Between(0, 9);
        s.lookBackTimeB = Between(0, 9);
        s.revertChannel = Between(0, 3);
        s.dropoutDelayTime = Between(0, 9);
        s.txDwellTime = Between(0, 9);
    }

    void FillDtmf(RadioData& r) {
        DtmfSettings& d = r.dtmf;
        d.dtmfSpeed = Between(0, 5);
        d.firstDigitTime = Between(0, 10);
        d.firstDigitDelay = Between(0, 100);
        d.starHashTone = Between(0, 10);
        d.dCodeAssignment = Between(0, 3);
        d.sideTone = Flag();
        d.selfId.assignValueThenNul(Digits(10));
        d.groupCode = OneIn(3) ? 255 : Between(0, 15);
        d.autoResetTimer = Between(0, 60);
        d.decodingResponse = Between(0, 3);
        for (FixedText<16>* code :
             {&d.dtmfBotCode, &d.dtmfEotCode, &d.remoteStunCode, &d.remoteKillCode}) {
            code->assignValueThenNul(Digits(16));
        }
        std::vector<int> numbers = SomeNumbers(Between(0, 16));
        r.dtmfMemoryCount = static_cast<std::int16_t>(numbers.size());
        for (std::size_t slot = 0; slot < numbers.size(); ++slot) {
            r.dtmfMemory[slot].number = static_cast<std::int16_t>(numbers[slot]);
            std::string digits = Digits(16);
            // A memory entry always holds at least one digit.
            if (digits.empty()) digits = "0";
            r.dtmfMemory[slot].digits.assignValueThenNul(digits);
        }
    }

    std::mt19937 random_;
};

// Keys each channel by its channelNumber. A repeated number would keep only the last slot; the
// generator gives distinct numbers, so the size equals the count.
std::map<int, const ChannelRecord*> ChannelsByNumber(const RadioData& r) {
    std::map<int, const ChannelRecord*> channels;
    for (int i = 0; i < r.channelCount; ++i) {
        const ChannelRecord& c = r.channels[static_cast<std::size_t>(i)];
        channels[c.channelNumber] = &c;
    }
    return channels;
}

std::map<int, std::string> MemoriesByNumber(const RadioData& r) {
    std::map<int, std::string> memories;
    for (int i = 0; i < r.dtmfMemoryCount; ++i) {
        const DtmfMemoryEntry& e = r.dtmfMemory[static_cast<std::size_t>(i)];
        memories[e.number] = e.digits.fieldText();
    }
    return memories;
}

// Compares the frequency and tone texts and the listed fields through member pointers. The
// read-back channel must have FreDataOK set. spUnmute, txNotEntered and autodialMemory are not
// compared.
void ExpectSameChannel(const ChannelRecord& a, const ChannelRecord& b) {
    EXPECT_EQ(a.rxFrequency.fieldText(), b.rxFrequency.fieldText());
    EXPECT_EQ(a.txFrequency.fieldText(), b.txFrequency.fieldText());
    EXPECT_EQ(a.decodeTone.fieldText(), b.decodeTone.fieldText());
    EXPECT_EQ(a.encodeTone.fieldText(), b.encodeTone.fieldText());
    EXPECT_EQ(b.FreDataOK, 1);
    const std::int16_t ChannelRecord::*carried[] = {
        &ChannelRecord::txPower,    &ChannelRecord::channelSpacing, &ChannelRecord::busyLockout,
        &ChannelRecord::pttId,      &ChannelRecord::scanAdd,        &ChannelRecord::reverse,
        &ChannelRecord::talkAround, &ChannelRecord::optSignal,      &ChannelRecord::signalRelation,
        &ChannelRecord::callCode1,  &ChannelRecord::callCode2};
    for (auto field : carried) EXPECT_EQ(a.*field, b.*field);
}

void ExpectSameDtmf(const DtmfSettings& a, const DtmfSettings& b) {
    EXPECT_EQ(a.dtmfSpeed, b.dtmfSpeed);
    EXPECT_EQ(a.firstDigitTime, b.firstDigitTime);
    EXPECT_EQ(a.firstDigitDelay, b.firstDigitDelay);
    EXPECT_EQ(a.starHashTone, b.starHashTone);
    EXPECT_EQ(a.dCodeAssignment, b.dCodeAssignment);
    EXPECT_EQ(a.sideTone, b.sideTone);
    EXPECT_EQ(a.selfId.fieldText(), b.selfId.fieldText());
    EXPECT_EQ(a.groupCode, b.groupCode);
    EXPECT_EQ(a.autoResetTimer, b.autoResetTimer);
    EXPECT_EQ(a.decodingResponse, b.decodingResponse);
    EXPECT_EQ(a.dtmfBotCode.fieldText(), b.dtmfBotCode.fieldText());
    EXPECT_EQ(a.dtmfEotCode.fieldText(), b.dtmfEotCode.fieldText());
    EXPECT_EQ(a.remoteStunCode.fieldText(), b.remoteStunCode.fieldText());
    EXPECT_EQ(a.remoteKillCode.fieldText(), b.remoteKillCode.fieldText());
}

// The fields of the option table; micSensitivity, the scrambler, PTT ID and the two codes are
// not in the image.
void ExpectSameOptions(OptionFeatures a, OptionFeatures b) {
    // The arguments are copies, so blanking these fields leaves the callers' records alone.
    for (OptionFeatures* o : {&a, &b}) {
        o->micSensitivity = o->scramblerActivation = o->scramblerBackup = 0;
        o->pttIdType = o->pttIdTiming = 0;
        o->botCode = o->eotCode = FixedText<16>{};
    }
    EXPECT_EQ(a, b);
}

// "No priority channel" (255) is written as 254 and reads back as 256.
ScanSettings AsReadBack(ScanSettings scan) {
    // After this mapping a written 255 compares equal to the 256 that decoding gives.
    for (std::int16_t& p : scan.priorityChannel) {
        if (p == kNoPriorityChannel) p = 256;
    }
    return scan;
}

class ImageCodecPropertyTest : public tvr7::test::ImageCodecFixture {};

TEST_F(ImageCodecPropertyTest, EditorDocumentsSurviveEncodeThenDecode) {
    constexpr std::uint32_t kStartValue = 20260307;
    // The number of documents tried in one run.
    constexpr int kDocuments = 400;
    EditorDocuments documents(kStartValue);
    Document readBack(prompts, language, clock);
    for (int i = 0; i < kDocuments; ++i) {
        SCOPED_TRACE("document " + std::to_string(i));
        documents.Fill(document);
        // Refills bytes 0..511 with FF each round, as the fixture constructor does, so one
        // document's bytes cannot carry into the next.
        std::fill(image.begin(), image.begin() + 512, std::uint8_t{0xFF});
        EncodeDocument(document, image);

        ResetToDefaults(readBack);
        // Snapshots the reset record so the fields the image does not carry can be checked for
        // being left unchanged.
        const RadioData untouched = readBack.WorkingRecord;
        InfoFlags flags;
        // The band index is handed over from the written record instead of being read from the
        // image.
        DecodeDocument(readBack, image, flags, document.WorkingRecord.bandIndex);

        const RadioData& a = document.WorkingRecord;
        const RadioData& b = readBack.WorkingRecord;
        auto written = ChannelsByNumber(a);
        auto read = ChannelsByNumber(b);
        // Equal sizes plus every written number found on the read side means both sides hold the
        // same set of channel numbers.
        ASSERT_EQ(written.size(), read.size());
        for (const auto& [number, channel] : written) {
            ASSERT_EQ(read.count(number), 1U) << "channel " << number;
            ExpectSameChannel(*channel, *read[number]);
        }
        EXPECT_EQ(b.bandIndex, a.bandIndex);
        EXPECT_EQ(readBack.band.label, document.band.label);
        ExpectSameOptions(a.options, b.options);
        EXPECT_EQ(readBack.workingFlags, document.workingFlags);
        EXPECT_EQ(b.keys, a.keys);
        EXPECT_EQ(b.scan, AsReadBack(a.scan));
        ExpectSameDtmf(a.dtmf, b.dtmf);
        EXPECT_EQ(MemoriesByNumber(b), MemoriesByNumber(a));
        EXPECT_EQ(b.embeddedMessage.line1.fieldText(), a.embeddedMessage.line1.fieldText());
        EXPECT_EQ(b.embeddedMessage.line2.fieldText(), a.embeddedMessage.line2.fieldText());
        // What the image does not carry stays as it was.
        EXPECT_EQ(b.fleetSync, untouched.fleetSync);
        EXPECT_EQ(b.modelCode, untouched.modelCode);
        EXPECT_EQ(b.options.botCode, untouched.options.botCode);
        EXPECT_EQ(b.dtmf.stunCode, untouched.dtmf.stunCode);
        // Stops after the first failing document so one fault does not repeat across hundreds of
        // traces.
        if (HasFailure()) break;
    }
}

}  // namespace
