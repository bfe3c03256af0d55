#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <map>
#include <string>

#include "core/link/LinkEvents.h"
#include "core/link/ProgrammingPassword.h"
#include "core/model/ChannelClipboard.h"
#include "core/model/Document.h"
#include "core/model/EditHistory.h"
#include "core/platform/PortSource.h"
#include "core/platform/SettingsStore.h"
#include "core/storage/RecentFiles.h"
#include "core/text/UiLanguage.h"
#include "gui/app/EditorTable.h"
#include "gui/app/ToolbarIcons.h"
#include "gui/common/Captions.h"
#include "gui/common/DocumentFiles.h"
#include "gui/common/FileDialogs.h"
#include "gui/editors/channels/ChannelCsvCommands.h"
#include "gui/editors/channels/ChannelEditState.h"
#include "gui/link/RadioCommands.h"

class QAction;
class QMimeData;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace tvr7::gui {

class TreePanel;
class PanelSplitter;

// The radio's serial port as the port dialog and the status bar see it.
struct PortSettings {
    const core::PortSource& ports;
    int& configuredPort;
    bool fixedListPlatform = false;
    // Stores a port chosen in the port dialog as "comPort".
    std::function<void(int)> storeComPort;
};

// What the main window works with; all of it lives elsewhere and outlives the window.
struct MainWindowContext {
    core::Document& document;
    core::LanguageState& language;
    const CaptionTables& captions;
    DocumentFiles& files;
    FileDialogs& dialogs;
    core::SettingsStore& placementStore;
    PortSettings port;
    // The programming password entered in this run.
    core::ProgrammingPassword& programmingPassword;
    std::string programFolder;
    // The batch window's offered functions, loaded at start-up.
    core::BatchFunctionSet& batchFunctions;
};

// The menus of the main window and the items of its own commands; the editors' items come
// from the editor table.
struct MainMenus {
    QMenu* mnuFile = nullptr;
    QMenu* mnuModel = nullptr;
    QMenu* mnuCHEdit = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuProgram = nullptr;
    QMenu* mnuSet = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuWindow = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuTreeView = nullptr;
    QAction* mnuViewToolbar = nullptr;
    QAction* mnuViewStatusBar = nullptr;
    QMenu* mnuRecentFiles = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuVerifyAfterWrite = nullptr;
    QAction* mnuSerialTrace = nullptr;
};

// The frame of the program: menus, toolbar, tree panel, status bar and the child windows of
// the editors. It runs the document commands; the document and its files live elsewhere.
class frmMain : public QMainWindow, public EditorHost {
    Q_OBJECT
public:
    explicit frmMain(const MainWindowContext& context, QWidget* parent = nullptr);
    ~frmMain() override;

    // The radio link that runs the radio commands; without one they say so.
    void AttachRadio(RadioCommands* radio);

    // The window's load: placement, menu visibility, captions and tree, a new document.
    void Form_Load();
    // Applies a language changed by the language window; nothing when it is unchanged.
    void Form_Activate();

    void LoadNewDoc() override;
    // Opens a file named on the command line, in place of the new document.
    void OpenFileAtStart(const std::string& path);
    // What a drop on the window brings: one data file, opened after the save offer.
    void DropFiles(const QMimeData& dropped);
    void CloseCurAllWindows();
    void Change_Language();
    void ShowCHInfo(bool show) override;
    // The save question for a modified document; false when the command should not go on.
    bool OfferToSaveChanges() override;
    void ReadRMGDataFromRadio();
    // Opens the editor as its row says, or brings it forward when it is open.
    void OpenEditor(EditorId id) override;
    // The title rule: model, band and the document's file name.
    void RefreshTitle();
    void CascadeChildWindows();

    // What the window does about what the radio link reports.
    void OnLinkEvent(core::LinkEvent event);
    void ValidateOpenEditors();
    void ShowChannelGrid();
    void ShowLocalMessage();

    // Child windows that are open (not closed), for the window list and for tests.
    QList<QMdiSubWindow*> OpenChildWindows() const;
    QMdiSubWindow* FindChildWindow(const QString& windowName) const;
    QAction* ToolbarButton(const QString& key) const;
    QMdiArea* mdiArea() const { return mdiArea_; }

signals:
    // The window has unloaded after storing its placement: the program's exit steps follow.
    void unloaded();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Runs a command as one user event; a failure shows the routine's tag.
    void RunCommand(const std::string& routine, const std::function<void()>& handler);

