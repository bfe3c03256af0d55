/*
 * Tests BatchApply, which creates or rewrites the channels in a range of positions from one
 * BatchParameters set. The fixture runs BatchApply with a random source that hands out queued
 * numbers, and it can limit which batch functions are offered. Each test starts from
 * WindowDefaults, changes a few parameters, calls apply, and then reads channels back by position
 * or lists their numbers in slot order. The cases cover creating and reversing ranges, clearing
 * outside the range, stepping frequencies and tones within the band limits, random tones, the
 * choice between repeater and carrier lockout, masking by offered functions, the single priority
 * recheck, and the sixteen-slot limit. The last test checks the string normalisers used by the
 * entry boxes.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "core/model/BatchApply.h"
#include "core/model/RecordOperations.h"
#include "core/model/Tones.h"
#include "core/storage/BatchFunctionSet.h"

using namespace tvr7::core;

namespace {

// Counts full redisplays for each view so a test can check how often an apply refreshed it.
// Single-row redisplays are not counted.
class CountingViews : public ChannelGridView, public ChannelDetailView, public ScanView {
public:
    void RedisplayRow(int) override {}
    void RedisplayAll() override { ++grid; }
    void RedisplayChannel() override { ++detail; }
    void Redisplay() override { ++scan; }
    int grid = 0, detail = 0, scan = 0;
};

// The window's parameters as it opens, in band "400 - 480 MHz".
BatchParameters WindowDefaults() {
    // Only the start frequencies are set, both at the lower band edge. Every other field keeps the
    // default from BatchParameters.
    BatchParameters p;
    p.rxStart = 400.0;
    p.txStart = 400.0;
    return p;
}

class BatchApplyTest : public tvr7::test::DocumentFixture {
protected:
    // The lambda is BatchApply's random source. It returns the queued values in order and 0.0 once
    // the queue is empty, so a test that queues nothing always draws 0.
    void apply(const BatchParameters& p) {
        BatchApply(document, functions, p, [this] {
            double r = randoms.empty() ? 0.0 : randoms.front();
            if (!randoms.empty()) randoms.pop_front();
            return r;
        });
    }
    // Setting the receive frequency of a missing position creates that channel. For example, "440"
    // is stored as the text "44000000" (MHz in 10 Hz units).
    void add(int position, const char* rx) {
        SetChannelField(document, 1, position, ChannelFieldCode::RxFrequency, rx, false);
    }
    // A missing position records a test failure but still returns slot 0, so the caller never
    // reads an empty optional.
    const ChannelRecord& channel(int position) {
        std::optional<int> slot = FindChannel(document.WorkingRecord, 1, position);
        EXPECT_TRUE(slot) << "no channel at position " << position;
        return document.WorkingRecord.channels[static_cast<std::size_t>(slot.value_or(0))];
    }
    bool exists(int position) {
        return FindChannel(document.WorkingRecord, 1, position).has_value();
    }
    // Returns the channel numbers of the first channelCount slots, which shows both which
    // positions exist and their slot order.
    std::vector<int> numbers() {
        std::vector<int> result;
        for (int i = 0; i < document.WorkingRecord.channelCount; ++i) {
            result.push_back(
                document.WorkingRecord.channels[static_cast<std::size_t>(i)].channelNumber);
        }
        return result;
    }
    // Only the named functions take part.
    void offerOnly(std::initializer_list<BatchFunction> offered) {
        // Clears every flag first, so any function left out of the list is not offered. Each flag
        // is indexed by the enum's value.
        functions.fill(0);
        for (BatchFunction f : offered) functions[static_cast<std::size_t>(f)] = 1;
    }
    static std::string tone(const char* text) {
        return ToneCodeFromText(text, UiLanguage::English);
    }

    // Starts as the default set, so a test that never calls offerOnly gets every function offered
    // by default.
    BatchFunctions functions = DefaultBatchFunctionSet();
    std::deque<double> randoms;
};

}  // namespace

// The step is in kHz: 446.00625 + 0.0125 = 446.01875 MHz, which is "44601875". Transmit copies
// receive because txMode keeps its default.
TEST_F(BatchApplyTest, RangeWithStepCreatesChannelsWithTheWindowDefaults) {
    BatchParameters p = WindowDefaults();
    p.first = 3;
    p.last = 5;
    p.rxStart = 446.00625;
    p.rxStep = 12.5;
    apply(p);

    EXPECT_EQ(numbers(), (std::vector<int>{3, 4, 5}));
    const char* expected[] = {"44600625", "44601875", "44603125"};
    for (int position = 3; position <= 5; ++position) {
        SCOPED_TRACE(position);
        const ChannelRecord& c = channel(position);
        EXPECT_EQ(c.rxFrequency.fieldText(), expected[position - 3]);
        EXPECT_EQ(c.txFrequency.fieldText(), expected[position - 3]);
        EXPECT_EQ(c.decodeTone.fieldText(), "FFFF");
        EXPECT_EQ(c.encodeTone.fieldText(), "FFFF");
        EXPECT_EQ(c.txPower, 0);
        EXPECT_EQ(c.channelSpacing, 0);
        EXPECT_EQ(c.pttId, 0);
        EXPECT_EQ(c.busyLockout, 0);
        EXPECT_EQ(c.scanAdd, 0);
        EXPECT_EQ(c.talkAround, 0);
        EXPECT_EQ(c.reverse, 0);
        EXPECT_EQ(c.txNotEntered, 1);  // not changed by the apply
    }
}

// RxFrequency is not offered, so no new channel is made. Only the existing channel 2 takes the
// offered power and scan values, and its frequency is unchanged.
TEST_F(BatchApplyTest, WithoutRxFrequencyOnlyExistingChannelsChange) {
    add(2, "440");
    offerOnly({BatchFunction::TxPower, BatchFunction::ScanAdd});
    BatchParameters p = WindowDefaults();
    p.power = 0;
    p.scan = 1;
    apply(p);
    EXPECT_EQ(numbers(), (std::vector<int>{2}));
    EXPECT_EQ(channel(2).txPower, 0);
    EXPECT_EQ(channel(2).scanAdd, 1);
    EXPECT_EQ(channel(2).rxFrequency.fieldText(), "44000000");
}

// When first is greater than last the two are swapped, so 9..4 fills positions 4 through 9.
TEST_F(BatchApplyTest, ReversedRangeIsExchanged) {
    BatchParameters p = WindowDefaults();
    p.first = 9;
    p.last = 4;
    apply(p);
    EXPECT_EQ(numbers(), (std::vector<int>{4, 5, 6, 7, 8, 9}));
}

// Positions 1..4 and 9..16 are deleted before the range is applied, even though only TxPower is
// offered.
TEST_F(BatchApplyTest, ClearOutsideDeletesChannelsBeyondTheRangeFirst) {
    for (int position = 1; position <= 16; ++position) add(position, "440");
    offerOnly({BatchFunction::TxPower});
    BatchParameters p = WindowDefaults();
    p.first = 5;
    p.last = 8;
    p.clearOutside = true;
    apply(p);
    EXPECT_EQ(numbers(), (std::vector<int>{5, 6, 7, 8}));
}

// The default range covers positions 1..16. Stepping down 1000 kHz from 401 reaches 400 at
// position 2, and every later step is held at 400 without showing a prompt.
TEST_F(BatchApplyTest, DecrementStopsAtTheLowerBandEdgeWithoutWarning) {
    BatchParameters p = WindowDefaults();
    p.rxStart = 401.0;
    p.rxStep = 1000;
    p.rxDown = true;
    apply(p);
    EXPECT_EQ(channel(1).rxFrequency.fieldText(), "40100000");
    for (int position = 2; position <= 16; ++position) {
        EXPECT_EQ(channel(position).rxFrequency.fieldText(), "40000000") << position;
    }
    EXPECT_TRUE(prompts.shown.empty());
}

// Index 0 of the tone list means no tone ("FFFF"). Counting up from the last index wraps to 0 and
// then to 1 (67.0). Counting down by 3 from index 1 gives -2, which wraps to kToneListSize - 2.
TEST_F(BatchApplyTest, DecodeStepsWrapAroundTheToneList) {
    BatchParameters p = WindowDefaults();
    p.first = 1;
    p.last = 3;
    p.decode.start = kToneListSize - 1;  // D765I
    p.decode.interval = 1;
    apply(p);
    EXPECT_EQ(channel(1).decodeTone.fieldText(), tone("D765I"));
    EXPECT_EQ(channel(2).decodeTone.fieldText(), "FFFF");
    EXPECT_EQ(channel(3).decodeTone.fieldText(), tone("67.0"));

    p.decode.start = 1;
    p.decode.interval = 3;
    p.decode.down = true;  // 1, then -2 and -5 from the end of the list
    apply(p);
    EXPECT_EQ(channel(2).decodeTone.fieldText(),
              tone(ToneList(UiLanguage::English)[kToneListSize - 2].c_str()));
}

// The first draw, just over 1/kToneListSize, selects index 1 (67.0). The second draw, 0.0, selects
// no tone. Only two values are queued, so encode must reuse decode's draw; if it drew its own,
// channel 1's encode would get 0.0.
TEST_F(BatchApplyTest, RandomDecodeIsSharedWithEncodeSameAsDecode) {
    BatchParameters p = WindowDefaults();
    p.first = 1;
    p.last = 2;
    p.decode.random = true;
    randoms = {1.0 / kToneListSize + 1e-9, 0.0};
    apply(p);
    EXPECT_EQ(channel(1).decodeTone.fieldText(), tone("67.0"));
    EXPECT_EQ(channel(1).encodeTone.fieldText(), tone("67.0"));
    EXPECT_EQ(channel(2).decodeTone.fieldText(), "FFFF");
    EXPECT_EQ(channel(2).encodeTone.fieldText(), "FFFF");
}

// A lockout of 2 falls back to 1 when the deciding tone is none. The deciding tone is decode, or
// encode when rev is set. Start index 0 is no tone.
TEST_F(BatchApplyTest, RepeaterBecomesCarrierWhenTheDecidingToneIsNone) {
    struct Case {
        const char* name;
        int decodeStart, encodeStart, rev, expected;
    };
    const Case cases[] = {
        {"decode none", 0, 1, 0, 1},
        {"decode set", 1, 0, 0, 2},
        {"reverse, encode set", 0, 1, 1, 2},
        {"reverse, encode none", 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchParameters p = WindowDefaults();
        p.first = p.last = 1;
        p.lockout = 2;
        p.rev = c.rev;
        p.decode.start = c.decodeStart;
        p.encodeSameAsDecode = false;
        p.encode.start = c.encodeStart;
        apply(p);
        EXPECT_EQ(channel(1).busyLockout, c.expected);
    }
}

// From 445 MHz, minus 5 gives 440. Plus 50 would give 495, which is held at 480 without the band
// extension and allowed with it.
TEST_F(BatchApplyTest, TxOffsetIsLimitedToTheTransmitBand) {
    struct Case {
        const char* name;
        double offset;
        bool minus, extension;
        const char* tx;
    };
    const Case cases[] = {
        {"minus 5", 5, true, false, "44000000"},
        {"plus 50", 50, false, false, "48000000"},
        {"plus 50 extended", 50, false, true, "49500000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.workingFlags.bandExtension = c.extension ? 1 : 0;
        BatchParameters p = WindowDefaults();
        p.first = p.last = 1;
        p.rxStart = 445.0;
        p.txMode = BatchTxMode::Offset;
        p.txOffset = c.offset;
        p.offsetMinus = c.minus;
        apply(p);
        EXPECT_EQ(channel(1).txFrequency.fieldText(), c.tx);
    }
}

// The default copy of receive to transmit keeps 500 MHz even though it lies above the transmit
// band. In Start mode, a 25 kHz step down from 430 gives 429.975, shown as "42997500".
TEST_F(BatchApplyTest, TxStartStepsAndDefaultCopyIsNotLimited) {
    BatchParameters p = WindowDefaults();
    p.first = 1;
    p.last = 2;
    p.rxStart = 500.0;  // legal for receiving only
    apply(p);
    EXPECT_EQ(channel(1).txFrequency.fieldText(), "50000000");

    p.txMode = BatchTxMode::Start;
    p.txStart = 430.0;
    p.txStep = 25;
    p.txDown = true;
    apply(p);
    EXPECT_EQ(channel(1).txFrequency.fieldText(), "43000000");
    EXPECT_EQ(channel(2).txFrequency.fieldText(), "42997500");
}

// Reverse and TxPower are set before the apply, and neither function is offered. They keep those
// values (TxPower "High" is stored as 1) while talkAround is written.
TEST_F(BatchApplyTest, OnlyOfferedFunctionsAreWritten) {
    add(1, "440");
    SetChannelField(document, 1, 1, ChannelFieldCode::Reverse, 1, false);
    SetChannelField(document, 1, 1, ChannelFieldCode::TxPower, "High", false);
    offerOnly({BatchFunction::TalkAround});
    BatchParameters p = WindowDefaults();
    p.talk = 1;
    p.rev = 0;
    apply(p);
    EXPECT_EQ(channel(1).talkAround, 1);
    EXPECT_EQ(channel(1).reverse, 1);
    EXPECT_EQ(channel(1).txPower, 1);
}

TEST_F(BatchApplyTest, PriorityIsRecheckedOnceAtTheEnd) {
    CountingViews views;
    document.views.grid = &views;
    document.views.detail = &views;
    document.views.scan = &views;
    apply(WindowDefaults());
    // An open scan window rechecks the priority channels itself when it is told.
    EXPECT_EQ(views.scan, 1);
    EXPECT_EQ(views.grid, 1);
    EXPECT_EQ(views.detail, 1);
    // Detaches the views before the local CountingViews goes out of scope.
    document.views = {};
}

// Without a scan window, BatchApply does the recheck itself. After positions 1..16 are filled, the
// first priority entry becomes 16, the last channel in slot order.
TEST_F(BatchApplyTest, PriorityIsRecheckedWithoutAScanWindow) {
    apply(WindowDefaults());
    EXPECT_EQ(document.WorkingRecord.scan.priorityChannel[0], 16);
}

// Sixteen slots are filled with numbers 1 and 18..32. Positions 2 and 3 would need a seventeenth
// slot, so they are skipped, while the existing channel 1 still gets 400 MHz.
TEST_F(BatchApplyTest, ChannelNeedingASeventeenthSlotIsSkipped) {
    RadioData& record = document.WorkingRecord;
    for (int i = 0; i < kMaxChannels; ++i) {
        add(i + 1, "440");
        record.channels[static_cast<std::size_t>(i)].channelNumber =
            static_cast<std::int16_t>(i == 0 ? 1 : 17 + i);
    }
    BatchParameters p = WindowDefaults();
    p.first = 1;
    p.last = 3;
    apply(p);
    EXPECT_EQ(record.channelCount, kMaxChannels);
    EXPECT_EQ(channel(1).rxFrequency.fieldText(), "40000000");
    EXPECT_FALSE(exists(2));
}

// StepData drops leading and trailing zeros and turns "" or "." into "0". DefaultData returns its
// fallback only for empty text. RangeData clamps to 1..16 and drops leading zeros. CapStep caps
// values at 1000 and leaves text it cannot read, such as "12.", unchanged.
TEST(BatchBoxData, Normalisations) {
    struct Case {
        std::string (*rule)(std::string_view);
        const char* in;
        const char* out;
    };
    auto defaultData = [](std::string_view t) { return DefaultData(t, "0"); };
    const Case cases[] = {
        {StepData, "012.50", "12.5"}, {StepData, ".", "0"},      {StepData, "", "0"},
        {defaultData, "07", "07"},    {defaultData, "", "0"},    {RangeData, "25", "16"},
        {RangeData, "", "1"},         {RangeData, "0", "1"},     {RangeData, "007", "7"},
        {CapStep, "1500", "1000"},    {CapStep, "1000", "1000"}, {CapStep, "12.", "12."},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule(c.in), c.out) << "input '" << c.in << "'";
}
