// The Function Setup window, used as a technician does: picking, ticking and typing.
#include <gtest/gtest.h>

#include "FunctionWindowFixture.h"
#include "core/model/RecordOperations.h"
#include "gui/editors/channels/ChannelEditState.h"
#include "gui/editors/channels/frmCommChInfo.h"

namespace tvr7::test {
namespace {

// Fixture over the Function Setup window. It reads the document's option record and adds channels
// by position through SetChannelField.
class FunctionsOptFeaturesTest : public FunctionWindowFixture {
protected:
    core::OptionFeatures& stored() { return document.WorkingRecord.options; }
    // Shows the carried-but-hidden controls, so that a test can type into the code boxes.
    void revealHiddenControls() {
        // The container is shown and events are processed so its boxes can take focus and typed
        // keys.
        options->findChild<QWidget*>("hiddenControls")->show();
        QApplication::processEvents();
    }
    void addChannel(int position, const char* rx, const char* tx) {
        core::SetChannelField(document, 1, position, core::ChannelFieldCode::RxFrequency, rx, true);
        core::SetChannelField(document, 1, position, core::ChannelFieldCode::TxFrequency, tx, true);
    }
};

TEST_F(FunctionsOptFeaturesTest, TimeOutTimerStoresFifteenSecondSteps) {
    openOptFeatures();
    // The list stores 15-second steps: 60 is 4, 600 is 40, 15 is 1 and Off is 0.
    EXPECT_EQ(list("timeOutTimer").currentText(), "60");  // new document: 4 steps
    choose(list("timeOutTimer"), "Off");
    EXPECT_EQ(stored().timeOutTimer, 0);
    choose(list("timeOutTimer"), "600");
    EXPECT_EQ(stored().timeOutTimer, 40);
    choose(list("timeOutTimer"), "15");
    EXPECT_EQ(stored().timeOutTimer, 1);
}

// Loading settles such values; a window that meets one anyway shows its fallback and stores
// nothing until the user picks.
TEST_F(FunctionsOptFeaturesTest, ValuesThatFallBackToAnEntryShowItAndOpeningStoresNothing) {
    // Each of these values lies outside its list and falls back to an entry, for example
    // callResponse 6 showing "Off".
    stored().callResponse = 6;
    stored().totWarningTime = 3;
    stored().voxLevel = 0;
    stored().batterySave = 9;
    stored().pttIdTiming = 3;
    stored().beep = 2;
    const core::OptionFeatures before = stored();
    openOptFeatures();
    EXPECT_EQ(list("callResponse").currentText(), "Off");
    EXPECT_EQ(list("totWarningTime").currentText(), "5");
    EXPECT_EQ(list("voxLevel").currentText(), "1");
    EXPECT_EQ(list("batterySave").currentText(), "Off");
    EXPECT_EQ(list("pttIdTiming").currentText(), "BOT");
    // The fallbacks are only shown; the record still equals its copy.
    EXPECT_EQ(stored(), before);
}

TEST_F(FunctionsOptFeaturesTest, ValuesWithoutAnEntryShowEmptyAndStayUntilPicked) {
    // Values with no entry and no fallback leave the list at index -1 with empty text. The stored
    // value stays until the user picks.
    stored().timeOutTimer = 41;
    stored().squelchLevel = 12;
    stored().voicePrompt = 3;
    stored().micSensitivity = -1;
    stored().voxDelay = 28;
    openOptFeatures();
    for (const char* name :
         {"timeOutTimer", "squelchLevel", "voicePrompt", "micSensitivity", "voxDelay"}) {
        EXPECT_EQ(list(name).currentIndex(), -1) << name;
        EXPECT_TRUE(list(name).currentText().isEmpty()) << name;
    }
    EXPECT_EQ(stored().timeOutTimer, 41);
    EXPECT_EQ(stored().squelchLevel, 12);
    EXPECT_EQ(stored().voicePrompt, 3);
    EXPECT_EQ(stored().micSensitivity, -1);

    choose(list("squelchLevel"), "7");
    choose(list("voicePrompt"), "English");
    EXPECT_EQ(stored().squelchLevel, 7);
    // Picking English stores 2, the same code as in the Chinese test.
    EXPECT_EQ(stored().voicePrompt, 2);
}

TEST_F(FunctionsOptFeaturesTest, ListsTakeTheirTextsInChinese) {
    language.current = core::UiLanguage::Chinese;
    openOptFeatures();
    EXPECT_EQ(options->windowTitle(), "功能设定");
    EXPECT_EQ(list("timeOutTimer").itemText(0), "关");
    // voxDelay entry n shows 0.3 + n × 0.1. Entry 27 is "3.0", a stored 10 shows "1.3", and 28 has
    // no entry.
    EXPECT_EQ(list("voxDelay").itemText(27), "3.0");
    choose(list("voicePrompt"), "英文");
    EXPECT_EQ(stored().voicePrompt, 2);
    choose(list("batterySave"), "1:16");
    // 1:16 stores 3 regardless of the caption language.
    EXPECT_EQ(stored().batterySave, 3);
    EXPECT_EQ(check("bandExtension").text(), "频段扩展");
}

TEST_F(FunctionsOptFeaturesTest, LockingTheAlertClearsAlertKeysInAnOpenKeyWindowAtOnce) {
    // Alert Key (15) sits on pf1 and pf2Long while the alert is enabled.
    document.workingFlags.alertEnabled = 1;
    document.WorkingRecord.keys.pf1 = 15;
    document.WorkingRecord.keys.pf2Long = 15;
    openKeys();
    EXPECT_EQ(key(0).currentText(), "Alert Key");
    openOptFeatures();
    EXPECT_FALSE(check("alertLocked").isChecked());

    // Ticking alertLocked sets alertEnabled to 0 and clears both keys holding 15 to 0. The open
    // key window shows "None" at once.
    click(check("alertLocked"));
    EXPECT_EQ(document.workingFlags.alertEnabled, 0);
    EXPECT_EQ(document.WorkingRecord.keys.pf1, 0);
    EXPECT_EQ(document.WorkingRecord.keys.pf2Long, 0);
    EXPECT_EQ(key(0).currentText(), "None");
    EXPECT_EQ(key(3).currentText(), "None");

    // Unticking re-enables the alert, but the cleared keys stay 0.
    click(check("alertLocked"));
    EXPECT_EQ(document.workingFlags.alertEnabled, 1);
    EXPECT_EQ(document.WorkingRecord.keys.pf1, 0);
}

TEST_F(FunctionsOptFeaturesTest, CodeBoxesTakeDtmfDigitsOnly) {
    openOptFeatures();
    revealHiddenControls();
    QLineEdit& bot = box("botCode");
    EXPECT_EQ(bot.text(), "12345");
    bot.clear();
    // Only DTMF characters pass: digits, A to D, * and #. Letters are upper-cased, and e, x, z and
    // space are dropped. The pasted text must not change the result.
    typeInto(bot, "a#b7Ee xz*");
    QTest::keyClick(&bot, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(bot.text(), "A#B7*");
    // Return moves focus on, and leaving the box stores its text.
    QTest::keyClick(&bot, Qt::Key_Return);  // on to the next control, which stores
    EXPECT_FALSE(bot.hasFocus());
    EXPECT_EQ(stored().botCode.fieldText(), "A#B7*");
    // The raw field is padded with blanks to 16 characters.
    EXPECT_EQ(stored().botCode.raw(), "A#B7*           ");
}

TEST_F(FunctionsOptFeaturesTest, ALongCodeIsStoredAsItsFirstSixteenDigits) {
    openOptFeatures();
    revealHiddenControls();
    choose(list("pttIdTiming"), "Both");
    // Twenty characters are typed and only the first sixteen are stored.
    typeInto(box("eotCode"), "1234567890ABCD*#1234");
    // The commit stores the focused box's text without moving focus.
    options->CommitOpenEditor();  // as before a write to the radio
    EXPECT_EQ(stored().eotCode.raw(), "1234567890ABCD*#");
}

TEST_F(FunctionsOptFeaturesTest, PttIdTimingEnablesItsCodeBoxes) {
    openOptFeatures();
    revealHiddenControls();
    // BOT enables only the BOT box, EOT only the EOT box, and Both enables both and stores 2. A
    // disabled box is painted in the window colour.
    EXPECT_TRUE(box("botCode").isEnabled());
    EXPECT_FALSE(box("eotCode").isEnabled());
    choose(list("pttIdTiming"), "EOT");
    EXPECT_FALSE(box("botCode").isEnabled());
    EXPECT_TRUE(box("eotCode").isEnabled());
    EXPECT_EQ(box("botCode").palette().base().color(), options->palette().window().color());
    choose(list("pttIdTiming"), "Both");
    EXPECT_TRUE(box("botCode").isEnabled());
    EXPECT_EQ(stored().pttIdTiming, 2);
}

TEST_F(FunctionsOptFeaturesTest, HiddenControlsAreCarriedButNotShown) {
    openOptFeatures();
    for (const char* name :
         {"micSensitivity", "micNoiseReduction", "callResponse", "pttIdType", "pttIdTiming"}) {
        EXPECT_FALSE(list(name).isVisible()) << name;
    }
    for (const char* name : {"beep", "scramblerActivation", "scramblerBackup", "functionLocked",
                             "resetAllowed", "compander", "frequencyShow", "cloneMode"}) {
        EXPECT_FALSE(check(name).isVisible()) << name;
    }
    for (const char* name : {"timeOutTimer", "squelchLevel", "voxDelay"}) {
        EXPECT_TRUE(list(name).isVisible()) << name;
    }
    EXPECT_TRUE(check("alertLocked").isVisible());
    // functionLocked is hidden but still carries the new document's ticked value.
    EXPECT_TRUE(check("functionLocked").isChecked());  // a new document's functions are locked
}

TEST_F(FunctionsOptFeaturesTest, BandExtensionIsOfferedOnlyOnTheUhfBand) {
    // Off the UHF band the box is disabled, yet it keeps its tick and the stored 1.
    document.SetBand("136 - 174 MHz");
    document.workingFlags.bandExtension = 1;
    openOptFeatures();
    EXPECT_FALSE(check("bandExtension").isEnabled());
    EXPECT_TRUE(check("bandExtension").isChecked());
    EXPECT_EQ(document.workingFlags.bandExtension, 1);
}

TEST_F(FunctionsOptFeaturesTest, UncheckingVoxDisablesItsControlsAndKeepsTheirValues) {
    // Unticking VOX disables both lists and both checks, and paints the lists in the window
    // colour. All stored values are kept.
    stored().voxEnabled = 1;
    stored().voxLevel = 6;
    stored().voxDelay = 10;
    stored().voxProceedTone = 1;
    openOptFeatures();
    const char* lists[] = {"voxLevel", "voxDelay"};
    const char* checks[] = {"voxCancelOperation", "voxProceedTone"};
    for (const char* name : lists) EXPECT_TRUE(list(name).isEnabled()) << name;

    click(check("voxEnabled"));
    EXPECT_EQ(stored().voxEnabled, 0);
    for (const char* name : lists) {
        EXPECT_FALSE(list(name).isEnabled()) << name;
        EXPECT_EQ(list(name).palette().base().color(), options->palette().window().color());
    }
    for (const char* name : checks) EXPECT_FALSE(check(name).isEnabled()) << name;
    EXPECT_EQ(list("voxDelay").currentText(), "1.3");
    EXPECT_EQ(stored().voxLevel, 6);
    EXPECT_EQ(stored().voxDelay, 10);
    EXPECT_EQ(stored().voxProceedTone, 1);

    click(check("voxEnabled"));
    for (const char* name : checks) EXPECT_TRUE(check(name).isEnabled()) << name;
    // Re-enabling restores the white base on the lists.
    EXPECT_EQ(list("voxLevel").palette().base().color(), QColor(Qt::white));
}

TEST_F(FunctionsOptFeaturesTest, SwitchingTheBandExtensionOffLimitsTransmitFrequenciesSilently) {
    document.workingFlags.bandExtension = 1;
    // Channel 1 transmits at 515, above 480. Channel 2 at 470.5 is within range. Channel 3 has no
    // transmit frequency.
    addChannel(1, "435.125", "515");
    addChannel(2, "440", "470.5");
    addChannel(3, "445", "");
    gui::ChannelEditState state;
    gui::frmCommChInfo grid(document, state);
    show(grid);
    ASSERT_EQ(grid.cellText(1, 2), "515.00000");

    openOptFeatures();
    EXPECT_TRUE(check("bandExtension").isChecked());
    click(check("bandExtension"));
    EXPECT_EQ(document.workingFlags.bandExtension, 0);
    // Switching the extension off clamps 515 to 480 (48000000), keeps 47050000 and leaves the
    // empty FFFFFFFF. The open grid updates and no prompt appears.
    EXPECT_EQ(document.WorkingRecord.channels[0].txFrequency.fieldText(), "48000000");
    EXPECT_EQ(document.WorkingRecord.channels[1].txFrequency.fieldText(), "47050000");
    EXPECT_EQ(document.WorkingRecord.channels[2].txFrequency.fieldText(), "FFFFFFFF");
    EXPECT_EQ(grid.cellText(1, 2), "480.00000");
    EXPECT_TRUE(prompts.shown.empty());
    options.reset();  // before the grid goes
}

}  // namespace
}  // namespace tvr7::test
