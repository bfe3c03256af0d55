// The test data window: hexadecimal rows with their edit rule, Load and Save, OK and Cancel.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "AppFixture.h"
#include "FunctionWindowFixture.h"
#include "core/storage/TestDataFiles.h"
#include "gui/testdata/FrmTestData.h"

namespace tvr7::test {
namespace {

using gui::FrmTestData;

// Dialogs and the folder are declared before the window, so they outlive it.
class TestDataWindowTest : public FunctionWindowFixture {
protected:
    // Showing the window is needed for focus and for key and mouse events to reach the rows. Each
    // call replaces the previous window.
    FrmTestData& open() {
        window = std::make_unique<FrmTestData>(document, captions, dialogs);
        show(*window);
        return *window;
    }
    QLineEdit& row(int index) {
        return control<QLineEdit>(*window, QStringLiteral("Text1_%1").arg(index).toUtf8());
    }
    void press(const char* button) { control<QPushButton>(*window, button).click(); }
    // Selects the box's text and types over it.
    void retype(int index, const QString& typed) {
        // selectAll makes the typed keys replace the whole text instead of adding to it.
        QLineEdit& box = row(index);
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, typed);
    }
    std::string PathOf(const char* name) const { return folder.path().toStdString() + "/" + name; }

    ScriptedFileDialogs dialogs;
    QTemporaryDir folder;
    std::unique_ptr<FrmTestData> window;
};

// Row indices of entries with different edit limits, taken from the cases below: row 1 tops out at
// FF, and rows 3 and 8 at 400.
constexpr int kPowerH = 1;
constexpr int kVDV = 3;
constexpr int kDTX = 8;

// One case. keys are typed or set, shown is the text expected straight after, and stored is the
// table value after OK.
struct Typed {
    const char* name;
    int row;
    const char* keys;
    const char* shown;
    std::int16_t stored;
    bool typed = true;  // else the whole text arrives at once, as when the window sets it
};
// Makes gtest print the case name instead of the struct's raw bytes.
void PrintTo(const Typed& typed, std::ostream* out) { *out << typed.name; }

class TestDataTypingTest : public TestDataWindowTest,
                           public ::testing::WithParamInterface<Typed> {};

TEST_P(TestDataTypingTest, TypedTextIsCorrectedAtOnceAndStoredOnOk) {
    const Typed& typed = GetParam();
    open();
    if (typed.typed) {
        retype(typed.row, QString::fromLatin1(typed.keys));
    } else {
        row(typed.row).setText(QString::fromLatin1(typed.keys));
    }
    EXPECT_EQ(row(typed.row).text().toStdString(), typed.shown);
    press("CommandOK");
    EXPECT_EQ(document.workingTestData[static_cast<size_t>(typed.row)], typed.stored);
}

// Traced cases: "1FF" in the PowerH row shows FF (255), while the VDV row keeps 1FF (511) and caps
// 401 at 400 (1024). "1ga" drops g and upper-cases a to give 0x1A = 26. "1234" keeps three digits,
// 123, which is above FF and becomes FF. DTX typed 0100 loses its leading zero, but set as text it
// stays 0100. FFFF set as text becomes 0.
INSTANTIATE_TEST_SUITE_P(
    EditRule, TestDataTypingTest,
    ::testing::Values(Typed{"PowerH_1FF_is_FF", kPowerH, "1FF", "FF", 255},
                      Typed{"VDV_1FF_stays", kVDV, "1FF", "1FF", 511},
                      Typed{"VDV_401_is_400", kVDV, "401", "400", 1024},
                      Typed{"g_is_ignored_a_becomes_A", kPowerH, "1ga", "1A", 26},
                      Typed{"DTX_7FFF_is_400", kDTX, "7FFF", "400", 1024},
                      Typed{"DTX_text_7FFF_is_400", kDTX, "7FFF", "400", 1024, false},
                      Typed{"DTX_text_FFFF_is_0", kDTX, "FFFF", "0", 0, false},
                      Typed{"DTX_text_0100_stays", kDTX, "0100", "0100", 256, false},
                      Typed{"DTX_typed_0100_is_256", kDTX, "0100", "100", 256},
                      Typed{"three_digits_at_most", kPowerH, "1234", "FF", 255}),
    [](const ::testing::TestParamInfo<Typed>& param) { return std::string(param.param.name); });

// Deleting digits one at a time shows what remains. Deleting the last digit shows 0 rather than an
// empty box.
TEST_F(TestDataWindowTest, EmptiedBoxShowsZeroAndProgramSetTextsFollowTheRule) {
    document.workingTestData[kPowerH] = 0x42;
    open();
    QLineEdit& box = row(kPowerH);
    box.setFocus();
    // end(false) puts the cursor after the last digit without selecting, so Backspace removes one
    // digit.
    box.end(false);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "4");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "0");
}

TEST_F(TestDataWindowTest, ClipboardKeysAreDiscarded) {
    document.workingTestData[kPowerH] = 0x12;
    open();
    // The clipboard holds a valid digit, so an unchanged "12" shows that paste and cut are
    // blocked, not that the pasted text was rejected.
    QApplication::clipboard()->setText("7");
    QLineEdit& box = row(kPowerH);
    box.setFocus();
    box.end(false);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "12");
}

