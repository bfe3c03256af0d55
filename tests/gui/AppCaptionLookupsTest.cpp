// Every caption a window asks for exists in both languages: each editor of the editor table and
// each dialog is opened in English and in Chinese, and no caption lookup may miss or find a
// blank caption.
#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "gui/app/EditorTable.h"
#include "gui/app/FrmAbout.h"
#include "gui/app/FrmSetLanguage.h"
#include "gui/editors/channels/ChannelEditState.h"
#include "gui/editors/channels/FrmCsvImport.h"
#include "gui/editors/channels/FrmCsvReport.h"
#include "gui/link/FrmComSet.h"
#include "gui/link/FrmCompare.h"
#include "gui/link/FrmPassWord.h"
#include "gui/link/FrmProgress.h"

namespace tvr7::test {
namespace {

class AppCaptionLookupsTest : public MainWindowFixture,
                              public ::testing::WithParamInterface<core::UiLanguage> {
protected:
    // Shows the window, as its captions are taken when it loads, and checks its title.
    void Open(std::unique_ptr<QWidget> shown, const std::string& name) {
        ASSERT_TRUE(shown) << name;
        shown->show();
        QApplication::processEvents();
        EXPECT_FALSE(shown->windowTitle().isEmpty()) << name;
    }

    gui::ChannelEditState editState;
    std::string programFolder = TVR7_PROGRAM_DIR;
};

TEST_P(AppCaptionLookupsTest, EveryWindowFindsEveryCaptionItAsksFor) {
    core::TakeCaptionMisses();
    Load(GetParam());
    gui::EditorContext context{document, language,      captions,       editState,
                               *window,  programFolder, batchFunctions, dialogs};
    for (const gui::EditorRow& row : gui::EditorTable()) {
        if (!row.create) continue;
        Open(std::unique_ptr<QWidget>(row.create(context)), row.windowName);
    }
    core::UiLanguage lang = GetParam();
    Open(std::make_unique<gui::FrmAbout>(captions, lang), "FrmAbout");
    Open(std::make_unique<gui::FrmSetLanguage>(language, captions), "FrmSetLanguage");
    Open(std::make_unique<gui::FrmComSet>(ports, configuredPort, language, true), "FrmComSet");
    Open(std::make_unique<gui::FrmProgress>("Read data from radio", language, prompts),
         "FrmProgress");
    Open(std::make_unique<gui::FrmPassWord>("", language), "FrmPassWord");
    Open(std::make_unique<gui::FrmCompare>(std::vector<core::FieldChange>{}, captions, lang),
         "FrmCompare");
    Open(std::make_unique<gui::FrmCsvImport>("channels.csv", captions, lang), "FrmCsvImport");
    Open(std::make_unique<gui::FrmCsvReport>("", captions, lang), "FrmCsvReport");

    EXPECT_EQ(core::TakeCaptionMisses(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AppCaptionLookupsTest,
                         ::testing::Values(core::UiLanguage::English, core::UiLanguage::Chinese),
                         [](const ::testing::TestParamInfo<core::UiLanguage>& param) {
                             return param.param == core::UiLanguage::Chinese ? "Chinese"
                                                                             : "English";
                         });

// The record of misses itself: a lookup of an unknown name or a blank caption is reported once,
// named by window and control.
TEST(AppCaptionLookupsRecordTest, UnknownNamesAndBlankCaptionsAreRecorded) {
    core::TakeCaptionMisses();
    gui::CaptionTables captions = gui::FillCaptionTables();
    const gui::WindowCaptions& scan = captions.window("FrmScanInfo");
    EXPECT_STREQ(scan.control("Priority").english, "Priority");
    EXPECT_EQ(core::TakeCaptionMisses(), std::vector<std::string>{});

    EXPECT_STREQ(scan.control("Nothing").english, "");
    EXPECT_STREQ(scan.control("Nothing").chinese, "");
    EXPECT_TRUE(scan.list("nothing").empty());
    EXPECT_STREQ(captions.window("FrmNowhere").window, "");
    gui::WindowCaptions blank{"FrmBlank", {"Blank", "空"}, {{"Label1", {"Label", ""}}}};
    blank.control("Label1");
    EXPECT_EQ(core::TakeCaptionMisses(),
              (std::vector<std::string>{"FrmBlank: Label1 (blank)", "FrmNowhere: (missing window)",
                                        "FrmScanInfo: Nothing (missing)",
                                        "FrmScanInfo: nothing (missing list)"}));
    // The local message window's description is blank in Chinese on purpose.
    captions.window("FrmEMG").control("Description");
    EXPECT_EQ(core::TakeCaptionMisses(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tvr7::test
