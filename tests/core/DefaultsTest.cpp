/*
 * Checks the padded fixed-width text type and the values a freshly reset document starts with. It
 * then checks that copying between the working and saved records carries every slot, including
 * those past the channel and fleet counts. It also checks that the copy writes the document's
 * model code and band into the record and reads them back out.
 */
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "core/model/FixedText.h"
#include "core/model/RecordOperations.h"

using namespace tvr7::core;

// assign pads short text with blanks and cuts long text to the width. assignValueThenNul puts a
// NUL after the value when there is room, so "MX7" in five bytes is M, X, 7, NUL, blank. With no
// room the value fills the field exactly. fieldText reads only up to that NUL.
TEST(FixedText, PadsCutsAndReadsFieldText) {
    FixedText<5> text;
    text.assign("AB");
    EXPECT_EQ(text.raw(), "AB   ");
    text.assign("ABCDEFG");
    EXPECT_EQ(text.raw(), "ABCDE");
    text.assignValueThenNul("MX7");
    EXPECT_EQ(text.raw(), std::string("MX7\0 ", 5));
    EXPECT_EQ(text.fieldText(), "MX7");
    text.assignValueThenNul("MX7KA");
    EXPECT_EQ(text.raw(), "MX7KA");
    text.bytes = {'A', ' ', '\0', ' ', ' '};
    EXPECT_EQ(text.fieldText(), "A ");  // blanks go first, then the cut at NUL
}

using NewDocumentTest = tvr7::test::DocumentFixture;

TEST_F(NewDocumentTest, DefaultsOfTheTables) {
    const RadioData& r = document.WorkingRecord;
    EXPECT_EQ(r.options.timeOutTimer, 4);
    EXPECT_EQ(r.options.voxDelay, 17);
    // The sixteen-byte code holds "12345", then a NUL, then ten blanks. The EOT code starts with a
    // NUL, so its field text is empty.
    EXPECT_EQ(r.options.botCode.raw(), std::string("12345\0          ", 16));
    EXPECT_EQ(r.options.eotCode.raw(), std::string("\0               ", 16));
    EXPECT_EQ(r.keys, (KeySettings{255, 1, 255, 255}));
    EXPECT_EQ(r.scan.priorityChannel[3], 255);
    EXPECT_EQ(r.scan.revertChannel, 1);
    EXPECT_EQ(r.dtmf.selfId.raw(), "000       ");
    EXPECT_EQ(r.dtmf.groupCode, 255);
    EXPECT_EQ(r.fleetSync.dataTxDelay, 400);
    EXPECT_EQ(r.embeddedMessage.line1.fieldText(), "");
    EXPECT_EQ(r.modelCode.raw(), "MX7KA");
    EXPECT_EQ(r.bandIndex, 2);
    // A new document's working and saved records match, so it starts out unmodified.
    EXPECT_TRUE(RecordsEqual(document));

    const LocalMessageRecord& m = document.localMessage;
    EXPECT_EQ(m.band, 3);
    EXPECT_EQ(m.serialNumber.raw(), "2026030700000001");
    EXPECT_EQ(m.productionDate.fieldText(), "2026-03-07");
    EXPECT_EQ(m.batchNumber.raw(), "03-1-E-1");
    EXPECT_EQ(m.userCode.raw(), "001A");
    EXPECT_EQ(m.firmwareVersion, "V3.00");
}

TEST_F(NewDocumentTest, CopiesCarrySlotsAboveTheCountsAndModelBandState) {
    document.WorkingRecord.channels[15].spare2 = 7;
    document.WorkingRecord.fleetList[7].id = 9;
    document.modelCode = "MX7KB";
    // SetBand takes the 136 - 174 MHz label, so CopyWorkingToSaved writes band index 0 and the
    // document's model code into the saved record.
    document.SetBand("136 - 174 MHz");
    CopyWorkingToSaved(document);
    EXPECT_EQ(document.SavedRecord.channels[15].spare2, 7);
    EXPECT_EQ(document.SavedRecord.modelCode.raw(), "MX7KB");
    EXPECT_EQ(document.SavedRecord.bandIndex, 0);

    // The reverse copy reads the band back from the index: 1 gives the 200 - 260 MHz label and
    // limits. The model code comes back as the field text before the NUL, and the saved flags
    // become the working flags.
    document.SavedRecord.bandIndex = 1;
    document.SavedRecord.modelCode.assignValueThenNul("MX7");
    document.savedFlags.bandExtension = 1;
    CopySavedToWorking(document);
    EXPECT_EQ(document.WorkingRecord.fleetList[7].id, 9);
    EXPECT_EQ(document.modelCode, "MX7");
    EXPECT_EQ(document.band.label, "200 - 260 MHz");
    EXPECT_EQ(document.band.upper, 260.0);
    EXPECT_EQ(document.workingFlags.bandExtension, 1);
}
