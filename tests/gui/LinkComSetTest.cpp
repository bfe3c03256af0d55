/*
 * Tests the port dialog FrmComSet, fed by a FakePortSource. It lists the source's ports as COMn
 * and starts on the configured port, or on the first entry when that port is absent. While open it
 * refreshes the list every second and keeps the same port selected while that port exists. Only OK
 * changes configuredPort and emits writeComPort and statusTextChanged. Each test opens its dialog
 * through the fixture, which finds the list and the refresh timer by object name. Tests then
 * change the fake's ports and either call the timer slot directly or let the timer fire.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "FakePortSource.h"
#include "gui/common/Twips.h"
#include "gui/link/FrmComSet.h"

using namespace tvr7;
using tvr7::test::FakePortSource;

namespace {

class FrmComSetTest : public ::testing::Test {
protected:
    // combo and timer belong to the dialog just made. A second open in the same test replaces
    // them, so they then refer to the newer dialog.
    std::unique_ptr<gui::FrmComSet> open(int configuredPort, bool fixedList = false) {
        auto dialog = std::make_unique<gui::FrmComSet>(ports, configuredPort, language, fixedList);
        combo = dialog->findChild<QComboBox*>("Combo1");
        timer = dialog->findChild<QTimer*>("ReShowComPortTimer");
        return dialog;
    }

    QStringList entries() const {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i) list << combo->itemText(i);
        return list;
    }

    static void click(gui::FrmComSet& dialog, const char* button) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    // The fake offers ports 1, 3 and 5 at first. Tests change ports.ports or ports.details to set
    // what the next refresh sees.
    FakePortSource ports{{1, 3, 5}};
    core::LanguageState language;
    QComboBox* combo = nullptr;
    QTimer* timer = nullptr;
};

}  // namespace

TEST_F(FrmComSetTest, OpensOnTheConfiguredPortAndRefreshesEverySecond) {
    auto dialog = open(3);
    EXPECT_EQ(entries(), (QStringList{"COM1", "COM3", "COM5"}));
    EXPECT_EQ(combo->currentText(), "COM3");
    EXPECT_EQ(dialog->PortID(), 3);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
}

TEST_F(FrmComSetTest, AnAbsentConfiguredPortSelectsTheFirstButChangesOnlyOnOk) {
    // Port 9 is not listed, so COM1 is selected and PortID gives 1. configuredPort still reads 9
    // after Cancel.
    auto dialog = open(9);
    EXPECT_EQ(combo->currentText(), "COM1");
    EXPECT_EQ(dialog->PortID(), 1);

    QSignalSpy stored(dialog.get(), &gui::FrmComSet::writeComPort);
    QSignalSpy changed(dialog.get(), &gui::FrmComSet::configuredPortChanged);
    click(*dialog, "CommandCancel");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(dialog->configuredPort(), 9);
    EXPECT_EQ(stored.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    // Closing with Cancel also stops the refresh timer.
    EXPECT_FALSE(timer->isActive());
}

TEST_F(FrmComSetTest, RefreshKeepsTheSelectionOnTheSamePortWhileItExists) {
    auto dialog = open(3);
    combo->setCurrentIndex(2);  // the user picks COM5
    ASSERT_EQ(dialog->PortID(), 5);

    // With ports 2, 5, 9 the port COM5 still exists and stays selected. With 2, 9 it is gone and
    // the first entry, COM2, is taken. An empty list leaves index -1 and PortID 0. Ports {4} then
    // select COM4. configuredPort stays 3 throughout.
    ports.ports = {2, 5, 9};
    dialog->ReShowComPortTimer_Timer();
    EXPECT_EQ(entries(), (QStringList{"COM2", "COM5", "COM9"}));
    EXPECT_EQ(combo->currentText(), "COM5");
    EXPECT_EQ(dialog->PortID(), 5);

    ports.ports = {2, 9};
    dialog->ReShowComPortTimer_Timer();
    EXPECT_EQ(combo->currentText(), "COM2");
    EXPECT_EQ(dialog->PortID(), 2);

    ports.ports = {};
    dialog->ReShowComPortTimer_Timer();
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(dialog->PortID(), 0);

    ports.ports = {4};
    dialog->ReShowComPortTimer_Timer();
    EXPECT_EQ(combo->currentText(), "COM4");
    EXPECT_EQ(dialog->PortID(), 4);
    EXPECT_EQ(dialog->configuredPort(), 3);
}

TEST_F(FrmComSetTest, TheTimerRefreshesByItself) {
    auto dialog = open(3);
    ports.ports = {7};
    // The timer fires every 1000 ms, so waiting up to 5000 ms covers several ticks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return combo->currentText() == "COM7"; }, 5000));
}

TEST_F(FrmComSetTest, OkStoresTheChosenPortAndHandsOverTheStatusText) {
    language.current = core::UiLanguage::Chinese;
    auto dialog = open(3);
    QSignalSpy stored(dialog.get(), &gui::FrmComSet::writeComPort);
    QSignalSpy status(dialog.get(), &gui::FrmComSet::statusTextChanged);
    combo->setCurrentIndex(2);

    click(*dialog, "CommandOK");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->configuredPort(), 5);
    ASSERT_EQ(stored.count(), 1);
    EXPECT_EQ(stored.at(0).at(0).toInt(), 5);
    ASSERT_EQ(status.count(), 1);
    // The status text follows the language: port 5 in Chinese gives "通信口5".
    EXPECT_EQ(status.at(0).at(0).toString(), "通信口5");
    EXPECT_FALSE(timer->isActive());
}

TEST_F(FrmComSetTest, WithoutPortsOkConfiguresNoneAndStoresNothing) {
    ports.ports = {};
    auto dialog = open(3);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(dialog->PortID(), 0);
    QSignalSpy stored(dialog.get(), &gui::FrmComSet::writeComPort);
    QSignalSpy status(dialog.get(), &gui::FrmComSet::statusTextChanged);

    // With no port chosen, OK sets configuredPort to 0 and stores nothing. The status text is
    // still sent, reading COM0.
    click(*dialog, "CommandOK");
    EXPECT_EQ(dialog->configuredPort(), 0);
    EXPECT_EQ(stored.count(), 0);
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.at(0).at(0).toString(), "COM0");
}

TEST_F(FrmComSetTest, TheFixedListPlatformOffersEveryPortAndNeverRefreshes) {
    ports.ports = {};
    auto dialog = open(0, true);
    // The fixed list has 255 entries from COM1 on. Configured port 0 is not among them, so COM1 is
    // selected, and the fake's empty list does not matter.
    EXPECT_EQ(combo->count(), 255);
    EXPECT_EQ(combo->currentText(), "COM1");
    EXPECT_EQ(dialog->PortID(), 1);
    EXPECT_FALSE(timer->isActive());

    // combo now refers to this second dialog, where configured port 12 selects COM12.
    auto onTwelve = open(12, true);
    EXPECT_EQ(combo->currentText(), "COM12");
}

TEST_F(FrmComSetTest, CaptionsFollowTheLanguageAndTheLabelEndsBeforeTheList) {
    struct Case {
        core::UiLanguage language;
        const char* title;
        const char* label;
        const char* ok;
        const char* cancel;
    };
    for (const Case& c :
         {Case{core::UiLanguage::English, "Set COM", "Comm Port", "&OK", "&Cancel"},
          Case{core::UiLanguage::Chinese, "串口设置", "串口", "确定(&O)", "取消(&C)"}}) {
        language.current = c.language;
        auto dialog = open(3);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        auto* label = dialog->findChild<QLabel*>("Label1");
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(label->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(dialog->findChild<QPushButton*>("CommandOK")->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(dialog->findChild<QPushButton*>("CommandCancel")->text(),
                  QString::fromUtf8(c.cancel));
        // geometry().right() is the label's last pixel column, so adding 1 gives the column just
        // past it. Adding 100 twips converted to pixels must land exactly on the list's x.
        EXPECT_EQ(label->geometry().right() + 1 + gui::TwipsToPixelsX(*dialog, 100), combo->x());
    }
}

TEST_F(FrmComSetTest, ShowsTheSelectedPortsAdapterAndMarksPortsTheUserCannotOpen) {
    // Port 1 has only a path and is accessible. Port 3 also has adapter text, a serial and a
    // group, and is not accessible, so its detail ends with the no-access part.
    ports.details[1] = {"/dev/ttyS0", "", "", true, ""};
    ports.details[3] = {"/dev/ttyUSB0", "FT232R USB UART", "A10K3", false, "dialout"};
    auto dialog = open(3);
    auto* detail = dialog->findChild<QLabel*>("PortDetail");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->text().toStdString(),
              "/dev/ttyUSB0  ·  FT232R USB UART, serial A10K3  ·  no access (group dialout)");
    // Only the inaccessible port's entry, index 1 (COM3), carries an icon. Its tooltip holds the
    // same parts as the detail line, one per line.
    EXPECT_FALSE(combo->itemIcon(1).isNull());
    EXPECT_TRUE(combo->itemIcon(0).isNull());
    EXPECT_EQ(combo->itemData(1, Qt::ToolTipRole).toString().toStdString(),
              "/dev/ttyUSB0\nFT232R USB UART, serial A10K3\nno access (group dialout)");

    combo->setCurrentIndex(0);
    // Port 1 has nothing but its path, so no separators are added.
    EXPECT_EQ(detail->text().toStdString(), "/dev/ttyS0");

    // Rights granted while the dialog is open show at the next refresh.
    ports.details[3].accessible = true;
    dialog->ReShowComPortTimer_Timer();
    EXPECT_TRUE(combo->itemIcon(1).isNull());
}
