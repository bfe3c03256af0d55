// The main window: title, document commands with their questions, language switch, view
// commands, the splitter and the stored placement.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>

#include "AppFixture.h"
#include "ExpectedTexts.h"
#include "TempDir.h"
#include "core/model/RecordOperations.h"
#include "gui/app/StoredTwips.h"
#include "gui/common/Twips.h"
#include "gui/link/RadioCommands.h"

namespace tvr7::test {
namespace {

using core::Answer;
using core::UiLanguage;

// The overwrite question is the quoted file name followed by this text, for example
// "radio.dat"file will be Overwrite,Continue?.
const std::string kOverwriteEnglish = "file will be Overwrite,Continue?";

class AppMainWindowTest : public MainWindowFixture {};

// Only the file-name label in the title and the port panel are translated; the band panel reads
// the same in both languages. After Load the channel grid is the only child window.
TEST_F(AppMainWindowTest, TitleAfterLoadNamesModelBandAndNewFileInBothLanguages) {
    struct Case {
        UiLanguage language;
        const char* title;
        const char* portPanel;
    } cases[] = {
        {UiLanguage::English, text::kNewDocumentTitle, "COM1"},
        {UiLanguage::Chinese, "TVR_7[TVR-7:400 - 480 MHz][文件名:new.dat]", "通信口1"},
    };
    for (const Case& c : cases) {
        Load(c.language);
        EXPECT_EQ(Title(), QString::fromUtf8(c.title));
        EXPECT_EQ(window->findChild<QLabel*>("Panel2")->text(), "TVR-7[400 - 480 MHz]");
        EXPECT_EQ(window->findChild<QLabel*>("Panel3")->text(), QString::fromUtf8(c.portPanel));
        EXPECT_EQ(OpenWindowNames(), QStringList{"frmCommChInfo"});
    }
}

// Save on a never-saved document goes to the save dialog with the .dat filter and new.dat as
// preset. The next Save already knows the file and asks before overwriting: Cancel keeps the
// change unsaved, and OK writes it with no second dialog, as the count of one dialog call shows.
TEST_F(AppMainWindowTest, SaveOnNewDocumentGoesThroughSaveAsThenAsksBeforeOverwriting) {
    Load();
    dialogs.expectSave(PathOf("radio.dat"));
    Item("mnuFileSave")->trigger();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].filter, "Data File (*.dat)");
    EXPECT_EQ(dialogs.calls[0].preset, "new.dat");
    // 2019 bytes is the size the tests expect of a data file written by this program.
    EXPECT_EQ(std::filesystem::file_size(PathOf("radio.dat")), 2019u);
    EXPECT_FALSE(document.neverSaved);
    EXPECT_EQ(Title(), "TVR_7[TVR-7:400 - 480 MHz][File Name:radio.dat]");

    ChangeDocument();
    prompts.expect("\"radio.dat\"" + kOverwriteEnglish, Answer::Cancel);
    Item("mnuFileSave")->trigger();
    EXPECT_FALSE(core::RecordsEqual(document));
    EXPECT_EQ(prompts.shown.back().icon, core::Icon::Question);
    EXPECT_EQ(prompts.shown.back().buttons, core::Buttons::OkCancel);

    prompts.expect("\"radio.dat\"" + kOverwriteEnglish, Answer::Ok);
    Item("mnuFileSave")->trigger();
    EXPECT_TRUE(core::RecordsEqual(document));
    EXPECT_EQ(dialogs.calls.size(), 1u);
}

// The save dialog answers nullopt, so the name, the never-saved flag and the title all stay those
// of new.dat.
TEST_F(AppMainWindowTest, CancelledSaveAsChangesNothing) {
    Load();
    dialogs.expectSave(std::nullopt);
    Item("mnuFileSaveAs")->trigger();
    EXPECT_EQ(document.fileName, "new.dat");
    EXPECT_TRUE(document.neverSaved);
    EXPECT_EQ(Title(), text::kNewDocumentTitle);
}

