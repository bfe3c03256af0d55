/*
 * Checks edits made through SetChannelField and AddChannel on a document's working record. These
 * include creating a channel from its first receive frequency, deleting it when that is cleared,
 * and making a channel receive-only. They also include tone copying, mapping caption texts to
 * field values, numeric codes, the redisplay calls made on attached views, and RecordsEqual
 * comparing the working copy with the saved one. Channels are addressed by group and position, not
 * by slot. The fixture's helpers do that translation and use group 1 throughout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "core/model/RecordOperations.h"

using namespace tvr7::core;
using Code = ChannelFieldCode;

namespace {

// One object stands in for all three view interfaces and records each call: the rows redisplayed,
// and counts of whole-grid, detail and scan redisplays.
class RecordingViews : public ChannelGridView, public ChannelDetailView, public ScanView {
public:
    void RedisplayRow(int position) override { rows.push_back(position); }
    void RedisplayAll() override { ++all; }
    void RedisplayChannel() override { ++detail; }
    void Redisplay() override { ++scan; }
    std::vector<int> rows;
    int all = 0, detail = 0, scan = 0;
};

class RecordOperationsTest : public tvr7::test::DocumentFixture {
protected:
    // Finds the slot holding the channel at this position in group 1. On a miss it reports a
    // failure but still returns slot 0, so the caller gets a valid reference.
    ChannelRecord& channel(int position) {
        std::optional<int> slot = FindChannel(document.WorkingRecord, 1, position);
        EXPECT_TRUE(slot) << "no channel at position " << position;
        return document.WorkingRecord.channels[static_cast<std::size_t>(slot.value_or(0))];
    }
    // Only a receive frequency creates a missing channel, so this also serves as the add.
    void add(int position, const char* rx) {
        SetChannelField(document, 1, position, Code::RxFrequency, rx, false);
    }
    void set(int position, Code code, const char* text) {
        SetChannelField(document, 1, position, code, text, false);
    }
    // Lists channel numbers in slot order, up to channelCount only.
    std::vector<int> slotOrder() {
        std::vector<int> numbers;
        for (int i = 0; i < document.WorkingRecord.channelCount; ++i) {
            numbers.push_back(
                document.WorkingRecord.channels[static_cast<std::size_t>(i)].channelNumber);
        }
        return numbers;
    }
};

}  // namespace

TEST_F(RecordOperationsTest, FirstReceiveEntryCreatesChannelWithNewChannelValues) {
    add(3, "515");  // legal for receive in UHF; the transmit default is limited silently
    ChannelRecord& c = channel(3);
    EXPECT_EQ(c.channelNumber, 3);
    EXPECT_EQ(c.FreDataOK, 1);
    // The entry 515 becomes the eight-digit field 51500000. The new channel's tones are FFFF, the
    // value used for none, and it becomes the group's priority channel.
    EXPECT_EQ(c.rxFrequency.fieldText(), "51500000");
    EXPECT_EQ(c.txFrequency.fieldText(), "48000000");
    EXPECT_EQ(c.txNotEntered, 1);
    EXPECT_EQ(c.decodeTone.fieldText(), "FFFF");
    EXPECT_EQ(c.encodeTone.fieldText(), "FFFF");
    EXPECT_EQ(c.txPower, 1);
    EXPECT_EQ(c.channelSpacing, 1);
    EXPECT_EQ(c.scanAdd, 1);
    EXPECT_EQ(c.busyLockout, 0);
    EXPECT_EQ(document.WorkingRecord.scan.priorityChannel[0], 3);
}

// Only RxFrequency creates a channel, so these edits at position 5 leave the count at 0 and the
// working copy still equal to the saved one.
TEST_F(RecordOperationsTest, OtherCodesOnMissingChannelChangeNothing) {
    set(5, Code::TxFrequency, "440");
    set(5, Code::TxPower, "Low");
    SetChannelField(document, 1, 5, Code::Reverse, 1, false);
    EXPECT_EQ(document.WorkingRecord.channelCount, 0);
    EXPECT_TRUE(RecordsEqual(document));
}

TEST_F(RecordOperationsTest, SeventeenthChannelIsRefused) {
    for (int p = 1; p <= 16; ++p) add(p, "440");
    RadioData before = document.WorkingRecord;
    // Sixteen channels in group 1 fill the record, so an add even in another group is refused and
    // the record stays identical.
    EXPECT_FALSE(AddChannel(document, 2, 1, "440.00000"));
    EXPECT_EQ(document.WorkingRecord, before);
}

TEST_F(RecordOperationsTest, ClearingReceiveDeletesAndMovesPriorityToLastOfGroup) {
    add(2, "440");
    add(5, "441");
    add(9, "442");
    document.WorkingRecord.scan.priorityChannel[0] = 5;
    set(5, Code::RxFrequency, "");
    // Deleting compacts the slots to 2 then 9. The priority that pointed at 5 moves to 9, the last
    // channel left in the group.
    EXPECT_EQ(slotOrder(), (std::vector<int>{2, 9}));
    EXPECT_EQ(document.WorkingRecord.scan.priorityChannel[0], 9);
    set(9, Code::RxFrequency, "");
    set(2, Code::RxFrequency, "");
    EXPECT_EQ(document.WorkingRecord.channelCount, 0);
    // With no channel left in the group, the priority becomes 255.
    EXPECT_EQ(document.WorkingRecord.scan.priorityChannel[0], 255);
}

TEST_F(RecordOperationsTest, ClearingTransmitMakesReceiveOnly) {
    add(1, "440");
    set(1, Code::EncodeTone, "67.0");
    SetChannelField(document, 1, 1, Code::Reverse, 1, false);
    set(1, Code::TxFrequency, "445.5");
    // "445.5" is stored as 44550000, and entering a transmit frequency clears txNotEntered.
    EXPECT_EQ(channel(1).txFrequency.fieldText(), "44550000");
    EXPECT_EQ(channel(1).txNotEntered, 0);
    set(1, Code::TxFrequency, "");
    ChannelRecord& c = channel(1);
    // Clearing transmit fills the field with F digits, marks it not entered, drops the encode tone
    // and turns reverse off.
    EXPECT_EQ(c.txFrequency.fieldText(), "FFFFFFFF");
    EXPECT_EQ(c.txNotEntered, 1);
    EXPECT_EQ(c.encodeTone.fieldText(), "FFFF");
    EXPECT_EQ(c.reverse, 0);
}

TEST_F(RecordOperationsTest, ToneRules) {
    add(1, "440");
    set(1, Code::DecodeTone, "D023N");
    EXPECT_EQ(channel(1).encodeTone.fieldText(), "0201");  // copied: both were none

    add(2, "440");
    set(2, Code::EncodeTone, "100.0");
    // Setting the encode tone copies it to the decode tone when the decode tone was none.
    EXPECT_EQ(channel(2).decodeTone.fieldText(), "010C");

    set(2, Code::DecodeTone, "67.0");  // encode already set: stays
    EXPECT_EQ(channel(2).encodeTone.fieldText(), "010C");
    set(2, Code::DecodeTone, "abc");  // no code: unchanged
    // The previous step set "67.0", which gave 0100. Text that yields no tone code leaves the
    // field as it was.
    EXPECT_EQ(channel(2).decodeTone.fieldText(), "0100");

    SetChannelField(document, 1, 2, Code::BusyLockout, "Repeater", false);
    // Repeater is 2. Setting the decode tone back to None brings busy lockout down to 1.
    EXPECT_EQ(channel(2).busyLockout, 2);
    set(2, Code::DecodeTone, "None");
    EXPECT_EQ(channel(2).busyLockout, 1);

    add(3, "440");
    set(3, Code::TxFrequency, "");
    set(3, Code::DecodeTone, "67.0");  // receive-only keeps no encode tone
    EXPECT_EQ(channel(3).encodeTone.fieldText(), "FFFF");
}

TEST_F(RecordOperationsTest, CaptionRules) {
    add(1, "440");
    struct Case {
        Code code;
        const char* text;
        // field reads the value that a case checks, so one table can cover fields of different
        // types.
        std::function<int(const ChannelRecord&)> field;
        int expected;
    };
    auto power = [](const ChannelRecord& c) { return int{c.txPower}; };
    auto scan = [](const ChannelRecord& c) { return int{c.scanAdd}; };
    auto ptt = [](const ChannelRecord& c) { return int{c.pttId}; };
    auto spacing = [](const ChannelRecord& c) { return int{c.channelSpacing}; };
    auto busy = [](const ChannelRecord& c) { return int{c.busyLockout}; };
    auto opt = [](const ChannelRecord& c) { return int{c.optSignal}; };
    auto unmute = [](const ChannelRecord& c) { return int{c.spUnmute}; };
    // The cases run in order on one channel, so each starts from what the earlier ones left.
    // Unknown TxPower text gives 1 after Low had set 0. "Option Signalling" leaves busy lockout at
    // 1 here, before the channel has any option signal.
    std::vector<Case> cases = {
        {Code::TxPower, "Low", power, 0},
        {Code::TxPower, "xyz", power, 1},
        {Code::ScanAddText, "Del", scan, 0},
        {Code::ScanAddText, "Add", scan, 1},
        {Code::PttId, "EOT", ptt, 2},
        {Code::PttId, "On", ptt, 0},
        {Code::ChannelSpacing, "12.5K(Narrow)", spacing, 0},
        {Code::ChannelSpacing, "25K(Wide)", spacing, 1},
        {Code::BusyLockout, "Carrier", busy, 1},
        {Code::BusyLockout, "bogus", busy, 1},
        {Code::BusyLockout, "Option Signalling", busy, 1},
        {Code::OptSignal, "FleetSync", opt, 2},
        {Code::OptSignal, "bogus", opt, 2},
        {Code::SpUnmute, "Carrier Or Opt Sig", unmute, 2},
        {Code::SpUnmute, "QT/DQT", unmute, 2},  // not in the list for a channel without tone
        {Code::OptSignal, "None", unmute, 0},
    };
    for (const Case& c : cases) {
        set(1, c.code, c.text);
        EXPECT_EQ(c.field(channel(1)), c.expected) << static_cast<int>(c.code) << " " << c.text;
    }
    // Setting the option signal to None resets busy lockout 3 to 0, just as it reset spUnmute to 0
    // in the table.
    channel(1).busyLockout = 3;
    set(1, Code::OptSignal, "None");
    EXPECT_EQ(channel(1).busyLockout, 0);

    language.current = UiLanguage::Chinese;
    set(1, Code::TxPower, "低");
    EXPECT_EQ(channel(1).txPower, 0);
}

TEST_F(RecordOperationsTest, NumericCodesSetTheirFields) {
    add(1, "440");
    for (Code code : {Code::ScanAdd, Code::Reverse, Code::TalkAround, Code::SignalRelation,
                      Code::CallCode1, Code::CallCode2}) {
        // Each of the six numeric codes takes the value 1. CallCode2 is then overwritten with 7.
        SetChannelField(document, 1, 1, code, 1, false);
    }
    SetChannelField(document, 1, 1, Code::CallCode2, 7, false);
    SetChannelField(document, 1, 1, Code::AutodialMemory, 3, false);
    ChannelRecord& c = channel(1);
    EXPECT_EQ(c.reverse + c.talkAround + c.signalRelation + c.callCode1, 4);
    EXPECT_EQ(c.callCode2, 7);
    // AutodialMemory is stored one lower than given, so 3 becomes 2.
    EXPECT_EQ(c.autodialMemory, 2);
}

TEST_F(RecordOperationsTest, ViewsRedisplayAsAsked) {
    RecordingViews views;
    // All three view slots point at the recorder. The remaining two members are left null and
    // empty.
    document.views = {&views, &views, &views, nullptr, {}};
    SetChannelField(document, 1, 4, Code::TxPower, "Low", true);  // no channel: still redisplays
    SetChannelField(document, 1, 4, Code::RxFrequency, "440", false);
    // Only the add redisplays row 4. Both calls redisplay the detail view, which gives 2, and the
    // scan view is redisplayed once for the priority check.
    EXPECT_EQ(views.rows, (std::vector<int>{4}));
    EXPECT_EQ(views.detail, 2);
    EXPECT_EQ(views.scan, 1);  // priority recheck after the add
}

TEST_F(RecordOperationsTest, RecordsEqualIgnoresSlotOrder) {
    add(1, "440");
    add(2, "441");
    CopyWorkingToSaved(document);
    // RecordsEqual matches channels by number, so swapping their slots keeps it true. Slot 5 lies
    // past channelCount 2.
    std::swap(document.WorkingRecord.channels[0], document.WorkingRecord.channels[1]);
    EXPECT_TRUE(RecordsEqual(document));
    document.WorkingRecord.channels[5].txPower = 0;  // beyond channelCount: no meaning
    EXPECT_TRUE(RecordsEqual(document));
}

TEST_F(RecordOperationsTest, RecordsEqualSeesEveryFieldGroup) {
    add(1, "440");
    // Putting one used entry in each list and enabling test data gives every group something to
    // compare before the baseline is saved.
    document.WorkingRecord.dtmfMemoryCount = 1;
    document.WorkingRecord.dtmfMemory[0].number = 1;
    document.WorkingRecord.fleetListCount = 1;
    document.WorkingRecord.fleetList[0].number = 1;
    document.WorkingRecord.testFrequencyCount = 1;
    document.WorkingRecord.testFrequencies[0].number = 1;
    document.testDataEnabled = true;
    CopyWorkingToSaved(document);
    ASSERT_TRUE(RecordsEqual(document));

    std::vector<std::pair<const char*, std::function<void(Document&)>>> changes = {
        {"channel field", [](Document& d) { d.WorkingRecord.channels[0].spare3 = 1; }},
        {"channel text",
         [](Document& d) { d.WorkingRecord.channels[0].rxFrequency.bytes[7] = '1'; }},
        {"channel count", [](Document& d) { d.WorkingRecord.channelCount = 0; }},
        {"dtmf memory", [](Document& d) { d.WorkingRecord.dtmfMemory[0].digits.assign("1"); }},
        {"dtmf memory number", [](Document& d) { d.WorkingRecord.dtmfMemory[0].number = 2; }},
        {"fleet list", [](Document& d) { d.WorkingRecord.fleetList[0].id = 5; }},
        {"test frequency", [](Document& d) { d.WorkingRecord.testFrequencies[0].setting2 = 1; }},
        {"model", [](Document& d) { d.WorkingRecord.modelCode.assign("MX7KB"); }},
        {"band", [](Document& d) { d.WorkingRecord.bandIndex = 1; }},
        {"embedded", [](Document& d) { d.WorkingRecord.embeddedMessage.line2.assign("x"); }},
        {"dtmf", [](Document& d) { d.WorkingRecord.dtmf.stunCode.assign("12"); }},
        {"fleetsync", [](Document& d) { d.WorkingRecord.fleetSync.dataTxDelay = 1; }},
        {"keys", [](Document& d) { d.WorkingRecord.keys.pf1Long = 3; }},
        {"options", [](Document& d) { d.WorkingRecord.options.eotCode.assign("9"); }},
        {"flags", [](Document& d) { d.workingFlags.alertEnabled = 1; }},
        {"scan", [](Document& d) { d.WorkingRecord.scan.priorityChannel[7] = 1; }},
        {"test data", [](Document& d) { d.workingTestData[15] = 1; }},
    };
    for (auto& [name, change] : changes) {
        // Each change starts again from the saved copy. The test data table is restored from the
        // saved table separately.
        CopySavedToWorking(document);
        document.workingTestData = document.savedTestData;
        change(document);
        EXPECT_FALSE(RecordsEqual(document)) << name;
    }
}

TEST_F(RecordOperationsTest, DtmfCodesCompareByFieldText) {
    // The two assignments leave different bytes after "12" but the same field text, and the
    // comparison goes by field text.
    document.WorkingRecord.dtmf.stunCode.assignValueThenNul("12");
    CopyWorkingToSaved(document);
    document.WorkingRecord.dtmf.stunCode.assign("12");
    EXPECT_TRUE(RecordsEqual(document));
}
