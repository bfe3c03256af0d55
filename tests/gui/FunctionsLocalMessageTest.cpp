// The local message window: the radio's own record, shown and never changed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "DocumentFixture.h"
#include "gui/common/Captions.h"
#include "gui/editors/functions/FrmEMG.h"

namespace tvr7::test {
namespace {

// Fixture that builds the local message window over the document. Text reads a control's shown
// text by object name, whether the control is a list or a line box.
class FunctionsLocalMessageTest : public DocumentFixture {
protected:
    std::unique_ptr<gui::FrmEMG> Load() {
        return std::make_unique<gui::FrmEMG>(document, captions);
    }
    static QString Text(const gui::FrmEMG& window, const char* name) {
        // A name that resolves to a combo box yields its current text; any other name is read as a
        // line edit.
        if (auto* list = window.findChild<QComboBox*>(name)) return list->currentText();
        return window.findChild<QLineEdit*>(name)->text();
    }

    // The caption tables are filled once per fixture and handed to every window the test loads.
    gui::CaptionTables captions = gui::FillCaptionTables();
};

TEST_F(FunctionsLocalMessageTest, ANewDocumentsRecordShowsTheFirstBandAndTheVersion) {
    // Band 3 lies outside the three-entry band list, so the first band shows. This agrees with the
    // out-of-range test below.
    ASSERT_EQ(document.localMessage.band, 3);
    auto window = Load();
    EXPECT_EQ(Text(*window, "band"), "136 - 174 MHz");
    EXPECT_EQ(window->findChild<QComboBox*>("band")->count(), 3);
    EXPECT_EQ(Text(*window, "modelCode"), "TVR-7");
    EXPECT_EQ(Text(*window, "firmwareVersion"), "V3.00");
    EXPECT_EQ(Text(*window, "userCode"), "001A");
}

TEST_F(FunctionsLocalMessageTest, ShowsTheRecordsTextsAsTheRadioHoldsThem) {
    core::LocalMessageRecord& record = document.localMessage;
    record.modelCode = "QX900";
    record.band = 1;
    // Sixteen characters fill the field completely, so no NUL ends the text.
    record.serialNumber.assign("2026121200000001");  // all sixteen characters
    record.productionDate.assignValueThenNul("2026-12-12");
    // The trailing blanks are trimmed on display, giving "12-1".
    record.batchNumber.assign("12-1    ");  // trailing blanks
    // The NUL at position 2 cuts the shown text to "86".
    record.areaCode = std::string("86\0xy", 5);
    // Leading and trailing spaces are kept here, unlike the blank trimming applied to the batch
    // number.
    record.firmwareVersion = " V3.00 ";
    // The copy lets the last check prove that loading the window writes nothing back to the
    // record.
    const core::LocalMessageRecord before = record;

    auto window = Load();
    EXPECT_EQ(Text(*window, "modelCode"), "QX900");
    EXPECT_EQ(Text(*window, "band"), "200 - 260 MHz");
    EXPECT_EQ(Text(*window, "serialNumber"), "2026121200000001");
    EXPECT_EQ(Text(*window, "productionDate"), "2026-12-12");
    EXPECT_EQ(Text(*window, "batchNumber"), "12-1");
    EXPECT_EQ(Text(*window, "areaCode"), "86");
    EXPECT_EQ(Text(*window, "firmwareVersion"), " V3.00 ");  // shown as it is
    EXPECT_EQ(document.localMessage, before);
}

TEST_F(FunctionsLocalMessageTest, ASerialNumberShowsUpToItsNulAndWithoutTrailingBlanks) {
    // Each pair is a stored raw serial and its expected shown text: a full field, an embedded NUL,
    // trailing blanks, and all blanks, which shows empty.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"2026121200000001", "2026121200000001"},
        {std::string("20261212") + '\0' + "0000001", "20261212"},
        {"SN 42           ", "SN 42"},
        {std::string(16, ' '), ""},
    };
    for (const auto& [stored, shown] : cases) {
        document.localMessage.serialNumber.assign(stored);
        EXPECT_EQ(Text(*Load(), "serialNumber").toStdString(), shown) << shown;
    }
}

TEST_F(FunctionsLocalMessageTest, ABandOutsideTheListShowsTheFirstBand) {
    // -1, 3 and 255 all fall outside list indexes 0 to 2, and each shows the first band.
    for (std::int16_t band : {std::int16_t{-1}, std::int16_t{3}, std::int16_t{255}}) {
        document.localMessage.band = band;
        EXPECT_EQ(Text(*Load(), "band"), "136 - 174 MHz") << band;
    }
}

TEST_F(FunctionsLocalMessageTest, SixRowsShowAndHiddenRowsKeepTheirTextsForThePrintReport) {
    document.localMessage.dealerCode.assignValueThenNul("D-77");
    document.localMessage.maintenanceReason.assignValueThenNul("Battery contacts");
    auto window = Load();
    std::vector<gui::FrmEMG::Row> rows = window->Rows();
    // The window carries 15 rows but shows only six. The hidden rows still hold their texts.
    ASSERT_EQ(rows.size(), 15u);
    QStringList visible;
    for (const auto& row : rows) {
        if (row.visible) visible << row.caption;
    }
    EXPECT_EQ(visible, (QStringList{"Manufacture Code", "Radio Type", "Frequency", "Serial Number",
                                    "Producted Date", "Version"}));
    EXPECT_EQ(rows[0].caption, "Area Code");
    EXPECT_EQ(rows[9].caption, "Maintained");
    EXPECT_EQ(rows[9].text, "Battery contacts");
    EXPECT_EQ(rows[11].caption, "Dealer Code");
    EXPECT_EQ(rows[11].text, "D-77");
    // The stock date was never set here, yet its row carries the new document's non-empty field
    // text.
    EXPECT_EQ(rows[12].text.toStdString(), document.localMessage.stockDate.fieldText());
    EXPECT_FALSE(rows[12].text.isEmpty());
    // The frame caption is this Chinese text even without switching the language.
    EXPECT_EQ(window->FrameCaption(), "销售商信息");

    // Every line box and list is disabled, so nothing on the window can edit the record.
    for (QWidget* control : window->findChildren<QLineEdit*>()) EXPECT_FALSE(control->isEnabled());
    for (QWidget* control : window->findChildren<QComboBox*>()) EXPECT_FALSE(control->isEnabled());
}

TEST_F(FunctionsLocalMessageTest, ChineseCaptions) {
    language.current = core::UiLanguage::Chinese;
    auto window = Load();
    EXPECT_EQ(window->windowTitle(), "嵌入信息");
    EXPECT_EQ(window->findChild<QPushButton*>("CommandClose")->text(), "关闭(&C)");
    std::vector<gui::FrmEMG::Row> rows = window->Rows();
    EXPECT_EQ(rows[1].caption, "生产批号");
    // The Description row has an empty caption in Chinese.
    EXPECT_EQ(rows[10].caption, "");  // Description
    EXPECT_EQ(rows[14].caption, "经手人");
}

TEST_F(FunctionsLocalMessageTest, CloseEndsTheModalShow) {
    auto window = Load();
    // The window is shown with open(), and Close must hide it again.
    window->open();
    window->findChild<QPushButton*>("CommandClose")->click();
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace tvr7::test