// Cancel on the overwrite question leaves the other file as it was and writes no .NVD beside it.
// The document stays new.dat, never saved and changed. The second attempt, with OK, replaces the
// file with a 2019-byte data file.
TEST_F(AppMainWindowTest, SaveAsOntoAnExistingFileAsksFirst) {
    Load();
    test::WriteText(PathOf("taken.dat"), "someone else's");
    ChangeDocument();
    dialogs.expectSave(PathOf("taken.dat"));
    prompts.expect("\"taken.dat\"" + kOverwriteEnglish, Answer::Cancel);
    Item("mnuFileSaveAs")->trigger();
    EXPECT_EQ(test::ReadText(PathOf("taken.dat")), "someone else's");
    EXPECT_FALSE(std::filesystem::exists(PathOf("taken.NVD")));
    EXPECT_EQ(document.fileName, "new.dat");
    EXPECT_TRUE(document.neverSaved);
    EXPECT_FALSE(core::RecordsEqual(document));

    dialogs.expectSave(PathOf("taken.dat"));
    prompts.expect("\"taken.dat\"" + kOverwriteEnglish, Answer::Ok);
    Item("mnuFileSaveAs")->trigger();
    EXPECT_EQ(std::filesystem::file_size(PathOf("taken.dat")), 2019u);
    EXPECT_TRUE(core::RecordsEqual(document));
}

// An unchanged document opens without any question. The open also closes the Key Setting window,
// so only the grid remains.
TEST_F(AppMainWindowTest, OpenOnUnchangedDocumentShowsTheOpenDialogAtOnce) {
    WriteDataFile("a.dat", 5);
    Load();
    Item("mnuKeyAssignm")->trigger();
    dialogs.expectOpen(PathOf("a.dat"));
    Item("mnuFileOpen")->trigger();
    EXPECT_EQ(document.WorkingRecord.channelCount, 5);
    EXPECT_EQ(Title(), "TVR_7[TVR-7:400 - 480 MHz][File Name:a.dat]");
    EXPECT_EQ(OpenWindowNames(), QStringList{"frmCommChInfo"});
    EXPECT_FALSE(document.neverSaved);
}

// For a never-saved document, Yes on the save question goes through the save dialog first and only
// then the open dialog. The question uses a warning icon with Yes, No and Cancel.
TEST_F(AppMainWindowTest, OpenOnChangedNewDocumentSavesThroughSaveAsBeforeTheOpenDialog) {
    WriteDataFile("b.dat", 3);
    Load();
    ChangeDocument();
    prompts.expect(text::kSaveQuestion, Answer::Yes);
    dialogs.expectSave(PathOf("first.dat"));
    dialogs.expectOpen(PathOf("b.dat"));
    Item("mnuFileOpen")->trigger();
    EXPECT_EQ(prompts.shown.at(0).icon, core::Icon::Warning);
    EXPECT_EQ(prompts.shown.at(0).buttons, core::Buttons::YesNoCancel);
    EXPECT_TRUE(FileExists("first.dat"));
    EXPECT_EQ(document.WorkingRecord.channelCount, 3);
    EXPECT_EQ(Title(), "TVR_7[TVR-7:400 - 480 MHz][File Name:b.dat]");
}

// Once saved, the document has a file name, so Yes writes it straight back with no save dialog.
// kept.dat was deleted beforehand and exists again. The open dialog is then cancelled, so the
// document keeps the name kept.dat.
TEST_F(AppMainWindowTest, OpenOnChangedSavedDocumentWritesItsFileWithoutAsking) {
    Load();
    dialogs.expectSave(PathOf("kept.dat"));
    Item("mnuFileSaveAs")->trigger();
    std::filesystem::remove(PathOf("kept.dat"));
    ChangeDocument();
    prompts.expect(text::kSaveQuestion, Answer::Yes);
    dialogs.expectOpen(std::nullopt);
    Item("mnuFileOpen")->trigger();
    EXPECT_TRUE(FileExists("kept.dat"));
    EXPECT_EQ(document.fileName, PathOf("kept.dat"));
}

