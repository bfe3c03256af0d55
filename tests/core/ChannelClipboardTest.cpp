/*
 * Tests ChannelClipboard::SetCHEdit, which acts on one channel position by command letter: 'C'
 * copies, 'X' cuts, 'V' pastes and 'D' deletes, while an unknown letter changes nothing. The
 * return value tells whether a redisplay is needed: copy and unknown letters return false, and a
 * paste that writes returns true. The copied record and the clipboardUsed and
 * curCopyUFre.FreDataOK flags live in the clipboard, not in the document, so they carry over
 * between calls and can be pasted into another document. Cut, delete and paste each decide whether
 * the priority channel is rechecked, and the tests pin down which ones do.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "FixedClock.h"
#include "ScriptedPrompts.h"
#include "core/model/ChannelClipboard.h"
#include "core/model/Defaults.h"
#include "core/model/RecordOperations.h"

using namespace tvr7::core;

namespace {

class ChannelClipboardTest : public tvr7::test::DocumentFixture {
protected:
    void add(Document& d, int position, const char* rx) {
        SetChannelField(d, 1, position, ChannelFieldCode::RxFrequency, rx, false);
    }
    void add(int position, const char* rx) { add(document, position, rx); }
    // Returns nullptr for a missing position so tests can assert that a channel is absent.
    const ChannelRecord* channel(const Document& d, int position) const {
        std::optional<int> slot = FindChannel(d.WorkingRecord, 1, position);
        return slot ? &d.WorkingRecord.channels[static_cast<std::size_t>(*slot)] : nullptr;
    }
    const ChannelRecord* channel(int position) const { return channel(document, position); }
    std::vector<int> slotOrder() const {
        std::vector<int> numbers;
        for (int i = 0; i < document.WorkingRecord.channelCount; ++i) {
            numbers.push_back(
                document.WorkingRecord.channels[static_cast<std::size_t>(i)].channelNumber);
        }
        return numbers;
    }
    // Reads only the first priority entry, which is the one the recheck sets.
    std::int16_t priority() const { return document.WorkingRecord.scan.priorityChannel[0]; }

    ChannelClipboard clipboard;
};

}  // namespace

// The pasted record equals the copy except for its channel number, and the source channel stays as
// it was.
TEST_F(ChannelClipboardTest, CopyThenPasteOnEmptyPositionCreatesTheChannel) {
    add(3, "435.125");
    SetChannelField(document, 1, 3, ChannelFieldCode::DecodeTone, "67.0", false);
    SetChannelField(document, 1, 3, ChannelFieldCode::TxPower, "Low", false);
    ChannelRecord original = *channel(3);

    EXPECT_FALSE(clipboard.SetCHEdit(document, 'C', 3));  // copy redisplays nothing
    EXPECT_TRUE(clipboard.SetCHEdit(document, 'V', 7));

    ASSERT_NE(channel(7), nullptr);
    ChannelRecord expected = original;
    expected.channelNumber = 7;
    EXPECT_EQ(*channel(7), expected);
    EXPECT_EQ(*channel(3), original);
    EXPECT_EQ(document.WorkingRecord.channelCount, 2);
}

// Cutting position 3 removes its slot and moves the later slots up. The priority that pointed at 3
// is rechecked to 8. Pasting onto the existing position 5 then overwrites that slot in place, and
// the order does not change.
TEST_F(ChannelClipboardTest, CutMovesLaterSlotsUpRechecksAndPasteOverwrites) {
    for (int position : {1, 3, 5, 8}) add(position, "440");
    SetChannelField(document, 1, 3, ChannelFieldCode::RxFrequency, "446.5", false);
    document.WorkingRecord.scan.priorityChannel[0] = 3;

    clipboard.SetCHEdit(document, 'X', 3);
    EXPECT_EQ(channel(3), nullptr);
    EXPECT_EQ(slotOrder(), (std::vector<int>{1, 5, 8}));
    EXPECT_EQ(priority(), 8);  // last channel of the group in slot order

    clipboard.SetCHEdit(document, 'V', 5);
    EXPECT_EQ(slotOrder(), (std::vector<int>{1, 5, 8}));
    EXPECT_EQ(channel(5)->rxFrequency.fieldText(), "44650000");
}

// Copying an empty position keeps the previously copied record but clears FreDataOK. Pasting that
// empty copy deletes the target.
TEST_F(ChannelClipboardTest, EmptyPositionCopiedThenPastedDeletesTheTarget) {
    add(2, "440");
    add(4, "441");
    clipboard.SetCHEdit(document, 'C', 2);
    clipboard.SetCHEdit(document, 'C', 9);  // empty: only FreDataOK is cleared
    EXPECT_EQ(clipboard.curCopyUFre.FreDataOK, 0);
    EXPECT_EQ(clipboard.curCopyUFre.channelNumber, 2);

    clipboard.SetCHEdit(document, 'V', 4);
    EXPECT_EQ(channel(4), nullptr);
    EXPECT_EQ(slotOrder(), (std::vector<int>{2}));
}

// With nothing copied, paste returns false on both an existing and an empty position. The unknown
// letter 'Q' does the same.
TEST_F(ChannelClipboardTest, PasteBeforeAnyCopyChangesNothing) {
    add(1, "440");
    RadioData before = document.WorkingRecord;
    EXPECT_FALSE(clipboard.SetCHEdit(document, 'V', 1));
    EXPECT_FALSE(clipboard.SetCHEdit(document, 'V', 5));
    EXPECT_FALSE(clipboard.SetCHEdit(document, 'Q', 1));
    EXPECT_EQ(document.WorkingRecord.channels, before.channels);
    EXPECT_EQ(document.WorkingRecord.channelCount, 1);
}

// The clipboard is not tied to a document, so a copy from the fixture's document can be pasted
// into a second one.
TEST_F(ChannelClipboardTest, CopiedChannelIsPastedIntoAnotherDocument) {
    add(3, "450.5");
    clipboard.SetCHEdit(document, 'C', 3);

    tvr7::test::ScriptedPrompts otherPrompts;
    Document other(otherPrompts, language, clock);
    ResetToDefaults(other);
    clipboard.SetCHEdit(other, 'V', 6);
    ASSERT_NE(channel(other, 6), nullptr);
    EXPECT_EQ(channel(other, 6)->rxFrequency.fieldText(), "45050000");
}

// Pasting into an empty position does not recheck the priority, so kNoPriorityChannel stays.
TEST_F(ChannelClipboardTest, PasteIntoEmptyPositionLeavesPriorityAsItWas) {
    add(3, "440");
    clipboard.SetCHEdit(document, 'C', 3);
    document.WorkingRecord.scan.priorityChannel[0] = kNoPriorityChannel;
    clipboard.SetCHEdit(document, 'V', 9);
    EXPECT_EQ(priority(), kNoPriorityChannel);
}

// Deleting an empty position neither rechecks nor changes the count. Cutting an empty position
// still rechecks (7 becomes 2) and marks the clipboard as used with empty content. Deleting the
// last channel leaves kNoPriorityChannel.
TEST_F(ChannelClipboardTest, DeleteAndCutOnEmptyPosition) {
    add(2, "440");
    document.WorkingRecord.scan.priorityChannel[0] = 7;  // stale: only a recheck repairs it
    clipboard.SetCHEdit(document, 'D', 5);
    EXPECT_EQ(priority(), 7);
    EXPECT_EQ(document.WorkingRecord.channelCount, 1);

    clipboard.SetCHEdit(document, 'X', 5);
    EXPECT_EQ(priority(), 2);
    EXPECT_EQ(document.WorkingRecord.channelCount, 1);
    EXPECT_TRUE(clipboard.clipboardUsed);
    EXPECT_EQ(clipboard.curCopyUFre.FreDataOK, 0);

    clipboard.SetCHEdit(document, 'D', 2);
    EXPECT_EQ(document.WorkingRecord.channelCount, 0);
    EXPECT_EQ(priority(), kNoPriorityChannel);
}

// All sixteen slots hold other numbers, so pasting at position 5 would need a new slot and leaves
// every channel unchanged.
TEST_F(ChannelClipboardTest, PasteNeedingASeventeenthSlotChangesNothing) {
    RadioData& record = document.WorkingRecord;
    for (int i = 0; i < kMaxChannels; ++i) {
        add(i + 1, "440");
        record.channels[static_cast<std::size_t>(i)].channelNumber =
            static_cast<std::int16_t>(i == 0 ? 1 : 17 + i);  // numbers above 16 fill the slots
    }
    clipboard.SetCHEdit(document, 'C', 1);
    RadioData before = record;
    clipboard.SetCHEdit(document, 'V', 5);
    EXPECT_EQ(record.channelCount, kMaxChannels);
    EXPECT_EQ(record.channels, before.channels);
}