    // Building the window.
    void BuildMenus();
    QMenu* AddMenu(const char* name);
    // With `storeTypingFirst`, what is being typed in an editor is stored as a step of its own
    // before the command runs.
    QAction* AddItem(QMenu* menu, const char* name, void (frmMain::*handler)(),
                     bool storeTypingFirst = false);
    void AddEditorItems(QMenu* menu, EditorMenu which);
    QAction* AddHistoryItem(QMenu* menu, const char* name, bool undo);
    void BuildToolbar();
    QAction* AddToolbarButton(const char* key, const char* menuItem, ToolbarIcon icon,
                              std::function<void()> handler);
    void AddToolbarSeparator();
    void BuildTreePanel(QWidget* central);
    void BuildStatusBar();

    // Captions.
    QString Text(const Caption& caption) const;
    void ApplyMenuCaptions();
    void ApplyToolbarTips();
    void ApplyStatusPanels();
    void ApplyCaptionsWithoutTree();
    void BuildTree();
    std::string DataFileFilter() const;
    void ShowClock();

    // Window placement.
    void ApplyStoredPlacement();
    void FitToScreen();
    void StorePlacement();

    // Menu commands.
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileImportCsv_Click();
    void mnuFileExportCsv_Click();
    void mnuFilePrint_Click();
    void mnuFileExit_Click();
    // The menu item or tree node of an editor.
    void EditorItem_Click(EditorId id);
    // Undo (or redo) one step; the open editors show the document again in place.
    void StepThroughHistory(bool undo);
    void RefreshHistoryItems();
    void MnuCHCut_Click();
    void MnuCHCopy_Click();
    void MnuCHPaste_Click();
    void MnuCHDelete_Click();
    // A clipboard command letter on the grid's current row.
    void SetCHEdit(char letter);
    static core::StepName ClipboardStepName(char letter, int number);
    void mnuReadFromRadio_Click();
    void mnuWriteToRadio_Click();
    void mnuCompareWithRadio_Click();
    void mnuVerifyAfterWrite_Click();
    void mnuSerialTrace_Click();
    void MnuProPassWord_Click();
    void mnuComm_Click();
    void mnuLanguage_Click();
    void mnuTreeView_Click();
    void mnuViewToolbar_Click();
    void mnuViewStatusBar_Click();
    void mnuWindowCascade_Click();
    void mnuCloseAll_Click();
    void mnuHelpAbout_Click();
    void tbNew_Click();
    void TreePanel_Close();
    void TreeView1_NodeClick(const QString& key);
    void mnuWindow_AboutToShow();
    void mnuRecentFiles_AboutToShow();
    // A recent file chosen, or a file dropped on the window.
    void OpenOtherFile(const std::string& path);

    // Document commands.
    bool SaveAs();
    void SaveToCurrentFile();
    void OpenChosenFile(const std::string& path);
    void ShowLoadedDocument();
    bool DocumentModified() const;

    // Editor windows.
    EditorContext EditorContextOfWindow();
    void OpenChildWindow(const EditorRow& row);
    QWidget* CreateChildWindow(const EditorRow& row);
    void ShowEditorDialog(const EditorRow& row);
    void ShowNotThereYet(const char* windowName);
    void ShowCommandNotThereYet();

    core::Document& document_;
    core::LanguageState& language_;
    const CaptionTables& captions_;
    DocumentFiles& files_;
    FileDialogs& dialogs_;
    core::SettingsStore& placementStore_;
    PortSettings port_;
    core::ProgrammingPassword& programmingPassword_;
    core::UiLanguage lastAppliedLanguage_;
    ChannelEditState channelEditState_;
    core::EditHistory history_;
    core::RecentFiles recentFiles_;
    // The copied channel outlives every document of the run.
    core::ChannelClipboard clipboard_;
    std::string programFolder_;
    core::BatchFunctionSet& batchFunctions_;
    ChannelCsvCommands csvCommands_;
    RadioCommands* radio_ = nullptr;

    MainMenus menus_;
    // Every menu and item, for the captions, which are keyed by object name.
    std::vector<QMenu*> captionedMenus_;
    std::vector<QAction*> captionedItems_;
    std::map<EditorId, QAction*> editorItems_;
    std::vector<std::pair<QAction*, std::string>> toolbarTips_;
    std::map<QString, QAction*> toolbarButtons_;
    std::vector<QAction*> channelEditButtons_;  // positions 10 to 14
    QToolBar* tbToolBar_ = nullptr;
    TreePanel* treePanel_ = nullptr;
    PanelSplitter* commandMove_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    std::vector<QLabel*> statusPanels_;
    QTimer clockTimer_;
    std::vector<QAction*> windowListItems_;
};

}  // namespace tvr7::gui