// Cancel ends the command before any dialog is shown. No skips saving and shows the open dialog;
// cancelling that dialog keeps the changed new document.
TEST_F(AppMainWindowTest, OpenAnswersNoAndCancel) {
    Load();
    ChangeDocument();
    prompts.expect(text::kSaveQuestion, Answer::Cancel);
    Item("mnuFileOpen")->trigger();
    EXPECT_TRUE(dialogs.calls.empty());

    prompts.expect(text::kSaveQuestion, Answer::No);
    dialogs.expectOpen(std::nullopt);
    Item("mnuFileOpen")->trigger();
    EXPECT_EQ(document.fileName, "new.dat");
    EXPECT_FALSE(core::RecordsEqual(document));
}

// Cancel on the question keeps the window open, and so does Yes followed by a cancelled save
// dialog. Only a completed save lets the window close.
TEST_F(AppMainWindowTest, ExitOnChangedDocumentOffersToSaveFirst) {
    Load();
    window->show();
    ChangeDocument();
    prompts.expect(text::kSaveQuestion, Answer::Cancel);
    Item("mnuFileExit")->trigger();
    EXPECT_TRUE(window->isVisible());

    prompts.expect(text::kSaveQuestion, Answer::Yes);
    dialogs.expectSave(std::nullopt);  // the user gives up on saving: stay
    Item("mnuFileExit")->trigger();
    EXPECT_TRUE(window->isVisible());

    prompts.expect(text::kSaveQuestion, Answer::Yes);
    dialogs.expectSave(PathOf("last.dat"));
    Item("mnuFileExit")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(FileExists("last.dat"));
}

// After Yes, a cancelled save stops the open, so the save is the only dialog call recorded.
TEST_F(AppMainWindowTest, OpenStopsWhenTheOfferedSaveIsCancelled) {
    Load();
    ChangeDocument();
    prompts.expect(text::kSaveQuestion, Answer::Yes);
    dialogs.expectSave(std::nullopt);
    Item("mnuFileOpen")->trigger();
    EXPECT_EQ(dialogs.calls.size(), 1u);  // no open dialog after the cancelled save
    EXPECT_FALSE(core::RecordsEqual(document));
}

// The open is refused with the version message, and the document keeps both the name it was saved
// under and the title.
TEST_F(AppMainWindowTest, RefusedFileLeavesTheDocumentUnderItsOwnName) {
    {
        std::ofstream shortFile(PathOf("refused.dat"), std::ios::binary);
        shortFile << "too short";
    }
    Load();
    dialogs.expectSave(PathOf("mine.dat"));
    Item("mnuFileSaveAs")->trigger();
    dialogs.expectOpen(PathOf("refused.dat"));
    prompts.expect("file version error.");
    Item("mnuFileOpen")->trigger();
    EXPECT_EQ(document.fileName, PathOf("mine.dat"));
    EXPECT_EQ(Title(), "TVR_7[TVR-7:400 - 480 MHz][File Name:mine.dat]");
}

// The toolbar button, found by its caption, asks nothing for an unchanged document and offers to
// save a changed one; No then resets it to 0 channels. The menu item instead asks whether to clear
// all data, with a warning icon and OK and Cancel buttons.
TEST_F(AppMainWindowTest, ToolbarNewOffersToSaveWhileMenuNewAsksFirst) {
    Load();
    window->ToolbarButton("新建")->trigger();  // nothing to lose: no question
    EXPECT_TRUE(prompts.shown.empty());

    ChangeDocument();
    prompts.expect(text::kSaveQuestion, Answer::Cancel);
    window->ToolbarButton("新建")->trigger();
    EXPECT_FALSE(core::RecordsEqual(document));

    prompts.expect(text::kSaveQuestion, Answer::No);
    window->ToolbarButton("新建")->trigger();
    EXPECT_TRUE(core::RecordsEqual(document));
    EXPECT_EQ(document.WorkingRecord.channelCount, 0);

    ChangeDocument();
    prompts.expect("All data will be cleared.", Answer::Cancel);
    Item("mnuFileNew")->trigger();
    EXPECT_FALSE(core::RecordsEqual(document));
    EXPECT_EQ(prompts.shown.back().icon, core::Icon::Warning);
    EXPECT_EQ(prompts.shown.back().buttons, core::Buttons::OkCancel);

    prompts.expect("All data will be cleared.", Answer::Ok);
    Item("mnuFileNew")->trigger();
    EXPECT_TRUE(core::RecordsEqual(document));
    EXPECT_EQ(document.WorkingRecord.channelCount, 0);
}

