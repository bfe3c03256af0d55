/*
 * Tests reading and writing channels as CSV. ImportChannelsCsv finds columns by header name and
 * returns a CsvImportReport that lists each taken row with its position and notes, and each
 * skipped row with its physical line, reason and detail. With renumber, usable rows fill positions
 * 1..16 in file order; without it, Location picks the position. A file that is exported and
 * imported again gives identical channels, even across two documents. The tests also cover
 * CsvBandOfFirstUsableRow, the text of CsvReportText, and the SplitCsv and CsvField helpers.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "FixedClock.h"
#include "ScriptedPrompts.h"
#include "core/model/ChannelCsv.h"
#include "core/model/CsvText.h"
#include "core/model/Defaults.h"
#include "core/model/Frequency.h"
#include "core/model/RecordOperations.h"
#include "core/model/Tones.h"

using namespace tvr7::core;

namespace {

// A plan written for a dual-band handheld, columns in the order of a newer CHIRP with one
// column we do not know. Locations 1..16 hold nothing a UHF document can take.
const char* const kDualBandCsv =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
    "0,PMR1,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,5.0W,,,,,\r\n"
    "1,CALL2M,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "2,RPT1,145.350000,-,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "3,RPT2,147.060000,+,0.600000,TSQL,88.5,123.0,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,\r\n"
    "4,WX1,162.550000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,\r\n"
    "5,AIR,121.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,5.0W,,,,,\r\n"
    "6,DSTAR,440.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,DV,5.00,,5.0W,,,,,\r\n"
    "7,DCS2M,145.500000,,0.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "8,BCAST,433.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,WFM,5.00,,5.0W,,,,,\r\n"
    "9,BAD,abc,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "10,RPT3,146.940000,-,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "11,MARINE,155.000000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "12,APRS,144.390000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "13,LOWTONE,446.100000,,0.000000,Tone,47.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "14,MURS,151.625000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,\r\n"
    "15,MURS2,154.570000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,\r\n"
    "16,ODDDCS,446.500000,,0.000000,DTCS,88.5,88.5,777,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "17,PMR1B,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,5.0W,,,,,\r\n"
    "18,PMR2,446.018750,,0.000000,Tone,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,S,1.0W,,,,,\r\n"
    "19,RPT70A,442.100000,+,5.000000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n"
    "20,RPT70B,444.200000,-,5.000000,DTCS,88.5,88.5,023,NR,023,Tone->Tone,NFM,5.00,,5.0W,,,,,\r\n"
    "21,GMRS,462.562500,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,5.0W,,,,,\r\n"
    "22,GMRSRPT,467.562500,split,462.562500,Cross,67.0,71.9,023,NN,023,Tone->Tone,FM,12.50,,"
    "Low,,,,,\r\n"
    "23,X1,449.900000,+,5.000000,Cross,88.5,88.5,023,NR,754,Tone->DTCS,FM,5.00,,5.0W,,,,,\r\n"
    "24,X2,441.000000,,0.000000,Cross,88.5,131.8,125,RN,023,DTCS->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "25,X3,430.000000,,0.000000,Cross,88.5,151.4,023,NN,023,->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "26,X4,431.000000,,0.000000,Cross,88.5,88.5,023,NN,445,->DTCS,FM,5.00,,5.0W,,,,,\r\n"
    "27,X5,432.000000,,0.000000,Cross,88.5,88.5,311,RN,023,DTCS->,FM,5.00,,5.0W,,,,,\r\n"
    "28,X6,433.000000,,0.000000,Cross,88.5,88.5,023,NR,754,DTCS->DTCS,FM,5.00,,5.0W,,,,,\r\n"
    "29,EDGE,479.000000,+,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "30,\"Base, \"\"North\"\"\",446.031250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,"
    "5.0W,,,,,\r\n"
    "31,HIGH,515.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "32,S1,420.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "33,S2,421.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "34,S3,422.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "35,S4,423.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "36,S5,424.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
    "37,S6,425.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n";

// Counts the data rows (locations 0..37) but not the header. Report lines are physical lines, so
// they run from 2 to 39.
constexpr std::size_t kDualBandRows = 38;

class ChannelCsvTest : public tvr7::test::DocumentFixture {
protected:
    const ChannelRecord& channel(int position) const {
        std::optional<int> slot = FindChannel(document.WorkingRecord, 1, position);
        EXPECT_TRUE(slot.has_value()) << "no channel " << position;
        return document.WorkingRecord.channels[static_cast<std::size_t>(slot.value_or(0))];
    }
    // Maps each reported line to its reason. If a line were reported twice, only the last reason
    // would be kept.
    static std::map<int, CsvSkipReason> Skips(const CsvImportReport& report) {
        std::map<int, CsvSkipReason> skips;
        for (const CsvSkippedRow& row : report.skipped) skips[row.line] = row.reason;
        return skips;
    }
    static std::string Tone(const char* text) {
        return ToneCodeFromText(text, UiLanguage::English);
    }
    // Copies only the used slots, in slot order, so comparing them also checks that the order is
    // kept.
    std::vector<ChannelRecord> usedChannels(const Document& d) const {
        return {d.WorkingRecord.channels.begin(),
                d.WorkingRecord.channels.begin() + d.WorkingRecord.channelCount};
    }
};

TEST_F(ChannelCsvTest, DualBandFileWithRenumberTakesTheFirstSixteenUsableUhfRows) {
    CsvImportReport report = ImportChannelsCsv(document, kDualBandCsv, {.renumber = true});
    ASSERT_TRUE(report.error.empty()) << report.error;

    std::vector<int> takenLines;
    for (const CsvTakenRow& row : report.taken) {
        takenLines.push_back(row.line);
        EXPECT_EQ(row.position, static_cast<int>(takenLines.size()));
    }
    EXPECT_EQ(takenLines,
              (std::vector<int>{2, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 34, 35}));
    using R = CsvSkipReason;
    std::map<int, CsvSkipReason> expected = {
        {3, R::OutOfBand},       {4, R::OutOfBand},      {5, R::OutOfBand},
        {6, R::OutOfBand},       {7, R::Mode},           {8, R::Mode},
        {9, R::OutOfBand},       {10, R::Mode},          {11, R::Malformed},
        {12, R::OutOfBand},      {13, R::OutOfBand},     {14, R::OutOfBand},
        {15, R::ToneNotInLists}, {16, R::OutOfBand},     {17, R::OutOfBand},
        {18, R::ToneNotInLists}, {31, R::OutOfBand},     {33, R::OutOfBand},
        {36, R::BeyondSixteen},  {37, R::BeyondSixteen}, {38, R::BeyondSixteen},
        {39, R::BeyondSixteen}};
    EXPECT_EQ(Skips(report), expected);
    EXPECT_EQ(report.taken.size() + report.skipped.size(), kDualBandRows);

    ASSERT_EQ(document.WorkingRecord.channelCount, 16);
    EXPECT_EQ(channel(1).rxFrequency.fieldText(), "44600625");
    EXPECT_EQ(channel(1).txFrequency.fieldText(), "44600625");

    const ChannelRecord& toneOnly = channel(3);
    EXPECT_EQ(toneOnly.encodeTone.fieldText(), "0108");  // 88.5
    EXPECT_EQ(toneOnly.decodeTone.fieldText(), kNoTone);
    EXPECT_EQ(toneOnly.channelSpacing, 0);
    EXPECT_EQ(toneOnly.scanAdd, 0);
    EXPECT_EQ(toneOnly.txPower, 0);

    const ChannelRecord& tsql = channel(4);
    EXPECT_EQ(tsql.txFrequency.fieldText(), "44710000");
    EXPECT_EQ(tsql.txNotEntered, 0);
    EXPECT_EQ(tsql.encodeTone.fieldText(), Tone("100.0"));
    EXPECT_EQ(tsql.decodeTone.fieldText(), Tone("100.0"));
    EXPECT_EQ(tsql.txPower, 1);

    EXPECT_EQ(channel(5).txFrequency.fieldText(), "43920000");
    EXPECT_EQ(channel(5).encodeTone.fieldText(), "0201");
    EXPECT_EQ(channel(5).decodeTone.fieldText(), "0301");
    EXPECT_EQ(channel(6).txFrequency.fieldText(), kNoFrequency);
    EXPECT_EQ(channel(7).txFrequency.fieldText(), "46256250");

    // Cross rows: (encode, decode) as the cross mode says.
    std::vector<std::pair<std::string, std::string>> cross = {
        {Tone("67.0"), Tone("71.9")},   {Tone("88.5"), Tone("D754I")},
        {Tone("D125I"), Tone("131.8")}, {kNoTone, Tone("151.4")},
        {kNoTone, Tone("D445N")},       {Tone("D311I"), kNoTone},
        {Tone("D023N"), Tone("D754I")}};
    for (int i = 0; i < static_cast<int>(cross.size()); ++i) {
        EXPECT_EQ(channel(7 + i).encodeTone.fieldText(), cross[i].first) << "channel " << 7 + i;
        EXPECT_EQ(channel(7 + i).decodeTone.fieldText(), cross[i].second) << "channel " << 7 + i;
    }
    EXPECT_EQ(channel(14).rxFrequency.fieldText(), "44603125");  // the quoted name with a comma

    // Exported and read back, the channels come back unchanged.
    std::vector<ChannelRecord> imported = usedChannels(document);
    std::string csv = ExportChannelsCsv(document);
    EXPECT_NE(csv.find("\r\n5,,444.200000,-,5.000000,DTCS,88.5,88.5,023,NR,NFM,5.00,,"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\r\n8,,449.900000,+,5.000000,Cross,88.5,88.5,023,NR,FM,5.00,,,,,,754,"
                       "Tone->DTCS,High,"),
              std::string::npos)
        << csv;
    tvr7::test::ScriptedPrompts otherPrompts;
    Document other(otherPrompts, language, clock);
    ResetToDefaults(other);
    // Imports without renumber, so each row goes back to its Location.
    CsvImportReport again = ImportChannelsCsv(other, csv, {});
    EXPECT_TRUE(again.skipped.empty()) << CsvReportText(again);
    EXPECT_EQ(usedChannels(other), imported);
}

// Location is checked before band, tone and mode. Location 0 and every location above 16 are
// reported as Location, even rows that are also out of band. Locations 1..16 each fail for another
// reason, so nothing is taken and the record is unchanged.
TEST_F(ChannelCsvTest, DualBandFileByLocationTakesNothingAndSaysWhyForEachRow) {
    SetChannelField(document, 1, 2, ChannelFieldCode::RxFrequency, "435.125", false);
    RadioData before = document.WorkingRecord;

    CsvImportReport report = ImportChannelsCsv(document, kDualBandCsv, {});

    EXPECT_TRUE(report.taken.empty());
    EXPECT_EQ(report.skipped.size(), kDualBandRows);
    std::map<int, CsvSkipReason> skips = Skips(report);
    EXPECT_EQ(skips[2], CsvSkipReason::Location);  // location 0
    EXPECT_EQ(skips[3], CsvSkipReason::OutOfBand);
    EXPECT_EQ(skips[8], CsvSkipReason::Mode);
    EXPECT_EQ(skips[15], CsvSkipReason::ToneNotInLists);
    for (int line = 19; line <= 39; ++line) EXPECT_EQ(skips[line], CsvSkipReason::Location);
    EXPECT_EQ(document.WorkingRecord, before);

    std::string text = CsvReportText(report);
    EXPECT_NE(text.find("line 3: skipped, out of band: receive 146.520000 MHz is outside 400 - "
                        "480 MHz\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("line 19: skipped, location: location \"17\" is not 1..16\n"),
              std::string::npos);
    EXPECT_NE(text.find("0 rows taken, 38 skipped; the channels are unchanged"), std::string::npos);
}

// With renumber, the first usable row is location 0 at 446 MHz, in band 2. By location, it is
// location 1 at 146.52 MHz, in band 0. A file whose only row is at 300 MHz has no usable row.
TEST_F(ChannelCsvTest, BandOfTheFirstUsableRowFollowsTheNumbering) {
    EXPECT_EQ(CsvBandOfFirstUsableRow(kDualBandCsv, {.renumber = true}), 2);
    EXPECT_EQ(CsvBandOfFirstUsableRow(kDualBandCsv, {}), 0);  // 146.52 at location 1
    EXPECT_EQ(CsvBandOfFirstUsableRow("Location,Frequency\n1,300\n", {}), std::nullopt);
}

// Extreme values in every radio-specific column, including a custom tone code, negative numbers,
// 32767, and transmit up to 519.9999 MHz under the band extension, must survive a round trip.
TEST_F(ChannelCsvTest, EveryChannelFieldSurvivesExportAndImport) {
    document.workingFlags.bandExtension = 1;
    auto make = [&](int number, const char* rx, const char* tx) {
        ChannelRecord c = NewChannel(document, number, rx);
        c.txFrequency.assign(tx);
        return c;
    };
    std::vector<ChannelRecord> channels;
    ChannelRecord a = make(5, "400.00000", "51999990");  // extension: transmit up to 520
    a.decodeTone.assign("82B2");                         // custom 69.0 Hz
    a.encodeTone.assign("0131");
    a.busyLockout = 2;
    a.pttId = 3;
    a.optSignal = 2;
    a.signalRelation = 1;
    a.callCode1 = 16;
    a.callCode2 = 7;
    a.talkAround = 1;
    a.reverse = 1;
    a.spUnmute = 2;
    a.autodialMemory = -1;
    a.txNotEntered = 1;
    a.spare1 = -300;
    a.spare2 = 32767;
    a.spare3 = 9;
    a.txPower = 0;
    a.channelSpacing = 0;
    a.scanAdd = 0;
    channels.push_back(a);
    ChannelRecord b = make(16, "519.99990", "FFFFFFFF");
    b.decodeTone.assign("0373");  // D765I
    channels.push_back(b);
    ChannelRecord c = make(1, "435.00010", "40000000");
    c.encodeTone.assign("0200");
    c.decodeTone.assign("0100");
    c.txNotEntered = 0;
    c.optSignal = 1;
    c.busyLockout = 3;
    c.autodialMemory = 15;
    channels.push_back(c);
    ChannelRecord d = make(9, "446.00625", "44600625");
    d.encodeTone.assign("0230");
    d.decodeTone.assign("0230");
    channels.push_back(d);
    for (std::size_t i = 0; i < channels.size(); ++i) {
        document.WorkingRecord.channels[i] = channels[i];
    }
    // Slots are filled in the order 5, 16, 1, 9 rather than by number, so the comparison also
    // shows that import keeps the file's row order.
    document.WorkingRecord.channelCount = static_cast<std::int16_t>(channels.size());

    std::string csv = ExportChannelsCsv(document);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
              "DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,RxDtcsCode,"
              "CrossMode,Power,busyLockout,pttId,optSignal,signalRelation,callCode1,callCode2,"
              "talkAround,reverse,spUnmute,autodialMemory,txNotEntered,spare1,spare2,spare3");

    tvr7::test::ScriptedPrompts otherPrompts;
    Document other(otherPrompts, language, clock);
    ResetToDefaults(other);
    // The second document needs the band extension too, or the 519.9999 MHz frequencies would be
    // out of band.
    other.workingFlags.bandExtension = 1;
    CsvImportReport report = ImportChannelsCsv(other, csv, {});
    EXPECT_TRUE(report.skipped.empty()) << CsvReportText(report);
    EXPECT_EQ(usedChannels(other), channels) << csv;
}

// A row with only a frequency and a location must equal NewChannel with the frequency written to
// five decimals. The import also rechecks the priority to 3.
TEST_F(ChannelCsvTest, ColumnsOnlyForFrequencyGiveTheValuesOfANewChannel) {
    // Any column order, CR LF or LF, unknown columns ignored, a trailing line of empty cells.
    for (const char* csv : {"Frequency,Location\n435.125,3\n",
                            "Colour,frequency,LOCATION\r\n\"red, dark\",435.125,3\r\n,,\r\n"}) {
        // Reset for each file so both start from the same empty document.
        ResetToDefaults(document);
        CsvImportReport report = ImportChannelsCsv(document, csv, {});
        ASSERT_EQ(report.taken.size(), 1u) << csv << CsvReportText(report);
        EXPECT_TRUE(report.skipped.empty()) << csv;
        EXPECT_EQ(channel(3), NewChannel(document, 3, "435.12500")) << csv;
        EXPECT_EQ(document.WorkingRecord.scan.priorityChannel[0], 3);
    }
}

TEST_F(ChannelCsvTest, RowsThatCannotBeTakenSayWhy) {
    struct Case {
        const char* row;
        CsvSkipReason reason;
        const char* detail;
    };
    const Case cases[] = {
        {"1,435.1234567,,0,,88.5,,FM,", CsvSkipReason::Malformed, "10 Hz steps"},
        {"1,435.1,sideways,0,,88.5,,FM,", CsvSkipReason::Malformed, "duplex \"sideways\""},
        {"1,435.1,+,x,,88.5,,FM,", CsvSkipReason::Malformed, "offset \"x\""},
        {"1,435.1,-,40,,88.5,,FM,", CsvSkipReason::OutOfBand, "transmit 395.100000"},
        {"1,399.99999,,0,,88.5,,FM,", CsvSkipReason::OutOfBand, "receive 399.999990"},
        {"1,435.1,,0,Tone,88.55,,FM,", CsvSkipReason::ToneNotInLists, "88.55 Hz"},
        {"1,435.1,,0,Tone,300,,FM,", CsvSkipReason::ToneNotInLists, "300 Hz"},
        {"1,435.1,,0,Tone,,,FM,", CsvSkipReason::Malformed, "rToneFreq \"\""},
        {"1,435.1,,0,Sparkle,88.5,,FM,", CsvSkipReason::Malformed, "tone mode \"Sparkle\""},
        {"1,435.1,,0,Cross,88.5,,FM,", CsvSkipReason::Malformed, "CrossMode \"\""},
        {"1,435.1,,0,DTCS,88.5,,FM,", CsvSkipReason::Malformed, "DtcsCode \"\""},
        {"1,435.1,,0,,88.5,,USB,", CsvSkipReason::Mode, "mode \"USB\""},
        {"1,435.1,,0,,88.5,,FM,Q", CsvSkipReason::Malformed, "skip \"Q\""},
        {"17,435.1,,0,,88.5,,FM,", CsvSkipReason::Location, "\"17\" is not 1..16"},
        {"one,435.1,,0,,88.5,,FM,", CsvSkipReason::Location, "\"one\""},
        {"1,\"435.1\"x,,0,,88.5,,FM,", CsvSkipReason::Malformed, "quotes"},
    };
    for (const Case& c : cases) {
        std::string csv = std::string(
                              "Location,Frequency,Duplex,Offset,Tone,rToneFreq,DtcsCode,"
                              "Mode,Skip\n") +
                          c.row + "\n";
        CsvImportReport report = ImportChannelsCsv(document, csv, {});
        ASSERT_EQ(report.skipped.size(), 1u) << c.row;
        EXPECT_EQ(report.skipped[0].line, 2) << c.row;
        EXPECT_EQ(report.skipped[0].reason, c.reason) << c.row;
        EXPECT_NE(report.skipped[0].detail.find(c.detail), std::string::npos)
            << c.row << ": " << report.skipped[0].detail;
    }

    // Radio-specific columns are range-checked too: callCode1 allows 0..16, and reverse 2 is
    // rejected as malformed.
    CsvImportReport extra = ImportChannelsCsv(
        document, "Location,Frequency,callCode1,reverse\n1,435.1,17,0\n2,435.2,0,2\n", {});
    ASSERT_EQ(extra.skipped.size(), 2u);
    EXPECT_NE(extra.skipped[0].detail.find("callCode1 \"17\" is not 0..16"), std::string::npos);
    EXPECT_EQ(extra.skipped[1].reason, CsvSkipReason::Malformed);
}

TEST_F(ChannelCsvTest, LaterRowsForATakenLocationAndReceiveOnlyLeftoversAreReported) {
    CsvImportReport report =
        ImportChannelsCsv(document,
                          "Location,Frequency,Duplex,Tone,rToneFreq,reverse,Skip\n"
                          "4,435.1,off,Tone,88.5,1,P\n"
                          "4,435.2,,,,0,\n",
                          {});
    ASSERT_EQ(report.taken.size(), 1u);
    EXPECT_EQ(report.taken[0].note,
              "priority scan P taken as scan add; receive only: transmit tone dropped; reverse "
              "dropped");
    EXPECT_EQ(channel(4).encodeTone.fieldText(), kNoTone);
    EXPECT_EQ(channel(4).reverse, 0);
    ASSERT_EQ(report.skipped.size(), 1u);
    EXPECT_EQ(report.skipped[0].detail, "location 4 was already taken by line 2");
}

// An empty file, blank lines only, a header without Frequency, or Frequency without Location (when
// not renumbering) each give an error and leave the record unchanged.
TEST_F(ChannelCsvTest, AFileWithoutAUsableHeaderChangesNothing) {
    SetChannelField(document, 1, 1, ChannelFieldCode::RxFrequency, "435.125", false);
    RadioData before = document.WorkingRecord;
    for (const char* csv : {"", "\r\n\r\n", "Name,Comment\nx,y\n", "Frequency\n435.1\n"}) {
        CsvImportReport report = ImportChannelsCsv(document, csv, {});
        EXPECT_FALSE(report.error.empty()) << csv;
        EXPECT_EQ(document.WorkingRecord, before) << csv;
    }
    // Without Location the rows can still be numbered in file order.
    CsvImportReport renumbered = ImportChannelsCsv(document, "Frequency\n435.1\n", {true});
    EXPECT_EQ(renumbered.taken.size(), 1u);
}

TEST(CsvTextTest, SplitsQuotedFieldsAndCountsPhysicalLines) {
    std::vector<CsvRecord> records = SplitCsv(
        "\xEF\xBB\xBF"
        "a,\"b,\"\"c\"\"\"\r\n\r\n\"multi\nline\",x\rlast,\"open");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"a", "b,\"c\""}));
    EXPECT_EQ(records[0].line, 1);
    EXPECT_EQ(records[1].fields, (std::vector<std::string>{"multi\nline", "x"}));
    EXPECT_EQ(records[1].line, 3);
    EXPECT_FALSE(records[1].malformed);
    EXPECT_EQ(records[2].fields, (std::vector<std::string>{"last", "open"}));
    EXPECT_EQ(records[2].line, 5);
    EXPECT_TRUE(records[2].malformed);
    EXPECT_EQ(CsvField("Base, \"North\""), "\"Base, \"\"North\"\"\"");
    EXPECT_EQ(CsvField("plain"), "plain");
}

}  // namespace