TEST_F(TestDataWindowTest, EnterMovesToTheNextRowAndEnteringSelectsTheText) {
    document.workingTestData[1] = 0xAB;
    open();
    row(0).setFocus();
    QTest::keyClick(&row(0), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(row(1).hasFocus());
    // Entering the next row by Enter selects its whole text, AB here. Entering a row with a mouse
    // click does the same.
    EXPECT_EQ(row(1).selectedText(), "AB");
    QTest::mouseClick(&row(2), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(row(2).selectedText(), row(2).text());
}

TEST_F(TestDataWindowTest, OutOfRangeEntryShowsCorrectedAndOnlyOkStoresIt) {
    // 300 is above FF for row 0. Rows 12 and 13 exist but are hidden, and index 14 has no row.
    document.workingTestData[0] = 300;
    document.workingTestData[12] = 0x1234;  // hidden row
    document.workingTestData[13] = -1;      // hidden row
    document.workingTestData[14] = 777;     // no row at all
    open();
    // The window shows corrected values, but the document keeps its originals until OK.
    EXPECT_EQ(row(0).text(), "FF");
    EXPECT_FALSE(row(12).isVisible());
    EXPECT_EQ(row(12).text(), "FF");
    EXPECT_EQ(row(13).text(), "0");
    press("CommandCancel");
    EXPECT_EQ(document.workingTestData[0], 300);
    EXPECT_EQ(document.workingTestData[12], 0x1234);

    // A fresh window from the unchanged document. OK writes back every row's corrected value, so
    // 0x1234 becomes 255 and -1 becomes 0, while index 14 has no row and is left as it is.
    open();
    press("CommandOK");
    EXPECT_EQ(document.workingTestData[0], 255);
    EXPECT_EQ(document.workingTestData[12], 255);
    EXPECT_EQ(document.workingTestData[13], 0);
    EXPECT_EQ(document.workingTestData[14], 777);
}

TEST_F(TestDataWindowTest, SaveThenCancelWritesTheFileAndLeavesTheTable) {
    // A full path makes the save preset radio.ted in the same folder.
    document.fileName = PathOf("radio.dat");
    open();
    retype(kPowerH, "7F");
    dialogs.expectSave(PathOf("alignment.ted"));
    press("CommandSave");
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].filter, "Test Data File (*.ted)");
    EXPECT_EQ(dialogs.calls[0].preset, PathOf("radio.ted"));
    // Cancel after Save: the file holds 7F, but the table keeps 0.
    press("CommandCancel");
    EXPECT_EQ(document.workingTestData[kPowerH], 0);

    core::TestDataTable saved{};
    ASSERT_TRUE(core::ReadTestDataFile(PathOf("alignment.ted"), saved));
    EXPECT_EQ(saved[kPowerH], 0x7F);
}

TEST_F(TestDataWindowTest, LoadReplacesTheWindowsCopyAndOkStoresIt) {
    core::TestDataTable file{};
    file[kVDV] = 0x3FF;
    file[0] = 300;
    ASSERT_TRUE(core::WriteTestDataFile(PathOf("factory.ted"), file));
    open();
    // Three queued answers are used in order by three Load presses: cancelled, a missing file,
    // then a real file.
    dialogs.expectOpen(std::nullopt);  // cancelled
    dialogs.expectOpen(PathOf("missing.ted"));
    dialogs.expectOpen(PathOf("factory.ted"));
    press("CommandLoad");
    press("CommandLoad");
    // Loading the missing file leaves the row and the document at 0.
    EXPECT_EQ(row(kVDV).text(), "0");
    EXPECT_EQ(document.workingTestData[kVDV], 0);
    press("CommandLoad");
    EXPECT_EQ(row(kVDV).text(), "3FF");
    // The 300 read from the file is shown as FF, the same as when the window opens.
    EXPECT_EQ(row(0).text(), "FF");
    // Load changes only the window's copy. Only OK stores it.
    EXPECT_EQ(document.workingTestData[kVDV], 0);
    press("CommandOK");
    EXPECT_EQ(document.workingTestData[kVDV], 0x3FF);
    EXPECT_EQ(document.workingTestData[0], 255);
}

TEST_F(TestDataWindowTest, ChineseCaptionsAndFilter) {
    language.current = core::UiLanguage::Chinese;
    open();
    EXPECT_EQ(window->windowTitle(), "测试数据");
    EXPECT_EQ(control<QPushButton>(*window, "CommandLoad").text(), "加载(&L)");
    EXPECT_EQ(control<QPushButton>(*window, "CommandOK").text(), "确定(&O)");
    // This label keeps the same text in both languages.
    EXPECT_EQ(control<QLabel>(*window, "Label1_11").text(), "PGA GAIN");
    dialogs.expectOpen(std::nullopt);
    press("CommandLoad");
    EXPECT_EQ(dialogs.calls.at(0).filter, "测试数据文件 (*.ted)");
}

}  // namespace
}  // namespace tvr7::test