// Counts the radio commands instead of talking to a radio.
struct CountingRadio : gui::RadioCommands {
    int reads = 0;
    void ReadFromRadio() override { ++reads; }
    void WriteToRadio() override {}
    void ReadRadioRecord() override {}
    void SetIdle() override {}
    void CompareWithRadio(ComparisonHandler) override {}
    void SetVerifyAfterWrite(bool) override {}
    bool StartTrace(const std::string&) override { return false; }
    void EndTrace() override {}
    bool Tracing() override { return false; }
};

// Keys typed into the message line have not been stored when New is clicked. The save question
// still appears, and the document still differs after Cancel, so the line being typed counts as a
// change.
TEST_F(AppMainWindowTest, SaveOfferSeesTextStillBeingTyped) {
    Load();
    window->show();
    Item("mnuEmbeddedMsg")->trigger();
    auto* line = window->FindChildWindow("FrmEmbMsg")->widget()->findChild<QLineEdit*>("Text1");
    ASSERT_NE(line, nullptr);
    line->setFocus();
    QTest::keyClicks(line, "HELLO");
    // The toolbar takes no focus: the typed line has not been stored when New is clicked.
    prompts.expect(text::kSaveQuestion, Answer::Cancel);
    window->ToolbarButton("新建")->trigger();
    EXPECT_FALSE(core::RecordsEqual(document));
}

// Cancel leaves the radio unread, while No lets the toolbar's read go ahead exactly once. The
// radio is detached at the end because it lives on this test's stack.
TEST_F(AppMainWindowTest, ReadFromRadioOffersToSaveAChangedDocumentFirst) {
    Load();
    CountingRadio radio;
    window->AttachRadio(&radio);
    ChangeDocument();
    prompts.expect(text::kSaveQuestion, Answer::Cancel);
    Item("mnuReadFromRadio")->trigger();
    EXPECT_EQ(radio.reads, 0);

    prompts.expect(text::kSaveQuestion, Answer::No);
    window->ToolbarButton("ReadRadio")->trigger();
    EXPECT_EQ(radio.reads, 1);
    window->AttachRadio(nullptr);
}

// Function Setup and DTMF join the grid, making three children. Switching to English closes all
// three and opens only the grid again, with its window title, the menu, the main title and the
// tree all in English.
TEST_F(AppMainWindowTest, LanguageChangeClosesEveryChildAndReopensTheGridInTheNewLanguage) {
    Load(UiLanguage::Chinese);
    Item("mnuOptFeature")->trigger();
    Item("mnuDTMF")->trigger();
    ASSERT_EQ(OpenWindowNames().size(), 3);

    // Choose English in the language window and confirm.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QComboBox*>("Combo1")->setCurrentIndex(0);
        dialog->findChild<QPushButton*>("Command1")->click();
    });
    Item("mnuLanguage")->trigger();
    EXPECT_EQ(language.current, UiLanguage::English);
    EXPECT_EQ(OpenWindowNames(), QStringList{"frmCommChInfo"});
    EXPECT_EQ(window->FindChildWindow("frmCommChInfo")->windowTitle(),
              "Channel Information[Channel - 1]");
    EXPECT_EQ(Item("mnuFile")->text(), "&File");
    EXPECT_EQ(Title(), text::kNewDocumentTitle);
    auto* tree = window->findChild<QTreeWidget*>("TreeView1");
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "Channel Information");
}

// Activation with the language unchanged leaves the open children as they are.
TEST_F(AppMainWindowTest, ActivationWithTheSameLanguageChangesNothing) {
    Load();
    Item("mnuScanInfo")->trigger();
    window->Form_Activate();
    EXPECT_EQ(OpenWindowNames(), (QStringList{"frmCommChInfo", "FrmScanInfo"}));
}

