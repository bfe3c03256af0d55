// The Scan Information window: what it shows, what it stores and how it follows the channels.
#include <gtest/gtest.h>

#include <QPushButton>

#include "ScanDtmfWindowFixture.h"
#include "gui/editors/functions/FrmScanInfo.h"

using namespace tvr7;

namespace {

class ScanInfoTest : public test::ScanDtmfWindowFixture {
protected:
    // The window is held in a unique_ptr so a test can set up channels and fields before opening
    // it, and can close it while the fixture still owns it.
    void open() {
        window = std::make_unique<gui::FrmScanInfo>(document, captions);
        show(*window);
    }
    QComboBox& list(const char* name) { return *window->findChild<QComboBox*>(name); }
    core::ScanSettings& scan() { return document.WorkingRecord.scan; }

    std::unique_ptr<gui::FrmScanInfo> window;
};

TEST_F(ScanInfoTest, NewDocumentWithoutChannelsShowsTheDefaults) {
    open();
    EXPECT_EQ(window->windowTitle(), "Scan Information");
    EXPECT_EQ(list("Combo1").currentText(), "None");
    EXPECT_EQ(list("Combo3_0").currentText(), "2.0");
    EXPECT_EQ(list("Combo3_1").currentText(), "2.0");
    EXPECT_FALSE(list("Combo3_0").isEnabled());
    EXPECT_FALSE(list("Combo3_1").isEnabled());
    EXPECT_EQ(list("Combo4").currentText(), "Selected+Talk Back");
    EXPECT_EQ(items(list("Combo4")), (QStringList{"Selected", "Selected+Talk Back"}));
    EXPECT_EQ(list("Combo3_2").currentText(), "2.5");
    EXPECT_EQ(list("Combo3_3").currentText(), "2.5");
    EXPECT_EQ(list("Combo2_0").currentIndex(), -1);
    EXPECT_FALSE(list("Combo2_0").isEnabled());
    EXPECT_TRUE(list("Combo2_0").isVisible());
    EXPECT_FALSE(list("Combo2_1").isVisible());
    // With no channels to offer, the first priority slot holds 255.
    EXPECT_EQ(scan().priorityChannel[0], 255);
    EXPECT_TRUE(core::RecordsEqual(document));
}

TEST_F(ScanInfoTest, GroupListOffersChannelsInNumberOrderAndStoresTheLowest) {
    addChannel(3, "440");
    addChannel(1, "441");
    addChannel(2, "442");
    // On opening, a stored channel that does not exist is replaced by the lowest channel number.
    // The second slot stays 255.
    scan().priorityChannel[0] = 9;  // no such channel
    open();
    // The channels were added as 3, 1, 2, yet the list is in number order.
    EXPECT_EQ(items(list("Combo2_0")), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(list("Combo2_0").currentText(), "1");
    EXPECT_EQ(scan().priorityChannel[0], 1);
    EXPECT_EQ(scan().priorityChannel[1], 255);
}

TEST_F(ScanInfoTest, ModeChoiceRebuildsRevertListAndEnablesTheLists) {
    addChannel(1, "440");
    addChannel(2, "441");
    open();
    choose(list("Combo1"), "Fixd");
    EXPECT_EQ(scan().priorityMode, 1);
    // Under Fixd the revert list has four entries; under None it had two.
    EXPECT_EQ(items(list("Combo4")).size(), 4);
    EXPECT_TRUE(list("Combo2_0").isEnabled());
    EXPECT_TRUE(list("Combo3_0").isEnabled());
    choose(list("Combo2_0"), "2");
    EXPECT_EQ(scan().priorityChannel[0], 2);
    choose(list("Combo4"), "Selected");
    // The four Fixd entries store 0 to 3 in order, starting with Selected at 0. The test below
    // shows Priority stores 2 and Priority+Talk Back stores 3.
    EXPECT_EQ(scan().revertChannel, 0);

    choose(list("Combo1"), "Selected");
    EXPECT_EQ(scan().priorityMode, 2);
    EXPECT_EQ(items(list("Combo4")), (QStringList{"Priority", "Priority+Talk Back"}));
    EXPECT_EQ(list("Combo4").currentText(), "Priority");
    // Under Selected only the Priority pair is offered. The stored value stays the full index:
    // Priority gives 2, not its list position 0.
    EXPECT_EQ(scan().revertChannel, 2);
    EXPECT_FALSE(list("Combo2_0").isEnabled());
    EXPECT_TRUE(list("Combo3_1").isEnabled());

    // The talk-back variant survives the change back to None.
    choose(list("Combo4"), "Priority+Talk Back");
    choose(list("Combo1"), "None");
    EXPECT_EQ(list("Combo4").currentText(), "Selected+Talk Back");
    // Priority+Talk Back (3) becomes Selected+Talk Back (1) under None, so the talk-back half of
    // the choice is kept.
    EXPECT_EQ(scan().revertChannel, 1);
    EXPECT_FALSE(list("Combo3_0").isEnabled());
}

// 9 and -1 are outside the list, so both look-back lists show index 0 (1.0) and store 0. Dropout 8
// is in range and shows 5.0. Index 0 is 1.0, 7 is 4.5 and 8 is 5.0, so choosing 4.5 stores 7.
TEST_F(ScanInfoTest, TimeListsStoreTheirIndexAndOutOfRangeIndexesFallBackToTheFirst) {
    scan().lookBackTimeA = 9;
    scan().lookBackTimeB = -1;
    scan().dropoutDelayTime = 8;
    open();
    EXPECT_EQ(list("Combo3_0").currentText(), "1.0");
    EXPECT_EQ(scan().lookBackTimeA, 0);
    EXPECT_EQ(list("Combo3_1").currentText(), "1.0");
    EXPECT_EQ(scan().lookBackTimeB, 0);
    EXPECT_EQ(list("Combo3_2").currentText(), "5.0");
    choose(list("Combo3_3"), "4.5");
    EXPECT_EQ(scan().txDwellTime, 7);
}

// Unlike the time lists, a mode or revert value the lists do not offer is shown blank and left as
// stored.
TEST_F(ScanInfoTest, ValuesNoListOffersShowEmptyAndStayStored) {
    scan().priorityMode = 7;
    scan().revertChannel = 3;  // not offered while the mode behaves as None
    open();
    EXPECT_EQ(list("Combo1").currentIndex(), -1);
    EXPECT_EQ(list("Combo4").currentIndex(), -1);
    EXPECT_EQ(scan().priorityMode, 7);
    EXPECT_EQ(scan().revertChannel, 3);
    // Mode 7 behaves as None, so the look-back list stays disabled.
    EXPECT_FALSE(list("Combo3_0").isEnabled());
}

// Channels 1, 3, 2 in slot order; the priority channel 2 is deleted.
TEST_F(ScanInfoTest, DeletingThePriorityChannelWithTheWindowOpenSelectsTheLowestLeft) {
    // The channels sit in slots in the order 1, 3, 2. With the window open, a deletion rebuilds
    // the list and selects the lowest number left; once no channel is left, the list is disabled
    // and 255 is stored.
    addChannel(1, "440");
    addChannel(3, "441");
    addChannel(2, "442");
    scan().priorityMode = 1;
    scan().priorityChannel[0] = 2;
    open();
    deleteChannel(2);
    EXPECT_EQ(items(list("Combo2_0")), (QStringList{"1", "3"}));
    EXPECT_EQ(list("Combo2_0").currentText(), "1");
    EXPECT_EQ(scan().priorityChannel[0], 1);
    // Adding a channel while the window is open extends the list at once.
    addChannel(5, "443");
    EXPECT_EQ(items(list("Combo2_0")), (QStringList{"1", "3", "5"}));
    deleteChannel(1);
    deleteChannel(3);
    deleteChannel(5);
    EXPECT_EQ(list("Combo2_0").currentIndex(), -1);
    EXPECT_FALSE(list("Combo2_0").isEnabled());
    EXPECT_EQ(scan().priorityChannel[0], 255);
}

TEST_F(ScanInfoTest, DeletingThePriorityChannelWithTheWindowClosedTakesTheLastInSlotOrder) {
    addChannel(1, "440");
    addChannel(3, "441");
    addChannel(2, "442");
    scan().priorityChannel[0] = 2;
    open();
    window->close();
    // Closing clears the document's views.scan, so the deletion below runs with no window open.
    EXPECT_EQ(document.views.scan, nullptr);
    deleteChannel(2);
    // With no window open, the last channel in slot order is taken: slots 1, 3, 2 lose 2, leaving
    // 1 and 3, and 3 is last.
    EXPECT_EQ(scan().priorityChannel[0], 3);
}

TEST_F(ScanInfoTest, ChineseCaptions) {
    language.current = core::UiLanguage::Chinese;
    open();
    EXPECT_EQ(window->windowTitle(), "扫描信息");
    EXPECT_EQ(list("Combo1").currentText(), "无");
    EXPECT_EQ(list("Combo4").currentText(), "选定+当前通话");
    EXPECT_EQ(window->findChild<QPushButton*>("CommandClose")->text(), "关闭(&C)");
    // Choices are matched by their Chinese text. Fixd with the Priority talk-back entry stores 3,
    // the same as in English.
    choose(list("Combo1"), "固定");
    choose(list("Combo4"), "优先+当前通话");
    EXPECT_EQ(scan().revertChannel, 3);
}

}  // namespace
