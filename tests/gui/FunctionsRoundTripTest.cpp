// Function Setup and Key Setting values set in their windows survive a save, an open, a write
// to the radio and a read back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QMdiSubWindow>
#include <map>

#include "AppFixture.h"
#include "FunctionWindowFixture.h"
#include "core/link/ImageCodec.h"

namespace tvr7::test {
namespace {

// The band code passed to decoding so that the image is read back as UHF.
constexpr int kUhfBandCode = 2;

class FunctionsRoundTripTest : public MainWindowFixture {
protected:
    // Triggers the menu item, finds the MDI child by window name, and returns its inner widget.
    QWidget& open(const char* item, const char* windowName) {
        Item(item)->trigger();
        QMdiSubWindow* frame = window->FindChildWindow(windowName);
        EXPECT_NE(frame, nullptr) << windowName;
        return *frame->widget();
    }
    static QComboBox& list(QWidget& window, const char* name) {
        return *window.findChild<QComboBox*>(name);
    }
    static QCheckBox& check(QWidget& window, const char* name) {
        return *window.findChild<QCheckBox*>(name);
    }
    // What both windows show: every list's text and every box's tick, by control name.
    std::map<QString, QString> shownValues() {
        std::map<QString, QString> shown;
        // Opens both editors through their menu items and collects their controls into one map.
        for (auto [item, name] : {std::pair{"mnuOptFeature", "FrmOptFeatures"},
                                  std::pair{"mnuKeyAssignm", "FrmKeyAssignm"}}) {
            QWidget& editor = open(item, name);
            for (QComboBox* box : editor.findChildren<QComboBox*>()) {
                // Combo2 is left out of the comparison.
                if (box->objectName() != "Combo2") shown[box->objectName()] = box->currentText();
            }
            for (QCheckBox* box : editor.findChildren<QCheckBox*>()) {
                // Ticks are recorded as "1" or "0" so that checks and lists share one string map.
                shown[box->objectName()] = box->isChecked() ? "1" : "0";
            }
        }
        return shown;
    }
};

TEST_F(FunctionsRoundTripTest, ValuesSetInTheWindowsComeBackAfterSaveOpenWriteAndRead) {
    Load();
    QWidget& options = open("mnuOptFeature", "FrmOptFeatures");
    choose(list(options, "timeOutTimer"), "120");
    choose(list(options, "totWarningTime"), "8");
    choose(list(options, "squelchLevel"), "7");
    choose(list(options, "voicePrompt"), "English");
    choose(list(options, "batterySave"), "1:8");
    choose(list(options, "tailEliminationType"), "180 Degree");
    choose(list(options, "noSignallingTailElimination"), "55.2 Hz");
    // A new document has the alert locked, so this click unlocks it. That is why Alert Key can be
    // picked later and why alertLocked reads "0".
    click(check(options, "alertLocked"));
    click(check(options, "bandExtension"));
    click(check(options, "voxEnabled"));
    choose(list(options, "voxLevel"), "6");
    choose(list(options, "voxDelay"), "2.5");
    click(check(options, "voxProceedTone"));
    QWidget& keys = open("mnuKeyAssignm", "FrmKeyAssignm");
    choose(list(keys, "Combo1_0"), "Alert Key");
    choose(list(keys, "Combo1_1"), "Power Change");
    choose(list(keys, "Combo1_2"), "Monitor");
    choose(list(keys, "Combo1_3"), "Scan(V300)");
    // Snapshot of everything the two windows show, which every later stage must reproduce.
    const std::map<QString, QString> set = shownValues();
    ASSERT_EQ(set.at("Combo1_1"), "Power Change");
    ASSERT_EQ(set.at("alertLocked"), "0");
    ASSERT_EQ(set.at("voxDelay"), "2.5");

    dialogs.expectSave(PathOf("functions.dat"));
    Item("mnuFileSaveAs")->trigger();
    dialogs.expectOpen(PathOf("functions.dat"));
    Item("mnuFileOpen")->trigger();
    ASSERT_EQ(OpenWindowNames(), QStringList{"frmCommChInfo"});
    // After the reopen only the grid is open, so shownValues opens both editors fresh from the
    // loaded file.
    EXPECT_EQ(shownValues(), set);

    // Written to the radio, then read back over a document of defaults.
    core::RadioImage image{};
    // After encoding, the document is reset to defaults. pf2 no longer being 13 proves that the
    // read-back must restore Power Change.
    core::EncodeDocument(document, image);
    core::ResetToDefaults(document);
    ASSERT_NE(document.WorkingRecord.keys.pf2, 13);
    core::InfoFlags infoFlags;
    core::DecodeDocument(document, image, infoFlags, kUhfBandCode);
    // Closing every window makes the comparison reopen the editors over the decoded document.
    window->CloseCurAllWindows();
    EXPECT_EQ(shownValues(), set);
}

}  // namespace
}  // namespace tvr7::test