// The tree lists seven nodes here, none for test data. Clicking the Key Setting node twice opens
// its window only once.
TEST_F(AppMainWindowTest, TreeListsTheEditorsAndOpensThemOnce) {
    Load();
    auto* tree = window->findChild<QTreeWidget*>("TreeView1");
    QTreeWidgetItem* root = tree->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), "TVR-7");
    EXPECT_TRUE(root->isExpanded());
    QStringList texts;
    for (int i = 0; i < root->childCount(); ++i) texts << root->child(i)->text(0);
    EXPECT_EQ(texts,
              (QStringList{"Channel Information", "Function Setup", "Key Setting",
                           "Scan Information", "DTMF", "Embedded Message", "Local Message"}));
    emit tree->itemClicked(root->child(2), 0);
    emit tree->itemClicked(root->child(2), 0);
    EXPECT_EQ(OpenWindowNames(), (QStringList{"frmCommChInfo", "FrmKeyAssignm"}));
}

// Load reads the flag each time it is called. With the flag set, the tree gains Test Data
// Information at index 6, just before Local Message.
TEST_F(AppMainWindowTest, TestDataItemAndNodeOnlyWithTheTestDataFlag) {
    document.testDataEnabled = true;
    Load();
    EXPECT_TRUE(Item("mnuTestData")->isVisible());
    auto* root = window->findChild<QTreeWidget*>("TreeView1")->topLevelItem(0);
    EXPECT_EQ(root->child(6)->text(0), "Test Data Information");

    document.testDataEnabled = false;
    Load();
    EXPECT_FALSE(Item("mnuTestData")->isVisible());
}

// ShowCHInfo shows or hides the toolbar's cut button and the channel edit menu together. The
// toolbar tips are in English here.
TEST_F(AppMainWindowTest, ChannelEditCommandsShowOnlyWhileTheGridIsActive) {
    Load();
    QAction* cut = window->ToolbarButton("CHCut");
    QAction* menu = window->findChild<QMenu*>("mnuCHEdit")->menuAction();
    window->ShowCHInfo(false);
    EXPECT_FALSE(cut->isVisible());
    EXPECT_FALSE(menu->isVisible());
    window->ShowCHInfo(true);
    EXPECT_TRUE(cut->isVisible());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(window->ToolbarButton("CHPaste")->toolTip(), "Paste");
    EXPECT_EQ(window->ToolbarButton("ReadRadio")->toolTip(), "Read from Radio");
}

// Activating another child hides the edit commands, and going back to the grid shows them again.
// The menu item reuses the open grid, so there are still two children.
TEST_F(AppMainWindowTest, TheActiveGridShowsTheChannelEditCommands) {
    Load();
    window->show();
    QApplication::setActiveWindow(window.get());
    window->OpenEditor(gui::EditorId::ChannelGrid);
    EXPECT_TRUE(window->ToolbarButton("CHCut")->isVisible());
    Item("mnuScanInfo")->trigger();
    EXPECT_FALSE(window->ToolbarButton("CHCut")->isVisible());
    Item("mnuChannelInfo")->trigger();
    EXPECT_TRUE(window->ToolbarButton("CHCut")->isVisible());
    EXPECT_EQ(OpenWindowNames(), (QStringList{"frmCommChInfo", "FrmScanInfo"}));
}

// At 640x480 the grid must fit inside the area's viewport; a failure prints both sizes.
TEST_F(AppMainWindowTest, ChildWindowsOpenWithinTheAreaOfASmallWindow) {
    Load();
    window->resize(640, 480);
    window->show();
    QApplication::processEvents();
    window->OpenEditor(gui::EditorId::ChannelGrid);
    const QRect grid = window->FindChildWindow("frmCommChInfo")->geometry();
    EXPECT_TRUE(window->mdiArea()->viewport()->rect().contains(grid))
        << grid.width() << "x" << grid.height() << " in " << window->mdiArea()->viewport()->width()
        << "x" << window->mdiArea()->viewport()->height();
}

