/*
 * Tests the band tables, locale-independent number parsing and formatting, and the checks on
 * frequency entry. An entered frequency is clamped to the band's limits for its kind, with a
 * warning prompt when asked for. The transmit limit depends on the band-extension flag. Stored
 * frequencies are eight digits without the dot, and FFFFFFFF marks an empty one.
 */
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "ExpectedTexts.h"
#include "core/model/Band.h"
#include "core/model/Frequency.h"
#include "core/model/Numbers.h"
#include "core/model/RecordOperations.h"

using namespace tvr7::core;
namespace text = tvr7::test::text;
using tvr7::test::DocumentFixture;

// An index outside 0-2 falls back to the 400 - 480 MHz label, and an unknown label gives index 0.
TEST(Band, LabelsIndicesAndLimits) {
    EXPECT_EQ(BandLabel(0), "136 - 174 MHz");
    EXPECT_EQ(BandLabel(1), "200 - 260 MHz");
    EXPECT_EQ(BandLabel(2), "400 - 480 MHz");
    EXPECT_EQ(BandLabel(7), "400 - 480 MHz");
    EXPECT_EQ(BandLabel(-1), "400 - 480 MHz");
    EXPECT_EQ(BandIndexOf("200 - 260 MHz"), 1);
    EXPECT_EQ(BandIndexOf("900 MHz"), 0);

    BandState band;
    band.SetBand("136 - 174 MHz");
    EXPECT_EQ(band.lower, 136.0);
    EXPECT_EQ(band.upper, 174.0);
}

// Parsing accepts surrounding blanks, a sign, an exponent and a leading dot. It refuses a comma
// decimal, inf, nan, hex, trailing letters and a second dot.
TEST(Numbers, ParseIgnoresLocaleAndRejectsNonNumbers) {
    EXPECT_EQ(ParseNumber(" 435.125 "), 435.125);
    EXPECT_EQ(ParseNumber("+1e2"), 100.0);
    EXPECT_EQ(ParseNumber(".5"), 0.5);
    for (const char* text : {"", ".", "435,125", "inf", "nan", "1.2.3", "0x10", "12a"}) {
        EXPECT_FALSE(ParseNumber(text)) << text;
    }
    // FormatFixed pads the whole part with zeros to at least the given digits and prints the given
    // decimals. So 5.5 with 3 and 5 gives "005.50000", and 69 with 1 and 1 gives "69.0".
    EXPECT_EQ(FormatFixed(5.5, 3, 5), "005.50000");
    EXPECT_EQ(FormatFixed(69.0, 1, 1), "69.0");
}

using FrequencyTest = DocumentFixture;

// In the UHF band, receive may go up to 520 without the extension. Transmit is capped at 480 with
// a warning unless bandExtension is set, and then it may reach 520.
TEST_F(FrequencyTest, UhfReceiveReachesExtensionButTransmitOnlyWithIt) {
    EXPECT_EQ(EntryToDisplay(document, "515", FrequencyKind::Receive, true), "515.00000");
    prompts.expect(text::kOutOfRange);
    EXPECT_EQ(EntryToDisplay(document, "515", FrequencyKind::Transmit, true), "480.00000");
    document.workingFlags.bandExtension = 1;
    EXPECT_EQ(EntryToDisplay(document, "515", FrequencyKind::Transmit, true), "515.00000");
    prompts.expect(text::kOutOfRange);
    EXPECT_EQ(EntryToDisplay(document, "530", FrequencyKind::Transmit, true), "520.00000");
    EXPECT_EQ(prompts.shown.back().icon, Icon::Warning);
}

// Below the band, or for text that is not a number, the result is the lower limit. Passing false
// skips the warning but still clamps.
TEST_F(FrequencyTest, BelowBandAndNonNumbersGiveLowerLimitAfterWarning) {
    document.SetBand("136 - 174 MHz");
    EXPECT_EQ(document.UpperLimit(FrequencyKind::Receive), 174.0);
    prompts.expect(text::kOutOfRange);
    EXPECT_EQ(EntryToDisplay(document, "135", FrequencyKind::Receive, true), "136.00000");
    prompts.expect(text::kOutOfRange);
    EXPECT_EQ(EntryToDisplay(document, "abc", FrequencyKind::Receive, true), "136.00000");
    EXPECT_EQ(EntryToDisplay(document, "abc", FrequencyKind::Receive, false), "136.00000");
}

TEST_F(FrequencyTest, SuppressionSilencesWarningsAndChineseWarningIsChinese) {
    {
        // While the suppression object lives, out-of-range entries are clamped without a prompt.
        // Leaving its scope clears suppressMessages.
        MessageSuppression quiet(document);
        EXPECT_EQ(EntryToDisplay(document, "999", FrequencyKind::Receive, true), "520.00000");
    }
    EXPECT_FALSE(document.suppressMessages);
    language.current = UiLanguage::Chinese;
    prompts.expect("频率超出范围。");
    // The warning text follows the current language.
    EXPECT_EQ(LimitFrequency(document, 100, FrequencyKind::Receive, true), 400.0);
}

// The stored form drops the dot, so "435.12500" becomes "43512500". Both FFFFFFFF and empty show
// as empty.
TEST_F(FrequencyTest, StoredAndDisplayForms) {
    EXPECT_EQ(DisplayToStored("435.12500"), "43512500");
    EXPECT_EQ(DisplayToStored(""), "");
    EXPECT_EQ(StoredToDisplay(document, "43512500"), "435.12500");
    EXPECT_EQ(StoredToDisplay(document, "FFFFFFFF"), "");
    EXPECT_EQ(StoredToDisplay(document, ""), "");
    prompts.expect("Not IsNumeric");
    EXPECT_EQ(StoredToDisplay(document, "4x512500"), "400");
}

// With the extension on, channel 1 takes 510 for transmit and channel 2 is left receive-only.
// RecheckTxFrequencies then clamps only the transmit value to 480, without prompts. The receive
// value of 500 and the empty transmit stay as they are.
TEST_F(FrequencyTest, TurningExtensionOffLimitsTransmitFrequenciesSilently) {
    document.workingFlags.bandExtension = 1;
    SetChannelField(document, 1, 1, ChannelFieldCode::RxFrequency, "500", false);
    SetChannelField(document, 1, 1, ChannelFieldCode::TxFrequency, "510", false);
    SetChannelField(document, 1, 2, ChannelFieldCode::RxFrequency, "450", false);
    SetChannelField(document, 1, 2, ChannelFieldCode::TxFrequency, "", false);
    document.workingFlags.bandExtension = 0;
    RecheckTxFrequencies(document);
    const auto& channels = document.WorkingRecord.channels;
    EXPECT_EQ(channels[0].txFrequency.fieldText(), "48000000");
    EXPECT_EQ(channels[0].rxFrequency.fieldText(), "50000000");
    EXPECT_EQ(channels[1].txFrequency.fieldText(), "FFFFFFFF");
}
