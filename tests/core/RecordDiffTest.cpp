/*
 * Checks the field-by-field differences between two records and between two flag sets, each
 * reported as a worded line. It also checks the comparison of a written image against its
 * read-back, which maps differing addresses to field names. The fixture holds one channel at
 * position 3. WriteVerificationTest encodes that document into the sent image and starts the
 * read-back as an exact copy, so each test spoils only the bytes it means to.
 */
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "core/link/ImageCodec.h"
#include "core/link/ImageMap.h"
#include "core/link/LinkEngine.h"
#include "core/link/WriteVerification.h"
#include "core/model/RecordDiff.h"
#include "core/model/RecordOperations.h"

namespace tvr7::test {
namespace {

using core::FieldChange;

class RecordDiffTest : public DocumentFixture {
protected:
    RecordDiffTest() { core::AddChannel(document, 1, 3, "446.00625"); }
};

TEST_F(RecordDiffTest, NamesEachDifferingFieldInWords) {
    core::RadioData edited = document.WorkingRecord;
    // Identical records give no lines at all.
    EXPECT_TRUE(core::DiffRecords(document.WorkingRecord, edited).empty());

    edited.channels[0].rxFrequency.assign("44601875");
    edited.options.timeOutTimer = static_cast<std::int16_t>(edited.options.timeOutTimer + 1);
    edited.scan.priorityChannel[1] = 4;
    edited.embeddedMessage.line1.assign("HELLO");
    // Changes come out in record order: channels, options, scan, then embedded message. Indices
    // are shown one-based, so priorityChannel[1] appears as "2". Text is quoted, and the stored
    // 44601875 is shown as 446.01875.
    const auto changes = core::DiffRecords(document.WorkingRecord, edited);
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(core::DescribeChange(changes[0]), "channel 3 rxFrequency: 446.00625 -> 446.01875");
    EXPECT_EQ(changes[1].field, "options timeOutTimer");
    EXPECT_EQ(changes[2].field, "scan priorityChannel 2");
    EXPECT_EQ(changes[2].after, "4");
    EXPECT_EQ(changes[3].field, "embeddedMessage line1");
    EXPECT_EQ(changes[3].after, "\"HELLO\"");
}

TEST_F(RecordDiffTest, FrequencyWithoutValueAndFlags) {
    core::RadioData edited = document.WorkingRecord;
    edited.channels[0].txFrequency.assign("");
    const auto changes = core::DiffRecords(document.WorkingRecord, edited);
    ASSERT_EQ(changes.size(), 1u);
    // A cleared frequency is shown as "none", not as an empty string.
    EXPECT_EQ(changes[0].after, "none");

    core::RadioFlags flags = document.workingFlags;
    // Toggling between 0 and 1 makes exactly one flag differ, which is checked after the channel
    // case.
    flags.bandExtension = static_cast<std::int16_t>(1 - flags.bandExtension);
    // A channel on one side only is one line, not one per field.
    core::RadioData fewer = document.WorkingRecord;
    fewer.channelCount = 0;
    const auto removed = core::DiffRecords(document.WorkingRecord, fewer);
    // Dropping the count to zero gives the count line plus a single line for the channel that
    // vanished, named by its number.
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(core::DescribeChange(removed[0]), "channelCount: 1 -> 0");
    EXPECT_EQ(core::DescribeChange(removed[1]), "channel 3: present -> none");

    const auto flagChanges = core::DiffFlags(document.workingFlags, flags);
    ASSERT_EQ(flagChanges.size(), 1u);
    EXPECT_EQ(flagChanges[0].field, "flags bandExtension");
}

class WriteVerificationTest : public RecordDiffTest {
protected:
    WriteVerificationTest() {
        // The image is cleared and then encoded. The read-back copies it, so verification starts
        // from a confirmed state.
        core::ClearLowerImage(sent);
        core::EncodeDocument(document, sent);
        readBack = sent;
    }

    core::RadioImage sent{};
    core::RadioImage readBack{};
};

TEST_F(WriteVerificationTest, ASpoiltChannelByteNamesTheChannelField) {
    EXPECT_TRUE(core::VerifyWrittenImage(sent, readBack, 928, document).confirmed());
    // ChannelBlock(3) lies at 48, so this spoils address 50, which falls in that channel's receive
    // frequency. "before" is the document's value.
    readBack[core::image::ChannelBlock(3) + 2] ^= 0x55;
    const core::WriteVerification result = core::VerifyWrittenImage(sent, readBack, 928, document);
    EXPECT_FALSE(result.confirmed());
    EXPECT_EQ(result.addresses, std::vector<int>{50});
    ASSERT_EQ(result.fields.size(), 1u);
    EXPECT_EQ(result.fields[0].field, "channel 3 rxFrequency");
    EXPECT_EQ(result.fields[0].before, "446.00625");
}

TEST_F(WriteVerificationTest, OnlyBytesTheWriteSentAreCompared) {
    struct Case {
        int address;
        int writeEnd;
        bool compared;
    };
    // Identification bytes (the band excepted), the record area, the test-data block and,
    // for a V200 write, the upper image are the radio's own.
    const Case cases[] = {{0, 928, true},    {331, 928, true},  {416, 928, false},
                          {422, 928, true},  {427, 928, false}, {440, 928, false},
                          {500, 928, false}, {512, 928, true},  {927, 928, true},
                          {928, 928, false}, {600, 432, false}, {431, 432, true}};
    // Each address is flipped alone. Verification must agree with SentByWrite on whether that byte
    // counts, and every difference that counts must produce text. With writeEnd 432, address 431
    // is still compared and 600 is not.
    for (const Case& c : cases) {
        core::RadioImage other = sent;
        other[static_cast<std::size_t>(c.address)] ^= 0x01;
        const auto result = core::VerifyWrittenImage(sent, other, c.writeEnd, document);
        EXPECT_EQ(!result.confirmed(), c.compared) << "address " << c.address;
        EXPECT_EQ(core::SentByWrite(c.address, c.writeEnd), c.compared) << c.address;
        if (c.compared) {
            EXPECT_FALSE(result.Describe().empty()) << "address " << c.address;
        }
    }
}

}  // namespace
}  // namespace tvr7::test