// Three window sizes give three placements. A wide window puts the detail just right of the grid,
// a tall one puts it just below, and a small one cascades it over the grid, lower down. In every
// case the detail's top-left corner stays in view.
TEST_F(AppMainWindowTest, DetailWindowOpensBesideOrBelowTheGridWhereThereIsRoom) {
    enum class Place { Right, Below, Cascaded };
    Load();
    window->show();
    for (auto [size, expected] :
         {std::pair{QSize(1800, 700), Place::Right}, std::pair{QSize(1100, 1100), Place::Below},
          std::pair{QSize(700, 600), Place::Cascaded}}) {
        // All children are closed first, so each size starts from an empty area.
        window->CloseCurAllWindows();
        window->resize(size);
        QApplication::processEvents();
        window->OpenEditor(gui::EditorId::ChannelGrid);
        window->OpenEditor(gui::EditorId::ChannelDetail);
        const QRect grid = window->FindChildWindow("frmCommChInfo")->geometry();
        const QRect detail = window->FindChildWindow("FrmCHInfoEdit")->geometry();
        const QRect area = window->mdiArea()->viewport()->rect();
        SCOPED_TRACE(size.width());
        EXPECT_TRUE(area.contains(detail.topLeft()));
        switch (expected) {
            case Place::Right:
                // QRect::topRight is the grid's last pixel column, so adding 1 puts the detail
                // flush against the grid with no overlap.
                EXPECT_EQ(detail.topLeft(), grid.topRight() + QPoint(1, 0));
                EXPECT_TRUE(area.contains(detail));
                break;
            case Place::Below:
                EXPECT_EQ(detail.top(), grid.bottom() + 1);
                EXPECT_TRUE(area.contains(detail));
                break;
            case Place::Cascaded:
                EXPECT_TRUE(detail.intersects(grid));
                EXPECT_GT(detail.top(), grid.top());
                break;
        }
    }
}

