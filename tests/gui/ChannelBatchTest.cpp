/*
 * Tests the batch channel window on its own over a new document, and once opened from the main
 * window. The fixture copies the language ini files into a temporary program folder. open() then
 * loads the batch function set from BatchFun.ini there and builds the window over the document,
 * and the tests drive its controls by object name. Opening the window and ticking in setup mode
 * both write the set back to the file. Apply writes values into the channel range, which the tests
 * read back through FindChannel and through an encode and decode of the radio image.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "AppFixture.h"
#include "DocumentFixture.h"
#include "core/link/ImageCodec.h"
#include "core/model/Defaults.h"
#include "core/model/RecordOperations.h"
#include "core/model/Tones.h"
#include "core/storage/BatchFunctionSet.h"
#include "core/storage/LanguageText.h"
#include "gui/editors/channels/FrmCHBatch.h"
#include "gui/editors/channels/frmCommChInfo.h"

namespace tvr7::test {
namespace {

using core::UiLanguage;

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    // Reads the whole file. A missing file gives an empty vector, because the unopened stream
    // yields no characters.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The batch window over a new UHF document, in a program folder with the real language files.
class ChannelBatchTest : public DocumentFixture {
protected:
    // program is built from folder's path, which works because folder is declared before program
    // and so is constructed first.
    ChannelBatchTest() : program(folder.path().toStdString()) {
        QDir().mkpath(folder.filePath("language"));
        for (const char* name : {"english.ini", "chinese.ini", "mysetup.ini"}) {
            QFile::copy(QStringLiteral(TVR7_PROGRAM_DIR "/language/") + name,
                        folder.filePath(QStringLiteral("language/") + name));
        }
    }
    void open() {
        // The set is reloaded on each open, so a file written by the test beforehand is what the
        // window starts from.
        functions = core::LoadBatchFunctionSet(program);
        window = std::make_unique<gui::FrmCHBatch>(document, language, program, functions);
        window->show();
        // Making the window active and processing events lets isVisible and focus reflect a shown
        // window before the checks.
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
    }
    template <typename T>
    T& find(const QString& name) {
        // A misspelt name throws with the name in the message, rather than dereferencing null.
        T* widget = window->findChild<T*>(name);
        if (!widget) throw std::runtime_error("no control " + name.toStdString());
        return *widget;
    }
    QLineEdit& box(const char* name) { return find<QLineEdit>(name); }
    QCheckBox& check(const char* name) { return find<QCheckBox>(name); }
    QRadioButton& option(const char* name) { return find<QRadioButton>(name); }
    QPushButton& button(const char* name) { return find<QPushButton>(name); }
    // Replaces a box's text by typing, then leaves it with Tab.
    void typeInto(QLineEdit& target, const QString& text, bool leave = true) {
        // Ctrl+A and Delete clear the box through key events, so the box's own input checks run on
        // every key. Tab leaves the box, so checks made on leaving run too. leave false keeps the
        // focus, to see what happens while typing.
        target.setFocus();
        QTest::keyClick(&target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&target, Qt::Key_Delete);
        QTest::keyClicks(&target, text);
        if (leave) QTest::keyClick(&target, Qt::Key_Tab);
    }
    const core::ChannelRecord* channel(int position) {
        std::optional<int> slot = core::FindChannel(document.WorkingRecord, 1, position);
        return slot ? &document.WorkingRecord.channels[static_cast<std::size_t>(*slot)] : nullptr;
    }
    std::string file() const { return program + "/BatchFun.ini"; }

    QTemporaryDir folder;
    std::string program;
    // The set is value-initialised, so every flag is 0 until open() loads the file.
    core::BatchFunctionSet functions{};
    std::unique_ptr<gui::FrmCHBatch> window;
};

}  // namespace

TEST_F(ChannelBatchTest, OpensInEditModeWithTheDefaultsAndLanguageTexts) {
    open();
    EXPECT_FALSE(window->setupMode());
    EXPECT_EQ(window->windowTitle(), "Batch Channel Edit");
    EXPECT_TRUE(find<QWidget>("FrameEdit").isVisible());
    EXPECT_FALSE(find<QWidget>("FrameSetup").isVisible());
    // The range defaults to 1 to 16, and the start box is disabled until Option1_1 is chosen.
    EXPECT_EQ(box("Text1_0").text(), "1");
    EXPECT_EQ(box("Text1_1").text(), "16");
    EXPECT_FALSE(box("Text1_0").isEnabled());
    EXPECT_EQ(box("Text2_0").text(), "400.00000");
    EXPECT_EQ(box("Text2_2").text(), "0.00000");
    EXPECT_FALSE(box("Text2_2").isEnabled());  // TX mode default
    auto& decode = find<QComboBox>("Combo1_0");
    EXPECT_EQ(decode.count(), core::kToneListSize);
    EXPECT_EQ(decode.itemText(0), "None");
    EXPECT_EQ(find<QComboBox>("Combo1_6").itemText(2), "Repeater");
    EXPECT_EQ(button("CommandFun").text(), "Function &Setup");

    // CommandFun toggles between edit and setup mode. Its text switches, and so does which frame
    // is visible.
    button("CommandFun").click();
    EXPECT_TRUE(window->setupMode());
    EXPECT_TRUE(find<QWidget>("FrameSetup").isVisible());
    EXPECT_FALSE(find<QWidget>("FrameEdit").isVisible());
    EXPECT_EQ(button("CommandFun").text(), "&Edit");
    EXPECT_TRUE(check("Check2_6").isChecked());
}

TEST_F(ChannelBatchTest, ReservedByteSurvivesUntilTheWindowWritesTheSet) {
    // Twenty flags with byte 11, the byte the test name calls reserved, set to 1. Loading leaves
    // the file as it is, but opening the window writes the set back with that byte cleared.
    std::vector<std::uint8_t> stored = {1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0};
    {
        std::ofstream out(file(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(stored.data()),
                  static_cast<std::streamsize>(stored.size()));
    }
    functions = core::LoadBatchFunctionSet(program);
    EXPECT_EQ(ReadBytes(file())[11], 1);
    open();
    std::vector<std::uint8_t> written = ReadBytes(file());
    ASSERT_EQ(written.size(), 20u);
    EXPECT_EQ(written[11], 0);
}

TEST_F(ChannelBatchTest, UntickedTxPowerHidesItsRowRewritesTheFileAndIsNotApplied) {
    // Channel 2 is made to exist before opening, so Apply has an existing channel to change.
    core::SetChannelField(document, 1, 2, core::ChannelFieldCode::RxFrequency, "440", false);
    open();
    button("CommandFun").click();
    // Unticking in setup mode clears flag 4 in the file and in functions at once. Back in edit
    // mode, that row's list and label are hidden.
    check("Check2_6").click();
    EXPECT_EQ(ReadBytes(file())[4], 0);
    EXPECT_EQ(functions[4], 0);
    button("CommandFun").click();
    EXPECT_FALSE(find<QComboBox>("Combo1_2").isVisible());
    EXPECT_FALSE(find<QLabel>("Label3_6").isVisible());
    EXPECT_TRUE(find<QComboBox>("Combo1_4").isVisible());

    button("CommandApply").click();
    EXPECT_EQ(channel(2)->txPower, 1);  // left as the new channel had it
    EXPECT_EQ(channel(2)->channelSpacing, 0);

    button("CommandFun").click();
    // Select None writes twenty zeros. Select All sets only some flags: positions 5, 9 to 12, 14,
    // 15, 18 and 19 stay 0, byte 11 among them.
    button("CommandSelNone").click();
    EXPECT_EQ(ReadBytes(file()), std::vector<std::uint8_t>(20, 0));
    button("CommandSelAll").click();
    EXPECT_EQ(ReadBytes(file()), (std::vector<std::uint8_t>{1, 1, 1, 1, 1, 0, 1, 1, 1, 0,
                                                            0, 0, 0, 1, 0, 0, 1, 1, 0, 0}));
}

TEST_F(ChannelBatchTest, BoxesNormaliseAsTheUserTypes) {
    open();
    // Option1_1 enables the start box. A count of 25 is limited to 16 on leaving, and an empty
    // start becomes 1.
    option("Option1_1").click();
    EXPECT_TRUE(box("Text1_0").isEnabled());
    typeInto(box("Text1_1"), "25");
    EXPECT_EQ(box("Text1_1").text(), "16");
    typeInto(box("Text1_0"), "");
    EXPECT_EQ(box("Text1_0").text(), "1");
    QTest::keyClick(&box("Text1_0"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box("Text1_0"), "x7");  // letters are discarded; 7 replaces the selection
    EXPECT_EQ(box("Text1_0").text(), "7");

    // Without leaving the box, 1500 already reads 1000. "012.50" becomes "12.5" once the box is
    // left.
    typeInto(box("Text2_1"), "1500", false);
    EXPECT_EQ(box("Text2_1").text(), "1000");
    typeInto(box("Text2_1"), "012.50");
    EXPECT_EQ(box("Text2_1").text(), "12.5");

    // A lone dot gives back the previous 400.00000, and 530 is limited to 520.00000. Return
    // formats 446.5 to five decimals without any prompt.
    typeInto(box("Text2_0"), ".");
    EXPECT_EQ(box("Text2_0").text(), "400.00000");
    typeInto(box("Text2_0"), "530");
    EXPECT_EQ(box("Text2_0").text(), "520.00000");
    typeInto(box("Text2_0"), "446.5", false);
    QTest::keyClick(&box("Text2_0"), Qt::Key_Return);
    EXPECT_EQ(box("Text2_0").text(), "446.50000");
    EXPECT_TRUE(prompts.shown.empty());

    typeInto(box("Text2_5"), "4.");  // digits only
    EXPECT_EQ(box("Text2_5").text(), "4");
}

TEST_F(ChannelBatchTest, EnablingRules) {
    open();
    // Check1_3 and Check1_4 exclude each other: ticking one unticks the other.
    check("Check1_4").click();
    check("Check1_3").click();
    EXPECT_FALSE(check("Check1_4").isChecked());
    check("Check1_4").click();
    EXPECT_FALSE(check("Check1_3").isChecked());

    // Same as decode (ticked at opening) disables the encode controls.
    for (const char* name : {"Check3_1", "Combo1_1", "Text2_6", "Option10_0", "Option10_1"}) {
        EXPECT_FALSE(find<QWidget>(name).isEnabled()) << name;
    }
    // Check3_2 enables the encode list, Check3_1 disables it again, and Check3_0 disables the
    // decode list and its step box.
    check("Check3_2").click();
    EXPECT_TRUE(find<QWidget>("Combo1_1").isEnabled());
    check("Check3_1").click();
    EXPECT_FALSE(find<QWidget>("Combo1_1").isEnabled());

    check("Check3_0").click();
    EXPECT_FALSE(find<QWidget>("Combo1_0").isEnabled());
    EXPECT_FALSE(find<QWidget>("Text2_5").isEnabled());

    // The Option3 buttons choose which of Text2_2, Text2_3 and Text2_4 is enabled.
    option("Option3_1").click();
    EXPECT_TRUE(box("Text2_2").isEnabled());
    EXPECT_FALSE(box("Text2_3").isEnabled());
    option("Option3_2").click();
    EXPECT_FALSE(box("Text2_2").isEnabled());
    EXPECT_TRUE(box("Text2_4").isEnabled());

    // Check4 ticked under Option1_1 is disabled under Option1_0 but keeps its tick.
    option("Option1_1").click();
    check("Check4").click();
    option("Option1_0").click();
    EXPECT_FALSE(check("Check4").isEnabled());
    EXPECT_TRUE(check("Check4").isChecked());
}

TEST_F(ChannelBatchTest, ApplyFillsTheRangeAndTheChannelsSurviveTheRadioImage) {
    open();
    // Sixteen channels from 435.0125 in 12.5 steps end at 435.0125 + 15 x 0.0125 = 435.2, stored
    // as 43520000. An offset of 5 gives TX 430.2 for channel 16. The decode list starts at entry 1
    // and moves 7 per channel, so channel 3 gets 1 + 2 x 7 = 15.
    typeInto(box("Text2_0"), "435.0125");
    typeInto(box("Text2_1"), "12.5");
    option("Option3_1").click();
    typeInto(box("Text2_2"), "5");
    option("Option4_1").click();
    find<QComboBox>("Combo1_0").setCurrentIndex(1);
    typeInto(box("Text2_5"), "7");
    find<QComboBox>("Combo1_2").setCurrentIndex(1);
    find<QComboBox>("Combo1_6").setCurrentIndex(2);
    check("Check1_0").click();
    button("CommandApply").click();

    ASSERT_EQ(document.WorkingRecord.channelCount, 16);
    EXPECT_EQ(channel(16)->rxFrequency.fieldText(), "43520000");
    EXPECT_EQ(channel(16)->txFrequency.fieldText(), "43020000");
    EXPECT_EQ(channel(3)->decodeTone.fieldText(),
              core::ToneCodeFromText(core::ToneList(UiLanguage::English)[15], UiLanguage::English));
    // The first priority channel becomes 16, the last channel of the range.
    EXPECT_EQ(document.WorkingRecord.scan.priorityChannel[0], 16);

    // The document is encoded to a radio image and decoded into a fresh default document, and
    // every slot must come back equal.
    core::RadioImage image{};
    core::EncodeDocument(document, image);
    ScriptedPrompts quiet;
    core::Document back(quiet, language, clock);
    core::ResetToDefaults(back);
    core::InfoFlags flags;
    core::DecodeDocument(back, image, flags);
    ASSERT_EQ(back.WorkingRecord.channelCount, 16);
    for (int i = 0; i < 16; ++i) {
        core::ChannelRecord sent = document.WorkingRecord.channels[static_cast<std::size_t>(i)];
        sent.txNotEntered = 0;  // the radio keeps no mark for a TX frequency nobody typed
        EXPECT_EQ(back.WorkingRecord.channels[static_cast<std::size_t>(i)], sent) << "slot " << i;
    }
}

class ChannelBatchFromMainWindowTest : public MainWindowFixture {};

TEST_F(ChannelBatchFromMainWindowTest, OpensModallyAndApplyRefreshesTheGrid) {
    Load();
    window->show();
    QApplication::setActiveWindow(window.get());
    window->OpenEditor(gui::EditorId::ChannelGrid);
    auto* grid =
        static_cast<gui::frmCommChInfo*>(window->FindChildWindow("frmCommChInfo")->widget());
    bool sawModal = false;
    // The same modal pattern as in AppUndoTest. sawModal shows the dialog was the active modal
    // widget while trigger ran.
    QTimer::singleShot(0, [&] {
        auto* batch = qobject_cast<gui::FrmCHBatch*>(QApplication::activeModalWidget());
        ASSERT_NE(batch, nullptr);
        sawModal = true;
        batch->findChild<QPushButton*>("CommandApply")->click();
        batch->findChild<QPushButton*>("CommandClose")->click();
    });
    Item("MnuBatch")->trigger();
    EXPECT_TRUE(sawModal);
    EXPECT_EQ(document.WorkingRecord.channelCount, 16);
    // The open grid shows channel 16 at the default 400.00000 without being reopened, and the
    // document now differs from the saved one.
    EXPECT_EQ(grid->cellText(16, 1), "400.00000");
    EXPECT_FALSE(core::RecordsEqual(document));
}

TEST_F(ChannelBatchTest, Screenshots) {
    QString shots = qEnvironmentVariable("TVR7_SCREENSHOT_DIR");
    if (shots.isEmpty()) GTEST_SKIP() << "TVR7_SCREENSHOT_DIR not set";
    for (auto [chosen, suffix] :
         {std::pair{UiLanguage::English, "en"}, std::pair{UiLanguage::Chinese, "zh"}}) {
        // The language is set before open, so the window is built with that language's texts.
        // Resetting the window destroys it before the next language opens a new one.
        language.current = chosen;
        open();
        QApplication::processEvents();
        window->grab().save(
            QDir(shots).filePath(QStringLiteral("FrmCHBatch-edit-%1.png").arg(suffix)));
        button("CommandFun").click();
        QApplication::processEvents();
        window->grab().save(
            QDir(shots).filePath(QStringLiteral("FrmCHBatch-setup-%1.png").arg(suffix)));
        window.reset();
    }
}

}  // namespace tvr7::test
