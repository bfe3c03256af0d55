// Caption tables: every menu of the main window has both forms; common button captions.
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <set>
#include <string>
#include <string_view>

#include "AppFixture.h"
#include "gui/common/CommonButtons.h"

namespace tvr7::test {
namespace {

class AppCaptionTablesTest : public MainWindowFixture {};

// Every QAction whose name starts with mnu, in any case, must find both an English and a Chinese
// caption in the frmMain block. The count guard keeps the test from passing when few actions carry
// such names.
TEST_F(AppCaptionTablesTest, EveryMenuAndItemHasBothForms) {
    Load();
    int named = 0;
    for (QAction* action : window->findChildren<QAction*>()) {
        QString name = action->objectName();
        if (!name.startsWith("mnu", Qt::CaseInsensitive)) continue;
        ++named;
        core::Caption caption = captions.window("frmMain").control(name.toStdString());
        EXPECT_STRNE(caption.english, "") << name.toStdString();
        EXPECT_STRNE(caption.chinese, "") << name.toStdString();
    }
    EXPECT_GE(named, 40);
}

// Menu titles, menu items and toolbar tooltips each take their Chinese caption once the window is
// loaded in Chinese.
TEST_F(AppCaptionTablesTest, MenusTakeTheirChineseCaptions) {
    Load(core::UiLanguage::Chinese);
    EXPECT_EQ(window->findChild<QMenu*>("mnuFile")->title(), "文件&F");
    EXPECT_EQ(Item("MnuCHPaste")->text(), "粘帖(&V)");
    EXPECT_EQ(window->ToolbarButton("CommSet")->toolTip(), "串口设置");
}

TEST(AppCaptionTablesOfWindowsTest, EveryWindowCaptionHasBothForms) {
    gui::CaptionTables captions = gui::FillCaptionTables();
    std::set<std::string> names;
    for (const gui::WindowCaptions& window : captions.windows) {
        SCOPED_TRACE(window.window);
        // insert returns false for a name already seen, so each window name may head only one
        // block.
        EXPECT_TRUE(names.insert(window.window).second) << "one block per window";
        // A block that is no window of its own has no title at all.
        EXPECT_EQ(std::string_view(window.title.english).empty(),
                  std::string_view(window.title.chinese).empty());
        for (const gui::NamedCaption& control : window.controls) {
            EXPECT_STRNE(control.caption.english, "") << control.name;
            // English captions may never be blank; a Chinese caption may be blank only where the
            // control is marked blankAllowed.
            if (!control.blankAllowed) {
                EXPECT_STRNE(control.caption.chinese, "") << control.name;
            }
        }
        for (const gui::NamedList& list : window.lists) {
            for (const core::Caption& entry : list.entries) {
                EXPECT_STRNE(entry.english, "") << list.name;
                EXPECT_STRNE(entry.chinese, "") << list.name;
            }
        }
    }
    // Each listed name must resolve to its own block, not to the block with an empty window name
    // that an unknown name yields.
    for (const char* name :
         {"FrmOptFeatures", "FrmKeyAssignm", "FrmScanInfo", "FrmDTMF", "FrmEMG", "FrmEmbMsg",
          "FrmModelInfo", "FrmTestData", "FrmPrintList", "FrmCHBatch", "frmCommChInfo",
          "FrmCHInfoEdit", "FrmSetLanguage", "FrmAbout", "FrmComSet", "FrmPassWord"}) {
        EXPECT_STREQ(captions.window(name).window, name);
    }
    // Lists are reached through their window: KeyFunction holds 16 entries, and the seventh
    // PrintSelection entry reads DTMF in Chinese too.
    EXPECT_EQ(captions.window("FrmKeyAssignm").list("KeyFunction").size(), 16u);
    EXPECT_EQ(
        captions.window("FrmPrintList").list("PrintSelection").at(6).in(core::UiLanguage::Chinese),
        "DTMF");
}

TEST(AppCommonButtonsTest, CommonCaptionsGoToTheNamedButtons) {
    gui::CaptionTables captions = gui::FillCaptionTables();
    QDialog window;
    auto* close = new QPushButton(&window);
    close->setObjectName("CommandClose");
    auto* ok = new QPushButton(&window);
    ok->setObjectName("CommandOK");
    auto* cancel = new QPushButton(&window);
    cancel->setObjectName("CommandCancel");
    // Close captions go in Chinese and OK/Cancel in English on the same dialog. This shows that
    // each helper finds only its own buttons by object name and takes the language per call.
    gui::ApplyCloseHelpCaptions(window, captions.common, core::UiLanguage::Chinese);
    gui::ApplyOkCancelCaptions(window, captions.common, core::UiLanguage::English);
    EXPECT_EQ(close->text(), "关闭(&C)");
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_EQ(cancel->text(), "&Cancel");
}

}  // namespace
}  // namespace tvr7::test