// Runs `answer` on the modal dialog that the next command opens.
void OnNextDialog(std::function<void(QWidget&)> answer) {
    // A zero-delay timer fires inside the modal dialog's own event loop once the command has
    // opened it. A failed ASSERT ends only this lambda.
    QTimer::singleShot(0, [answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

// Choosing COM3 and OK changes the configured port, passes 3 once to the store callback and
// renames the Chinese port panel.
TEST_F(AppMainWindowTest, PortDialogChangesTheConfiguredPortAndTheStatusBar) {
    Load(UiLanguage::Chinese);
    OnNextDialog([](QWidget& dialog) {
        auto* list = dialog.findChild<QComboBox*>("Combo1");
        list->setCurrentIndex(list->findText("COM3"));
        dialog.findChild<QPushButton*>("CommandOK")->click();
    });
    window->ToolbarButton("CommSet")->trigger();
    EXPECT_EQ(configuredPort, 3);
    EXPECT_EQ(storedPorts, std::vector<int>{3});
    EXPECT_EQ(window->findChild<QLabel*>("Panel3")->text(), "通信口3");
}

// OK with 12 stores that password. Cancel after typing 99 keeps the earlier 12.
TEST_F(AppMainWindowTest, PasswordDialogRemembersThePasswordOnlyOnOk) {
    Load();
    OnNextDialog([](QWidget& dialog) {
        dialog.findChild<QLineEdit*>("Text1")->setText("12");
        dialog.findChild<QPushButton*>("CommandOK")->click();
    });
    Item("MnuProPassWord")->trigger();
    EXPECT_EQ(password.remembered(), "12");
    OnNextDialog([](QWidget& dialog) {
        dialog.findChild<QLineEdit*>("Text1")->setText("99");
        dialog.findChild<QPushButton*>("CommandCancel")->click();
    });
    Item("MnuProPassWord")->trigger();
    EXPECT_EQ(password.remembered(), "12");
}

// The first action of Toolbar1 also hides the tree panel and unchecks its menu item, so the two
// stay in step.
TEST_F(AppMainWindowTest, ViewCommandsToggleTreeToolbarAndStatusBar) {
    Load();
    window->show();
    auto* panel = window->findChild<QWidget*>("Picture1");
    Item("mnuTreeView")->trigger();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(Item("mnuTreeView")->isChecked());
    Item("mnuTreeView")->trigger();
    EXPECT_TRUE(panel->isVisible());

    window->findChild<QToolBar*>("Toolbar1")->actions().front()->trigger();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(Item("mnuTreeView")->isChecked());

    Item("mnuViewToolbar")->trigger();
    EXPECT_FALSE(window->findChild<QToolBar*>("tbToolBar")->isVisible());
    Item("mnuViewStatusBar")->trigger();
    EXPECT_FALSE(window->statusBar()->isVisible());
}

// Each drag is sent as a press, a move and a release on the splitter button, starting 2 pixels in
// from its left edge. 300 twips on the panel's screen is the floor. A drag one pixel below it is
// refused whole, leaving the width where it was rather than clamping it. A drag landing exactly on
// it is taken. A drag by the whole window width leaves the panel at the floor.
TEST_F(AppMainWindowTest, SplitterNeverMakesThePanelNarrowerThan300Twips) {
    Load();
    window->resize(900, 600);
    window->show();
    auto* panel = window->findChild<QWidget*>("Picture1");
    auto* splitter = window->findChild<QPushButton*>("CommandMove");
    auto drag = [&](int dx) {
        QPointF at(2, 10);
        QMouseEvent press(QEvent::MouseButtonPress, at, splitter->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(splitter, &press);
        QPointF to(dx, 10);
        QMouseEvent move(QEvent::MouseMove, to, splitter->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(splitter, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, splitter->mapToGlobal(to),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(splitter, &release);
    };
    int start = panel->width();
    drag(40);
    EXPECT_EQ(panel->width(), start + 40);
    int lowest = gui::TwipsToPixelsX(*panel, 300);
    drag(lowest - panel->width() - 1);
    EXPECT_EQ(panel->width(), start + 40);
    drag(lowest - panel->width());
    EXPECT_EQ(panel->width(), lowest);
    drag(window->width());
    EXPECT_EQ(panel->width(), lowest);
}

// Stored values are in twips; Left 720 and Width 9600 are converted through TwipsToPixelsX. A
// close while minimized writes nothing, while a close from the normal state stores the width back
// in twips, 14400.
TEST_F(AppMainWindowTest, PlacementIsRestoredAndStoredUnlessMinimized) {
    store.values = {{"Settings/MainLeft", "720"},
                    {"Settings/MainWidth", "9600"},
                    {"Settings/MainHeight", "6000"}};
    Load();
    EXPECT_EQ(window->width(), gui::TwipsToPixelsX(*window, 9600));
    EXPECT_EQ(window->x(), gui::TwipsToPixelsX(*window, 720));

    window->showMinimized();
    auto before = store.values;
    window->close();
    EXPECT_EQ(store.values, before);

    Load();
    window->showNormal();
    window->resize(gui::TwipsToPixelsX(*window, 14400), 700);
    window->close();
    EXPECT_EQ(store.values["Settings/MainWidth"], "14400");
}

// The stored values are far larger than the screen, so the window is shrunk and moved until its
// whole frame lies in the available area.
TEST_F(AppMainWindowTest, StoredPlacementIsFittedToTheScreen) {
    // Stored on a larger screen or at another scale.
    store.values = {{"Settings/MainLeft", "30000"},
                    {"Settings/MainTop", "30000"},
                    {"Settings/MainWidth", "40000"},
                    {"Settings/MainHeight", "40000"}};
    Load();
    QRect room = window->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
}

// Close All also hides a plain dialog whose parent is the main window, not only the MDI children.
TEST_F(AppMainWindowTest, CloseAllWindowsClosesChildWindowsAndDialogs) {
    Load();
    Item("mnuKeyAssignm")->trigger();
    auto* dialog = new QDialog(window.get());
    dialog->show();
    Item("mnuCloseAll")->trigger();
    EXPECT_TRUE(OpenWindowNames().isEmpty());
    EXPECT_FALSE(dialog->isVisible());
}

// Picks the last row that has a menu item, no create function and is not test-data-only, and skips
// the test if there is none. Its menu item shows a notice titled with that window's English
// caption.
TEST_F(AppMainWindowTest, WindowsNotThereYetSayWhichWindowTheyStandFor) {
    const gui::EditorRow* missing = nullptr;
    for (const gui::EditorRow& row : gui::EditorTable()) {
        if (!row.create && row.menuItem && !row.testDataOnly) missing = &row;
    }
    if (!missing) GTEST_SKIP() << "every window is there";
    Load();
    prompts.expect("This window is not available yet.");
    Item(missing->menuItem)->trigger();
    EXPECT_EQ(prompts.shown.back().title,
              captions.window(missing->windowName).title.in(core::UiLanguage::English));
}

}  // namespace
}  // namespace tvr7::test
