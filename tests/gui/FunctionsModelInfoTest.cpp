// The model information window: another band replaces the document by a new one of that band.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "AppFixture.h"
#include "core/model/RecordOperations.h"
#include "gui/editors/functions/FrmModelInfo.h"

namespace tvr7::test {
namespace {

// The label of band index 0, which becomes the document's band after a switch.
constexpr const char* kVhf = "136 - 174 MHz";
// These prompt texts are how the scripted prompts recognise the warning and the save question.
const std::string kWarning = "Frequency data will be cleared.";
const std::string kSaveQuestion = "File has been modify,save it now?";

class FunctionsModelInfoTest : public MainWindowFixture {
protected:
    // Start-up files are written for bands 0 and 2 before Load. The loaded UHF document then
    // starts with 43512500 from the band-2 file, and a switch to band 0 finds 14652000.
    void SetUp() override {
        WriteStartupFile(0, "14652000");
        WriteStartupFile(2, "43512500");
        Load();
    }
    // A start-up data file of the band with one channel at the frequency.
    void WriteStartupFile(int bandIndex, const std::string& frequency) {
        std::filesystem::create_directories(PathOf("Init"));
        // A separate prompt script keeps building the file from adding anything to the fixture's
        // recorded prompts.
        ScriptedPrompts quiet;
        core::Document other(quiet, language, clock);
        core::ResetToDefaults(other);
        other.SetBand(core::BandLabel(bandIndex));
        core::ChannelRecord& channel = other.WorkingRecord.channels[0];
        channel.channelNumber = 1;
        channel.FreDataOK = 1;
        channel.rxFrequency.assign(frequency);
        channel.txFrequency.assign(frequency);
        other.WorkingRecord.channelCount = 1;
        // Files are named by band index, for example Init/MX7KA_0.dat for band 0.
        other.fileName = PathOf("Init/MX7KA_" + std::to_string(bandIndex) + ".dat");
        ASSERT_TRUE(core::SaveDataFile(other));
    }
    std::unique_ptr<gui::FrmModelInfo> Dialog() {
        // The dialog is parented to the main window, so the window's findChild can reach it.
        return std::make_unique<gui::FrmModelInfo>(document, captions, *window, window.get());
    }
    static QComboBox& BandList(gui::FrmModelInfo& dialog) {
        // Combo2 holds the three bands and Combo1 the single model.
        return *dialog.findChild<QComboBox*>("Combo2");
    }
    static void Click(gui::FrmModelInfo& dialog, const char* button) {
        dialog.findChild<QPushButton*>(button)->click();
    }
    std::string FirstChannel() const {
        return document.WorkingRecord.channels[0].rxFrequency.fieldText();
    }
};

TEST_F(FunctionsModelInfoTest, ShowsTheDocumentsModelAndBand) {
    auto dialog = Dialog();
    EXPECT_EQ(dialog->findChild<QComboBox*>("Combo1")->count(), 1);
    EXPECT_EQ(dialog->findChild<QComboBox*>("Combo1")->currentText(), "TVR-7");
    EXPECT_EQ(BandList(*dialog).count(), 3);
    EXPECT_EQ(BandList(*dialog).currentText(), "400 - 480 MHz");
    EXPECT_EQ(dialog->windowTitle(), "Model Information");
    EXPECT_EQ(dialog->findChild<QPushButton*>("Command1")->text(), "&OK");
    EXPECT_EQ(dialog->findChild<QPushButton*>("Command2")->text(), "&Cancel");
}

TEST_F(FunctionsModelInfoTest, OkWithoutAChangeLeavesTheDocumentAndItsChangesAlone) {
    ChangeDocument();
    const core::RadioData before = document.WorkingRecord;
    auto dialog = Dialog();
    Click(*dialog, "Command1");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(document.WorkingRecord, before);
    // Accepting an unchanged band keeps ChangeDocument's edits, so RecordsEqual stays false, and
    // no prompt appears.
    EXPECT_FALSE(core::RecordsEqual(document));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(FunctionsModelInfoTest, AnotherBandConfirmedGivesANewDocumentOfThatBand) {
    ASSERT_EQ(FirstChannel(), "43512500");
    auto dialog = Dialog();
    BandList(*dialog).setCurrentIndex(0);
    prompts.expect(kWarning, core::Answer::Ok);
    Click(*dialog, "Command1");

    // Only the warning is shown. suppressMessages is off again once the new document is in place.
    ASSERT_EQ(prompts.shown.size(), 1u);  // the warning alone: no frequency message
    EXPECT_EQ(prompts.shown[0].title, "Warning");
    EXPECT_EQ(prompts.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(prompts.shown[0].buttons, core::Buttons::OkCancel);
    EXPECT_EQ(document.band.label, kVhf);
    EXPECT_EQ(document.WorkingRecord.bandIndex, 0);
    EXPECT_EQ(document.WorkingRecord.channelCount, 1);
    // The new document takes its one channel from the band-0 start-up file.
    EXPECT_EQ(FirstChannel(), "14652000");
    // The replacement counts as unchanged, and only the channel grid stays open under the new
    // title.
    EXPECT_TRUE(core::RecordsEqual(document));
    EXPECT_FALSE(document.suppressMessages);
    EXPECT_EQ(Title(), "TVR_7[TVR-7:136 - 174 MHz][File Name:new.dat]");
    EXPECT_EQ(OpenWindowNames(), QStringList{"frmCommChInfo"});
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FunctionsModelInfoTest, CancellingTheWarningOrTheSaveQuestionKeepsEverything) {
    ChangeDocument();
    const core::RadioData before = document.WorkingRecord;
    // Pass one cancels at the warning. Pass two accepts the warning and cancels the save question.
    // Both must reject the dialog and leave the record, band and title as they were.
    for (bool atSaveQuestion : {false, true}) {
        auto dialog = Dialog();
        BandList(*dialog).setCurrentIndex(0);
        prompts.expect(kWarning, atSaveQuestion ? core::Answer::Ok : core::Answer::Cancel);
        if (atSaveQuestion) prompts.expect(kSaveQuestion, core::Answer::Cancel);
        Click(*dialog, "Command1");
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(document.WorkingRecord, before);
        EXPECT_EQ(document.band.label, "400 - 480 MHz");
        EXPECT_EQ(Title(), "TVR_7[TVR-7:400 - 480 MHz][File Name:new.dat]");
    }
}

TEST_F(FunctionsModelInfoTest, AChangedDocumentIsSavedBeforeItIsReplaced) {
    ChangeDocument();
    std::string path = PathOf("kept.dat");
    auto dialog = Dialog();
    BandList(*dialog).setCurrentIndex(0);
    prompts.expect(kWarning, core::Answer::Ok);
    prompts.expect(kSaveQuestion, core::Answer::Yes);
    // The save dialog answers with kept.dat. The file must exist afterwards, while the new
    // document is named new.dat.
    dialogs.expectSave(path);
    Click(*dialog, "Command1");
    ASSERT_TRUE(FileExists("kept.dat"));
    EXPECT_EQ(document.band.label, kVhf);
    EXPECT_EQ(document.fileName, "new.dat");
}

TEST_F(FunctionsModelInfoTest, TheMenuItemOpensTheDialogModally) {
    bool seen = false;
    // The timer fires inside the modal loop that trigger() enters. It checks that the dialog is
    // modal and visible, then cancels it so trigger() returns.
    QTimer::singleShot(0, [&] {
        auto* dialog = window->findChild<gui::FrmModelInfo*>();
        ASSERT_NE(dialog, nullptr);
        seen = dialog->isModal() && dialog->isVisible();
        Click(*dialog, "Command2");
    });
    Item("mnuModelInfo")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(document.band.label, "400 - 480 MHz");
}

TEST_F(FunctionsModelInfoTest, ChineseCaptions) {
    language.current = core::UiLanguage::Chinese;
    auto dialog = Dialog();
    EXPECT_EQ(dialog->windowTitle(), "机型信息");
    EXPECT_EQ(dialog->findChild<QLabel*>("Label1")->text(), "机型");
    EXPECT_EQ(dialog->findChild<QLabel*>("Label2")->text(), "频率");
    EXPECT_EQ(dialog->findChild<QPushButton*>("Command1")->text(), "确定(&O)");
    EXPECT_EQ(dialog->findChild<QPushButton*>("Command2")->text(), "取消(&C)");
}

}  // namespace
}  // namespace tvr7::test
