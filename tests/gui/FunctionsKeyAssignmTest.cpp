// The Key Setting window: picking functions for the two programmable keys.
#include <gtest/gtest.h>

#include <QPushButton>

#include "FunctionWindowFixture.h"
#include "core/model/RecordOperations.h"

namespace tvr7::test {
namespace {

// Fixture over the Key Setting window. Lists 0 to 3 write pf1, pf2, pf1Long and pf2Long, as shown
// by the fields each test below expects after a pick.
class FunctionsKeyAssignmTest : public FunctionWindowFixture {
protected:
    core::KeySettings& stored() { return document.WorkingRecord.keys; }
    // Gives the shown text of all four lists in key order, so one comparison covers the whole
    // window.
    QStringList shownKeys() {
        QStringList texts;
        for (int i = 0; i < 4; ++i) texts << key(i).currentText();
        return texts;
    }
};

TEST_F(FunctionsKeyAssignmTest, NewDocumentShowsItsKeysAndKeepsTheUnprogrammedCodes) {
    openKeys();
    // A new document holds 255 in pf1 and pf1Long, which no entry offers, so both show "None".
    // List 1 shows the document's own Squelch Off.
    EXPECT_EQ(shownKeys(), (QStringList{"None", "Squelch Off", "None", "None"}));
    EXPECT_EQ(key(0).count(), 12);
    // The list has 12 entries and no Light, so a stored Light (14) can only show as "None".
    EXPECT_EQ(key(0).findText("Light"), -1);
    // Passing through the lists is no choice.
    key(0).setFocus();
    // Tabbing into list 0 and out of the next widget moves focus without a pick. After Close, the
    // unprogrammed 255 codes must survive and RecordsEqual must still hold.
    QTest::keyClick(&key(0), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    keys->findChild<QPushButton*>("CommandClose")->click();
    EXPECT_EQ(stored().pf1, 255);
    EXPECT_EQ(stored().pf1Long, 255);
    EXPECT_TRUE(core::RecordsEqual(document));
}

TEST_F(FunctionsKeyAssignmTest, AFunctionTheListDoesNotOfferShowsNoneAndStays) {
    stored().pf2 = 14;  // Light
    openKeys();
    EXPECT_EQ(key(1).currentText(), "None");
    key(1).setFocus();
    QTest::keyClick(&key(1), Qt::Key_Tab);
    // Committing after focus has left must not turn the shown "None" into a stored 0.
    keys->CommitOpenEditor();
    EXPECT_EQ(stored().pf2, 14);

    // Only an explicit pick writes 0, even though "None" was already on screen.
    choose(key(1), "None");  // the user's own choice of the entry shown
    EXPECT_EQ(stored().pf2, 0);
}

TEST_F(FunctionsKeyAssignmTest, TheAlertKeyIsRefusedWhileTheAlertIsLocked) {
    document.workingFlags.alertEnabled = 0;
    openKeys();
    choose(key(0), "Monitor");
    EXPECT_EQ(stored().pf1, 2);
    // With alertEnabled 0, picking Alert Key is refused. The list falls back to "None" and pf1
    // becomes 0, not the earlier Monitor value 2.
    clickEntry(key(0), key(0).findText("Alert Key"));
    EXPECT_EQ(key(0).currentText(), "None");
    EXPECT_EQ(stored().pf1, 0);

    document.workingFlags.alertEnabled = 1;
    // Once the flag is 1, the same entry is accepted and stores 15.
    choose(key(0), "Alert Key");
    EXPECT_EQ(stored().pf1, 15);
}

// Each parameter row holds the interface language, the Power Change entry text in that language,
// and the suffix used in the test name.
struct LanguageCase {
    core::UiLanguage language;
    const char* powerChange;
    const char* name;
};

class FunctionsKeyAssignmLanguageTest : public FunctionsKeyAssignmTest,
                                        public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(FunctionsKeyAssignmLanguageTest, PowerChangeStoresThirteen) {
    language.current = GetParam().language;
    openKeys();
    choose(key(3), QString::fromUtf8(GetParam().powerChange));
    EXPECT_EQ(stored().pf2Long, 13);
    // Index 11 is the last of the 12 entries. The new document's locked alert refuses it and
    // stores 0.
    clickEntry(key(2), 11);          // the last entry, Alert Key
    EXPECT_EQ(stored().pf1Long, 0);  // the alert is locked in a new document
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, FunctionsKeyAssignmLanguageTest,
    ::testing::Values(LanguageCase{core::UiLanguage::English, "Power Change", "English"},
                      LanguageCase{core::UiLanguage::Chinese, "功率切换", "Chinese"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tvr7::test
