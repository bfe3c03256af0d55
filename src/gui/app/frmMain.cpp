/*
 * Runs the main window. It builds the menus, toolbar, tree panel, child-window area and status
 * bar, and runs each command through RunGuarded under a routine name taken from the item. The
 * document, language, captions, file operations and stores come from the context as references;
 * the window adds an edit history hooked into the document, a recent-file list and a clipboard.
 * Captions are applied again whenever Form_Activate sees that the language has changed. New
 * documents, loads and radio events close the child windows, reopen the channel grid and clear the
 * history.
 */
#include "gui/app/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QToolBar>
#include <QUrl>
#include <algorithm>

#include "core/link/Ports.h"
#include "core/model/RecordOperations.h"
#include "core/storage/WindowPlacement.h"
#include "core/storage/WriteVerifySetting.h"
#include "core/text/Messages.h"
#include "gui/app/ChildWindowPlacement.h"
#include "gui/app/FrmAbout.h"
#include "gui/app/FrmPlaceholder.h"
#include "gui/app/FrmSetLanguage.h"
#include "gui/app/PanelSplitter.h"
#include "gui/app/StoredTwips.h"
#include "gui/app/ToolbarIcons.h"
#include "gui/app/TreePanel.h"
#include "gui/common/EditorWindow.h"
#include "gui/common/ListItems.h"
#include "gui/common/MainTitle.h"
#include "gui/common/Twips.h"
#include "gui/common/UserEventGuard.h"
#include "gui/link/FrmComSet.h"
#include "gui/link/FrmCompare.h"
#include "gui/link/FrmPassWord.h"

namespace tvr7::gui {

namespace {

constexpr int kClockMilliseconds = 1000;
constexpr int kTreePanelTwips = 3000;

}  // namespace

frmMain::frmMain(const MainWindowContext& context, QWidget* parent)
    : QMainWindow(parent),
      document_(context.document),
      language_(context.language),
      captions_(context.captions),
      files_(context.files),
      dialogs_(context.dialogs),
      placementStore_(context.placementStore),
      port_(context.port),
      programmingPassword_(context.programmingPassword),
      lastAppliedLanguage_(context.language.current),
      history_(context.document),
      recentFiles_(context.placementStore),
      programFolder_(context.programFolder),
      batchFunctions_(context.batchFunctions),
      csvCommands_(context.document, context.dialogs, context.files, context.captions, this) {
    setObjectName("frmMain");
    setAcceptDrops(true);
    // The document reports user edits to this window's history. The destructor detaches it again,
    // but only if it still points here.
    document_.userEvents = &history_;
    // Every change in the history refreshes the Undo and Redo items and the modified mark.
    history_.SetChangedHandler([this] { RefreshHistoryItems(); });
    auto* central = new QWidget(this);
    BuildMenus();
    BuildToolbar();
    BuildTreePanel(central);
    BuildStatusBar();
    setCentralWidget(central);
    // The date and time panels update once a second; BuildStatusBar has already filled them once.
    connect(&clockTimer_, &QTimer::timeout, this, [this] { ShowClock(); });
    clockTimer_.start(kClockMilliseconds);
}

frmMain::~frmMain() {
    // Editors talk to the frame while they unload: they go while it can still answer.
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) delete window;
    // Other child objects go after this object; they must not call back into it.
    for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
    if (document_.userEvents == &history_) document_.userEvents = nullptr;
}

// ---------------------------------------------------------------- building the window

QMenu* frmMain::AddMenu(const char* name) {
    // Menus start with empty titles. ApplyMenuCaptions fills them from the caption table by object
    // name, so both the menu and its action carry that name.
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    captionedMenus_.push_back(menu);
    return menu;
}

void frmMain::RunCommand(const std::string& routine, const std::function<void()>& handler) {
    // The name takes the form frmMain_<routine>Error; for example, the Open item runs under
    // "frmMain_mnuFileOpen_ClickError".
    RunGuarded(document_, "frmMain_" + routine + "Error", handler);
}

QAction* frmMain::AddItem(QMenu* menu, const char* name, void (frmMain::*handler)(),
                          bool storeTypingFirst) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(name);
    std::string routine = std::string(name) + "_Click";
    connect(item, &QAction::triggered, this, [this, routine, handler, storeTypingFirst] {
        // With storeTypingFirst set, open editors commit pending input in a separate guarded run
        // before the handler, so the handler sees the latest typed text.
        if (storeTypingFirst) RunCommand("ValidateOpenEditors", [this] { ValidateOpenEditors(); });
        RunCommand(routine, [this, handler] { (this->*handler)(); });
    });
    captionedItems_.push_back(item);
    return item;
}

QAction* frmMain::AddHistoryItem(QMenu* menu, const char* name, bool undo) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(name);
    // Stays disabled until RefreshHistoryItems finds something to undo or redo.
    item->setEnabled(false);
    std::string routine = std::string(name) + "_Click";
    connect(item, &QAction::triggered, this, [this, routine, undo] {
        // What is being typed becomes a step of its own first, so that it is what goes back.
        RunCommand("ValidateOpenEditors", [this] { ValidateOpenEditors(); });
        RunCommand(routine, [this, undo] { StepThroughHistory(undo); });
    });
    captionedItems_.push_back(item);
    return item;
}

void frmMain::AddEditorItems(QMenu* menu, EditorMenu which) {
    // Walks the shared editor table in order and adds only the rows for this menu. editorItems_
    // keeps each item by id so that other code can reach it later.
    for (const EditorRow& row : EditorTable()) {
        if (row.menu != which) continue;
        if (row.separatorBefore) menu->addSeparator();
        QAction* item = menu->addAction(QString());
        item->setObjectName(row.menuItem);
        EditorId id = row.id;
        std::string routine = std::string(row.menuItem) + "_Click";
        connect(item, &QAction::triggered, this,
                [this, routine, id] { RunCommand(routine, [this, id] { EditorItem_Click(id); }); });
        captionedItems_.push_back(item);
        editorItems_[id] = item;
    }
}

void frmMain::BuildMenus() {
    QMenu* file = menus_.mnuFile = AddMenu("mnuFile");
    AddItem(file, "mnuFileNew", &frmMain::mnuFileNew_Click)->setShortcuts(QKeySequence::New);
    AddItem(file, "mnuFileOpen", &frmMain::mnuFileOpen_Click)->setShortcuts(QKeySequence::Open);
    AddItem(file, "mnuFileSave", &frmMain::mnuFileSave_Click)->setShortcuts(QKeySequence::Save);
    AddItem(file, "mnuFileSaveAs", &frmMain::mnuFileSaveAs_Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    // Import and export first commit whatever is being typed in the open editors.
    AddItem(file, "mnuFileImportCsv", &frmMain::mnuFileImportCsv_Click, true);
    AddItem(file, "mnuFileExportCsv", &frmMain::mnuFileExportCsv_Click, true);
    file->addSeparator();
    menus_.mnuRecentFiles = new QMenu(file);
    menus_.mnuRecentFiles->setObjectName("mnuRecentFiles");
    file->addMenu(menus_.mnuRecentFiles);
    captionedMenus_.push_back(menus_.mnuRecentFiles);
    connect(menus_.mnuRecentFiles, &QMenu::aboutToShow, this, &frmMain::mnuRecentFiles_AboutToShow);
    file->addSeparator();
    AddEditorItems(file, EditorMenu::File);
    // at() throws if the File menu got no PrintList row, so that row must stay in the File menu.
    editorItems_.at(EditorId::PrintList)->setShortcuts(QKeySequence::Print);
    file->addSeparator();
    AddItem(file, "mnuFileExit", &frmMain::mnuFileExit_Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    menus_.mnuModel = AddMenu("mnuModel");
    AddEditorItems(menus_.mnuModel, EditorMenu::Model);

    QMenu* channelEdit = menus_.mnuCHEdit = AddMenu("mnuCHEdit");
    // The keys act on the grid's current row; a text box being typed in keeps them.
    AddItem(channelEdit, "MnuCHCut", &frmMain::MnuCHCut_Click)->setShortcuts(QKeySequence::Cut);
    AddItem(channelEdit, "MnuCHCopy", &frmMain::MnuCHCopy_Click)->setShortcuts(QKeySequence::Copy);
    AddItem(channelEdit, "MnuCHPaste", &frmMain::MnuCHPaste_Click)
        ->setShortcuts(QKeySequence::Paste);
    AddItem(channelEdit, "MnuCHDelete", &frmMain::MnuCHDelete_Click)
        ->setShortcuts(QKeySequence::Delete);

    menus_.mnuEdit = AddMenu("mnuEdit");
    menus_.mnuUndo = AddHistoryItem(menus_.mnuEdit, "mnuUndo", true);
    menus_.mnuUndo->setShortcuts(QKeySequence::Undo);
    menus_.mnuRedo = AddHistoryItem(menus_.mnuEdit, "mnuRedo", false);
    menus_.mnuRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    menus_.mnuEdit->addSeparator();
    AddEditorItems(menus_.mnuEdit, EditorMenu::Edit);

    QMenu* program = menus_.mnuProgram = AddMenu("mnuProgram");
    AddItem(program, "mnuReadFromRadio", &frmMain::mnuReadFromRadio_Click);
    AddItem(program, "mnuWriteToRadio", &frmMain::mnuWriteToRadio_Click);
    AddItem(program, "mnuCompareWithRadio", &frmMain::mnuCompareWithRadio_Click);
    program->addSeparator();
    AddItem(program, "MnuProPassWord", &frmMain::MnuProPassWord_Click);

    QMenu* settings = menus_.mnuSet = AddMenu("mnuSet");
    AddItem(settings, "mnuComm", &frmMain::mnuComm_Click);
    AddItem(settings, "mnuLanguage", &frmMain::mnuLanguage_Click);
    settings->addSeparator();
    menus_.mnuVerifyAfterWrite =
        AddItem(settings, "mnuVerifyAfterWrite", &frmMain::mnuVerifyAfterWrite_Click);
    menus_.mnuVerifyAfterWrite->setCheckable(true);
    // The checkmark starts from the stored setting; AttachRadio passes it on once a radio is
    // attached.
    menus_.mnuVerifyAfterWrite->setChecked(core::LoadVerifyAfterWrite(placementStore_));
    menus_.mnuSerialTrace = AddItem(settings, "mnuSerialTrace", &frmMain::mnuSerialTrace_Click);
    menus_.mnuSerialTrace->setCheckable(true);
    // A trace turned off by a full disk shows so.
    connect(settings, &QMenu::aboutToShow, this,
            [this] { menus_.mnuSerialTrace->setChecked(radio_ && radio_->Tracing()); });

    QMenu* view = menus_.mnuView = AddMenu("mnuView");
    menus_.mnuTreeView = AddItem(view, "mnuTreeView", &frmMain::mnuTreeView_Click);
    view->addSeparator();
    menus_.mnuViewToolbar = AddItem(view, "mnuViewToolbar", &frmMain::mnuViewToolbar_Click);
    menus_.mnuViewStatusBar = AddItem(view, "mnuViewStatusBar", &frmMain::mnuViewStatusBar_Click);
    // All three start checked, matching the tree panel, toolbar and status bar, which are shown at
    // start.
    for (QAction* item : {menus_.mnuTreeView, menus_.mnuViewToolbar, menus_.mnuViewStatusBar}) {
        item->setCheckable(true);
        item->setChecked(true);
    }

    QMenu* window = menus_.mnuWindow = AddMenu("mnuWindow");
    AddItem(window, "mnuWindowCascade", &frmMain::mnuWindowCascade_Click);
    window->addSeparator();
    AddItem(window, "mnuCloseAll", &frmMain::mnuCloseAll_Click);
    // The list of open windows is rebuilt each time the menu opens.
    connect(window, &QMenu::aboutToShow, this, &frmMain::mnuWindow_AboutToShow);

    menus_.mnuHelp = AddMenu("mnuHelp");
    AddItem(menus_.mnuHelp, "mnuHelpAbout", &frmMain::mnuHelpAbout_Click)
        ->setShortcut(QKeySequence(Qt::Key_F1));
}

QAction* frmMain::AddToolbarButton(const char* key, const char* menuItem, ToolbarIcon icon,
                                   std::function<void()> handler) {
    QAction* button = tbToolBar_->addAction(ToolbarIconOf(icon), QString());
    button->setObjectName(key);
    // All buttons share one routine name, so a failure is reported under tbToolBar_ButtonClick
    // whichever button it came from.
    connect(button, &QAction::triggered, this,
            [this, handler] { RunCommand("tbToolBar_ButtonClick", handler); });
    // The tip is looked up later from the linked menu item's caption, so buttons follow language
    // changes together with their menus.
    toolbarTips_.emplace_back(button, menuItem);
    toolbarButtons_[QString::fromUtf8(key)] = button;
    return button;
}

void frmMain::AddToolbarSeparator() { tbToolBar_->addSeparator(); }

void frmMain::BuildToolbar() {
    tbToolBar_ = addToolBar(QString());
    tbToolBar_->setObjectName("tbToolBar");
    tbToolBar_->setMovable(false);
    // The toolbar's New goes through tbNew_Click, which offers to save; the menu item asks its own
    // question instead.
    AddToolbarButton("新建", "mnuFileNew", ToolbarIcon::New, [this] { tbNew_Click(); });
    AddToolbarButton("打开", "mnuFileOpen", ToolbarIcon::Open, [this] { mnuFileOpen_Click(); });
    AddToolbarButton("保存", "mnuFileSave", ToolbarIcon::Save, [this] { mnuFileSave_Click(); });
    AddToolbarSeparator();
    menus_.mnuUndo->setIcon(ToolbarIconOf(ToolbarIcon::Undo));
    menus_.mnuRedo->setIcon(ToolbarIconOf(ToolbarIcon::Redo));
    // Undo and Redo are the menu's own actions, so their enabled state and text follow the history
    // in both places.
    tbToolBar_->addAction(menus_.mnuUndo);
    tbToolBar_->addAction(menus_.mnuRedo);
    AddToolbarSeparator();
    AddToolbarButton("打印", "mnuFilePrint", ToolbarIcon::Print,
                     [this] { OpenEditor(EditorId::PrintList); });
    AddToolbarSeparator();
    AddToolbarButton("ReadRadio", "mnuReadFromRadio", ToolbarIcon::ReadRadio,
                     [this] { mnuReadFromRadio_Click(); });
    AddToolbarButton("CommSet", "mnuComm", ToolbarIcon::PortSettings, [this] { mnuComm_Click(); });
    AddToolbarButton("WriteRadio", "mnuWriteToRadio", ToolbarIcon::WriteRadio,
                     [this] { mnuWriteToRadio_Click(); });
    // The separator and the four buttons are kept together so that ShowCHInfo can show or hide
    // them as one group with the channel-edit menu.
    channelEditButtons_ = {
        tbToolBar_->addSeparator(),
        AddToolbarButton("CHCut", "MnuCHCut", ToolbarIcon::Cut, [this] { MnuCHCut_Click(); }),
        AddToolbarButton("CHCopy", "MnuCHCopy", ToolbarIcon::Copy, [this] { MnuCHCopy_Click(); }),
        AddToolbarButton("CHPaste", "MnuCHPaste", ToolbarIcon::Paste,
                         [this] { MnuCHPaste_Click(); }),
        AddToolbarButton("CHDelete", "MnuCHDelete", ToolbarIcon::Delete,
                         [this] { MnuCHDelete_Click(); }),
    };
    AddToolbarSeparator();
    AddToolbarButton("About", "mnuHelpAbout", ToolbarIcon::About, [this] { mnuHelpAbout_Click(); });
}

void frmMain::BuildTreePanel(QWidget* central) {
    treePanel_ = new TreePanel(central);
    // The panel starts 3000 twips wide, which is 200 pixels at 96 DPI; dragging the splitter sets
    // a new fixed width later.
    treePanel_->setFixedWidth(TwipsToPixelsX(*this, kTreePanelTwips));
    commandMove_ = new PanelSplitter(*treePanel_, central);
    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName("MDIClient");
    // A child window that cannot shrink to the area stays within reach.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    new ChildAreaFitter(*mdiArea_);  // the area owns it
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(treePanel_);
    layout->addWidget(commandMove_);
    // Only the area has a stretch factor, so resizing the window changes the child area while the
    // panel keeps its width.
    layout->addWidget(mdiArea_, 1);
    connect(treePanel_, &TreePanel::nodeClicked, this, &frmMain::TreeView1_NodeClick);
    connect(treePanel_, &TreePanel::closeRequested, this, &frmMain::TreePanel_Close);
}

void frmMain::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("sbStatusBar");
    for (int panel = 1; panel <= 5; ++panel) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("Panel%1").arg(panel));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        // The first panel takes the room the others leave.
        bar->addPermanentWidget(label, panel == 1 ? 1 : 0);
        statusPanels_.push_back(label);
    }
    ShowClock();
}

// ---------------------------------------------------------------- captions

QString frmMain::Text(const Caption& caption) const {
    return QString::fromStdString(caption.in(language_.current));
}

std::string frmMain::DataFileFilter() const {
    return core::MessageText(core::Msg::FileType, language_.current) + " (*.dat)";
}

void frmMain::ApplyMenuCaptions() {
    for (QMenu* menu : captionedMenus_) {
        // Each captioned menu and item finds its caption by its object name in the frmMain table.
        menu->setTitle(Text(captions_.window("frmMain").control(menu->objectName().toStdString())));
    }
    for (QAction* item : captionedItems_) {
        item->setText(Text(captions_.window("frmMain").control(item->objectName().toStdString())));
    }
    // Undo and Redo are refreshed last, because the loop above gave them the bare caption without
    // the step's name.
    RefreshHistoryItems();
}

void frmMain::RefreshHistoryItems() {
    auto show = [this](QAction* item, bool enabled, const std::string& step) {
        if (!item) return;
        QString caption =
            Text(captions_.window("frmMain").control(item->objectName().toStdString()));
        item->setEnabled(enabled);
        // When a step is named, the text becomes the caption, a space and the step name.
        // ToolTipText then derives the tip from that full text.
        item->setText(step.empty() ? caption : caption + " " + QString::fromStdString(step));
        item->setToolTip(QString::fromStdString(ToolTipText(item->text().toStdString())));
    };
    show(menus_.mnuUndo, history_.CanUndo(), history_.UndoName());
    show(menus_.mnuRedo, history_.CanRedo(), history_.RedoName());
    // Any change in the history can change the modified state, so the title's mark is refreshed
    // here too.
    setWindowModified(DocumentModified());
}

void frmMain::StepThroughHistory(bool undo) {
    // The history announces the change; the open windows show it where they stand.
    if (undo) {
        history_.Undo();
    } else {
        history_.Redo();
    }
    RefreshTitle();
}

void frmMain::ApplyToolbarTips() {
    for (auto& [button, menuItem] : toolbarTips_) {
        // Each tip comes from the linked menu item's caption in the current language.
        QString tip = QString::fromStdString(
            ToolTipText(captions_.window("frmMain").control(menuItem).in(language_.current)));
        button->setToolTip(tip);
        // Screen readers and interface automation find the buttons by these names.
        if (QWidget* widget = tbToolBar_->widgetForAction(button)) widget->setAccessibleName(tip);
    }
    // Undo and Redo were added as menu actions rather than through AddToolbarButton. Their buttons
    // therefore get their accessible names here, from captions without ampersands.
    for (QAction* item : {menus_.mnuUndo, menus_.mnuRedo}) {
        if (QWidget* widget = tbToolBar_->widgetForAction(item)) {
            widget->setAccessibleName(QString::fromStdString(
                ToolTipText(WithoutAmpersands(captions_.window("frmMain")
                                                  .control(item->objectName().toStdString())
                                                  .in(language_.current)))));
        }
    }
    treePanel_->SetCloseToolTip(Text(captions_.window("frmMain").control("closeTree")));
}

void frmMain::ApplyStatusPanels() {
    statusPanels_[2]->setText(
        QString::fromStdString(core::PortStatusText(port_.configuredPort, language_.current)));
    statusPanels_[1]->setText(
        QString::fromStdString(ModelPanelText(document_.modelCode, document_.band.label)));
}

void frmMain::ShowClock() {
    // A default-constructed QLocale follows the default locale, not the interface language.
    QLocale locale;
    statusPanels_[3]->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    statusPanels_[4]->setText(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
}

void frmMain::RefreshTitle() {
    // "[*]" is where the desktop marks a modified document.
    setWindowTitle(QString::fromStdString(MainTitle(document_.modelCode, document_.band.label,
                                                    captions_.common.fileName.in(language_.current),
                                                    document_.fileName)) +
                   QStringLiteral("[*]"));
    setWindowModified(DocumentModified());
}

void frmMain::ApplyCaptionsWithoutTree() {
    ApplyStatusPanels();
    RefreshTitle();
    ApplyMenuCaptions();
    ApplyToolbarTips();
}

void frmMain::BuildTree() {
    std::vector<TreePanel::Node> nodes;
    for (const EditorRow* row : TreeRows()) {
        // Rows for test data appear only when the document enables test data, as their menu items
        // do in Form_Load.
        if (row->testDataOnly && !document_.testDataEnabled) continue;
        nodes.push_back(
            {QString::fromUtf8(row->treeKey),
             QString::fromStdString(WithoutAmpersands(
                 captions_.window("frmMain").control(row->menuItem).in(language_.current)))});
    }
    // The root takes the treeRoot caption, and each node takes its menu item's caption without
    // ampersands.
    treePanel_->Rebuild(Text(captions_.window("frmMain").control("treeRoot")), nodes);
}

void frmMain::Change_Language() {
    ApplyCaptionsWithoutTree();
    BuildTree();
}

// ---------------------------------------------------------------- load, activation, unload

void frmMain::Form_Load() {
    // Placement is applied first. The channel-edit menu and buttons then start hidden, captions
    // are applied, and a new document opens with its grid.
    ApplyStoredPlacement();
    for (const EditorRow& row : EditorTable()) {
        if (row.testDataOnly) editorItems_.at(row.id)->setVisible(document_.testDataEnabled);
    }
    ShowCHInfo(false);
    Change_Language();
    LoadNewDoc();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Only becoming active triggers the language check; losing activation does not.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void frmMain::Form_Activate() {
    // The language dialog changes language_.current. Only a difference from the last applied
    // language rebuilds the captions and reopens the grid as the only child window.
    if (language_.current == lastAppliedLanguage_) return;
    lastAppliedLanguage_ = language_.current;
    Change_Language();
    CloseCurAllWindows();
    OpenEditor(EditorId::ChannelGrid);
    CascadeChildWindows();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Closing the program is the one way to lose unsaved changes without having chosen to.
    if (!OfferToSaveChanges()) {
        event->ignore();
        return;
    }
    StorePlacement();
    CloseCurAllWindows();
    event->accept();
    // unloaded is emitted only after the close has been accepted and the windows are closed.
    emit unloaded();
}

void frmMain::ApplyStoredPlacement() {
    core::WindowPlacement placement = core::LoadWindowPlacement(placementStore_);
    // Stored values are in twips. They are converted with this window's DPI, and FitToScreen then
    // pulls the window onto a screen.
    move(TwipsToPixelsX(*this, placement.left), TwipsToPixelsY(*this, placement.top));
    resize(TwipsToPixelsX(*this, placement.width), TwipsToPixelsY(*this, placement.height));
    FitToScreen();
}

void frmMain::FitToScreen() {
    // Uses the screen under the window's centre, or else the primary screen; when there is
    // neither, nothing is adjusted.
    QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // A placement stored at another scale or on a larger screen must not put the status bar
    // off-screen.
    QRect room = screen->availableGeometry();
    // frame is the size of the window decorations: the outer frame's size minus the client size.
    QSize frame = frameGeometry().size() - size();
    resize(size().boundedTo(room.size() - frame));
    QSize outer = size() + frame;
    // Clamps the top-left so the outer frame fits. On an area 1920 wide that starts at 0, an outer
    // width of 1000 holds x between 0 and 920. When the window is wider than the area, max keeps
    // the upper bound at the area's left, so clamp's bounds stay ordered.
    int left =
        std::clamp(x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width()));
    int top = std::clamp(y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()));
    move(left, top);
}

void frmMain::StorePlacement() {
    core::WindowPlacement placement{PixelsToTwipsX(x(), *this), PixelsToTwipsY(y(), *this),
                                    PixelsToTwipsX(width(), *this),
                                    PixelsToTwipsY(height(), *this)};
    // Pixels go back to twips, so the stored placement does not depend on scale. The minimized
    // state is stored with it.
    core::SaveWindowPlacement(placementStore_, placement, isMinimized());
}

// ---------------------------------------------------------------- child windows

QList<QMdiSubWindow*> frmMain::OpenChildWindows() const {
    QList<QMdiSubWindow*> open;
    // A closed child window lingers until its deletion runs; it is hidden by then.
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        if (!window->isHidden()) open.append(window);
    }
    return open;
}

QMdiSubWindow* frmMain::FindChildWindow(const QString& windowName) const {
    for (QMdiSubWindow* window : OpenChildWindows()) {
        // A child window is found by the object name of its inner widget, which must equal the
        // editor row's windowName.
        if (window->widget() && window->widget()->objectName() == windowName) return window;
    }
    return nullptr;
}

EditorContext frmMain::EditorContextOfWindow() {
    return {document_, language_,      captions_,       channelEditState_,
            *this,     programFolder_, batchFunctions_, dialogs_};
}

QWidget* frmMain::CreateChildWindow(const EditorRow& row) {
    // A row without a create function gets a placeholder window showing its title and a
    // not-available message.
    if (row.create) return row.create(EditorContextOfWindow());
    const WindowCaptions& texts = captions_.window(row.windowName);
    return new FrmPlaceholder(row.windowName, Text(texts.title),
                              Text(captions_.window("FrmPlaceholder").control("notThere")));
}

void frmMain::OpenChildWindow(const EditorRow& row) {
    // An open window is activated and focused rather than opened a second time.
    if (QMdiSubWindow* open = FindChildWindow(row.windowName)) {
        mdiArea_->setActiveSubWindow(open);
        open->widget()->setFocus();
        return;
    }
    QWidget* window = CreateChildWindow(row);
    QMdiSubWindow* frame = mdiArea_->addSubWindow(window);
    // The frame and its widget are deleted once closed; until then OpenChildWindows skips the
    // hidden frame.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    CascadeChildWindows();
    // Cascading comes first, so a window that opens beside a neighbour keeps that place.
    if (row.opensBeside) {
        if (QMdiSubWindow* neighbour = FindChildWindow(EditorRowOf(*row.opensBeside).windowName)) {
            PlaceBeside(*mdiArea_, *frame, *neighbour);
        }
    }
    mdiArea_->setActiveSubWindow(frame);
}

void frmMain::ShowEditorDialog(const EditorRow& row) {
    // Without a create function, an information message is shown instead.
    if (!row.create) return ShowNotThereYet(row.windowName);
    std::unique_ptr<QWidget> window(row.create(EditorContextOfWindow()));
    // With the Dialog flag, the widget becomes its own window over this one instead of an embedded
    // child.
    window->setParent(this, window->windowFlags() | Qt::Dialog);
    if (auto* dialog = qobject_cast<QDialog*>(window.get())) {
        // The scope lasts for the whole exec, and the unique_ptr deletes the dialog on return.
        ModalDialogScope waiting(document_);
        dialog->exec();
        return;
    }
    // A dialog that is a plain widget: modal until it is closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    // Ownership passes to Qt, which deletes the widget when it closes.
    window.release()->show();
}

void frmMain::OpenEditor(EditorId id) {
    const EditorRow& row = EditorRowOf(id);
    if (row.opening == Opening::Dialog) return ShowEditorDialog(row);
    OpenChildWindow(row);
}

void frmMain::CascadeChildWindows() {
    mdiArea_->cascadeSubWindows();
    FitChildWindowsIntoArea(*mdiArea_);
}

void frmMain::CloseCurAllWindows() {
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) window->close();
    // Also closes dialogs parented to this window, so none stays open over a document that is
    // being replaced.
    for (QDialog* dialog : findChildren<QDialog*>()) dialog->close();
}

void frmMain::OnLinkEvent(core::LinkEvent event) {
    switch (event) {
        case core::LinkEvent::ReadStarting:
        // Before the document is replaced, every window closes. Once it is replaced, the title,
        // captions and tree are rebuilt, the grid reopens and the history is cleared, since old
        // steps refer to the old document.
        case core::LinkEvent::DocumentReplacing:
            CloseCurAllWindows();
            break;
        case core::LinkEvent::DocumentReplaced:
            RefreshTitle();
            Change_Language();
            ShowChannelGrid();
            history_.Clear();
            break;
        case core::LinkEvent::RecordRead:
            ShowLocalMessage();
            break;
        case core::LinkEvent::WriteEncoding:
            // Before a write encodes the document, open editors commit pending input so that it is
            // included.
            ValidateOpenEditors();
            break;
    }
}

void frmMain::ValidateOpenEditors() {
    for (QMdiSubWindow* window : OpenChildWindows()) {
        if (auto* editor = dynamic_cast<EditorWindow*>(window->widget())) {
            // Only windows whose widget is an EditorWindow are committed; placeholders are
            // skipped.
            editor->CommitOpenEditor();
        }
    }
}

void frmMain::ShowChannelGrid() {
    OpenEditor(EditorId::ChannelGrid);
    CascadeChildWindows();
}

void frmMain::ShowLocalMessage() { OpenEditor(EditorId::LocalMessage); }

void frmMain::ShowCHInfo(bool show) {
    // Hiding the menu's action removes its entry from the menu bar.
    menus_.mnuCHEdit->menuAction()->setVisible(show);
    for (QAction* button : channelEditButtons_) button->setVisible(show);
}

void frmMain::mnuWindow_AboutToShow() {
    QMenu* menu = menus_.mnuWindow;
    // Items from the last opening are removed first so the list is never repeated; deleteLater
    // leaves their deletion to the event loop.
    for (QAction* item : windowListItems_) {
        menu->removeAction(item);
        item->deleteLater();
    }
    windowListItems_.clear();
    QList<QMdiSubWindow*> open = OpenChildWindows();
    // A separator goes before the list only when a window is open, and it is tracked with the
    // items so it is removed next time too.
    if (!open.isEmpty()) windowListItems_.push_back(menu->addSeparator());
    for (QMdiSubWindow* window : open) {
        QAction* item = menu->addAction(window->windowTitle());
        item->setCheckable(true);
        item->setChecked(window == mdiArea_->activeSubWindow());
        connect(item, &QAction::triggered, this,
                [this, window] { mdiArea_->setActiveSubWindow(window); });
        windowListItems_.push_back(item);
    }
}

QAction* frmMain::ToolbarButton(const QString& key) const {
    auto found = toolbarButtons_.find(key);
    // Returns nullptr for an unknown key.
    return found == toolbarButtons_.end() ? nullptr : found->second;
}

void frmMain::ShowNotThereYet(const char* windowName) {
    const WindowCaptions& texts = captions_.window(windowName);
    document_.prompts().tell(
        captions_.window("FrmPlaceholder").control("notThere").in(language_.current),
        core::Icon::Information, texts.title.in(language_.current));
}

// ---------------------------------------------------------------- document lifecycle

bool frmMain::DocumentModified() const { return !core::RecordsEqual(document_); }

void frmMain::LoadNewDoc() {
    CloseCurAllWindows();
    ApplyCaptionsWithoutTree();
    // A radio operation in progress is abandoned before the document is reset.
    if (radio_) radio_->SetIdle();
    files_.NewDocument(document_);
    OpenEditor(EditorId::ChannelGrid);
    RefreshTitle();
    CascadeChildWindows();
    // The history is cleared last, so the new document starts with nothing to undo.
    history_.Clear();
}

// Opens the file directly, without the save offer that OpenOtherFile makes.
void frmMain::OpenFileAtStart(const std::string& path) { OpenChosenFile(path); }

void frmMain::OpenOtherFile(const std::string& path) {
    if (OfferToSaveChanges()) OpenChosenFile(path);
}

void frmMain::mnuRecentFiles_AboutToShow() {
    QMenu* menu = menus_.mnuRecentFiles;
    menu->clear();
    std::vector<std::string> paths =
        recentFiles_.List([](const std::string& path) { return QFileInfo::exists(Q(path)); });
    int number = 0;
    for (const std::string& path : paths) {
        QAction* item = menu->addAction(
            QStringLiteral("&%1 %2").arg(++number).arg(QFileInfo(Q(path)).fileName()));
        item->setToolTip(Q(path));
        connect(item, &QAction::triggered, this, [this, path] {
            RunCommand("mnuRecentFiles_Click", [this, path] { OpenOtherFile(path); });
        });
    }
    // When no listed file exists, the submenu is disabled.
    menu->setEnabled(!paths.empty());
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only a single local file is accepted; for anything else no drop is offered.
    if (urls.size() == 1 && urls.front().isLocalFile()) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    DropFiles(*event->mimeData());
}

void frmMain::DropFiles(const QMimeData& dropped) {
    const QList<QUrl> urls = dropped.urls();
    // The same check runs again on the drop itself.
    if (urls.size() != 1 || !urls.front().isLocalFile()) return;
    std::string path = urls.front().toLocalFile().toStdString();
    RunCommand("Form_DragDrop", [this, path] { OpenOtherFile(path); });
}

void frmMain::ShowLoadedDocument() {
    recentFiles_.Remember(document_.fileName);
    OpenEditor(EditorId::ChannelGrid);
    RefreshTitle();
    Change_Language();
    CascadeChildWindows();
    history_.Clear();
}

bool frmMain::SaveAs() {
    auto path = dialogs_.savePath(DataFileFilter(), document_.fileName);
    // Stops if the dialog is cancelled or the user declines to replace an existing file; only
    // after both does the file name change.
    if (!path || !files_.MayReplace(document_, *path)) return false;
    document_.fileName = *path;
    bool saved = files_.SaveDataFile(document_);
    if (saved) {
        RefreshTitle();
        recentFiles_.Remember(document_.fileName);
    }
    return saved;
}

void frmMain::SaveToCurrentFile() {
    if (files_.SaveDataFile(document_)) RefreshTitle();
}

void frmMain::OpenChosenFile(const std::string& path) {
    CloseCurAllWindows();
    // The windows close before the load, and ShowLoadedDocument is passed as the callback that
    // shows the loaded document.
    files_.OpenDataFile(document_, path, [this] { ShowLoadedDocument(); });
}

void frmMain::mnuFileNew_Click() {
    core::Message question{core::MessageText(core::Msg::NewDocument, language_.current),
                           core::Icon::Warning,
                           core::Buttons::OkCancel,
                           {}};
    // The menu's New warns and replaces the document on Ok, without offering to save.
    if (document_.prompts().ask(question) == core::Answer::Ok) LoadNewDoc();
}

// The toolbar's New asks no question of its own, so it must not drop a modified document
// without the save offer.
void frmMain::tbNew_Click() {
    if (OfferToSaveChanges()) LoadNewDoc();
}

bool frmMain::OfferToSaveChanges() {
    // Toolbar buttons take no focus, so a box being typed in has not stored its text yet.
    ValidateOpenEditors();
    // Once typing is committed, an unmodified document needs no question.
    if (!DocumentModified()) return true;
    core::Message question{core::MessageText(core::Msg::SaveQuestion, language_.current),
                           core::Icon::Warning,
                           core::Buttons::YesNoCancel,
                           {}};
    core::Answer answer = document_.prompts().ask(question);
    if (answer == core::Answer::Cancel) return false;
    if (answer == core::Answer::No) return true;
    // A document that was never saved has no file yet, so Save As asks for one.
    if (document_.neverSaved) {
        SaveAs();
    } else {
        SaveToCurrentFile();
    }
    // A save that failed or was cancelled must not be followed by losing the changes.
    return !DocumentModified();
}

void frmMain::mnuFileOpen_Click() {
    if (!OfferToSaveChanges()) return;
    // openPath gives nothing when the dialog is cancelled.
    auto path = dialogs_.openPath(DataFileFilter());
    if (path) OpenChosenFile(*path);
}

void frmMain::mnuFileSave_Click() {
    // A document that was never saved goes to Save As; otherwise the user confirms overwriting the
    // current file.
    if (document_.neverSaved) {
        SaveAs();
        return;
    }
    // Appended piece by piece: GCC 12's -Wrestrict misreads a chain of + on std::string at -O2.
    std::string text = "\"";
    text += ShortFileName(document_.fileName);
    text += "\"";
    text += core::MessageText(core::Msg::OverwriteQuestion, language_.current);
    core::Message question{text, core::Icon::Question, core::Buttons::OkCancel, {}};
    if (document_.prompts().ask(question) == core::Answer::Ok) SaveToCurrentFile();
}

void frmMain::mnuFileSaveAs_Click() { SaveAs(); }

void frmMain::mnuFileImportCsv_Click() {
    // The import passes its change back as a callback. That callback runs guarded under the
    // ImportChannels step name, after which the views are told and the title is refreshed.
    csvCommands_.ImportChannels([this](const std::function<void()>& change) {
        RunGuarded(document_, "frmMain_mnuFileImportCsv_ClickError", core::steps::ImportChannels(),
                   change);
        document_.views.AnnounceDocumentChanged();
        RefreshTitle();
    });
}

void frmMain::mnuFileExportCsv_Click() { csvCommands_.ExportChannels(); }

// Exit goes through close, so closeEvent's save offer still applies.
void frmMain::mnuFileExit_Click() { close(); }

// ---------------------------------------------------------------- editors and dialogs

void frmMain::EditorItem_Click(EditorId id) {
    // The read-record row runs a radio command rather than opening a window.
    if (EditorRowOf(id).command == EditorCommand::ReadRadioRecord) return ReadRMGDataFromRadio();
    OpenEditor(id);
}

void frmMain::ShowCommandNotThereYet() {
    document_.prompts().tell(
        captions_.window("FrmPlaceholder").control("commandNotThere").in(language_.current),
        core::Icon::Information);
}

// The letter selects the operation: X cuts, C copies, V pastes and D deletes.
void frmMain::MnuCHCut_Click() { SetCHEdit('X'); }
void frmMain::MnuCHCopy_Click() { SetCHEdit('C'); }
void frmMain::MnuCHPaste_Click() { SetCHEdit('V'); }
void frmMain::MnuCHDelete_Click() { SetCHEdit('D'); }

core::StepName frmMain::ClipboardStepName(char letter, int number) {
    switch (letter) {
        case 'X':
            return core::steps::CutChannel(number);
        case 'V':
            return core::steps::PasteChannel(number);
        case 'D':
            return core::steps::DeleteChannel(number);
        default:
            return {};  // a copy changes nothing
    }
}

void frmMain::SetCHEdit(char letter) {
    // The commands show only while the grid is active; a shortcut must not reach a closed grid.
    if (!channelEditState_.gridOpen) return;
    // The channel number comes from the grid's current group and row.
    int number = core::ChannelNumberOf(channelEditState_.currentGroup, channelEditState_.editRow);
    // Named here, so that the menu, the toolbar and the keys make the same step.
    RunGuarded(document_, "frmMain_SetCHEditError", ClipboardStepName(letter, number), [&] {
        // Nothing is redisplayed when the clipboard operation reports no change.
        if (!clipboard_.SetCHEdit(document_, letter, number)) return;
        // Either view may be closed, so each is redisplayed only if present.
        if (document_.views.grid) document_.views.grid->RedisplayRow(number);
        if (document_.views.detail) document_.views.detail->RedisplayChannel();
    });
}

void frmMain::ReadRMGDataFromRadio() {
    // Without an attached radio, each radio command shows a not-available message.
    if (!radio_) return ShowCommandNotThereYet();
    radio_->ReadRadioRecord();
}

void frmMain::mnuReadFromRadio_Click() {
    if (!radio_) return ShowCommandNotThereYet();
    // A read replaces the document.
    if (!OfferToSaveChanges()) return;
    radio_->ReadFromRadio();
}

void frmMain::mnuWriteToRadio_Click() {
    if (!radio_) return ShowCommandNotThereYet();
    radio_->WriteToRadio();
}

void frmMain::AttachRadio(RadioCommands* radio) {
    radio_ = radio;
    // A newly attached radio takes the current verify setting from the menu's checkmark.
    if (radio_) radio_->SetVerifyAfterWrite(menus_.mnuVerifyAfterWrite->isChecked());
}

void frmMain::mnuCompareWithRadio_Click() {
    if (!radio_) return ShowCommandNotThereYet();
    radio_->CompareWithRadio([this](const std::vector<core::FieldChange>& changes) {
        // The comparison dialog is created on the heap and opened without blocking; it is parented
        // to this window.
        RunCommand("mnuCompareWithRadio_Click", [this, &changes] {
            (new FrmCompare(changes, captions_, language_.current, this))->open();
        });
    });
}

void frmMain::mnuVerifyAfterWrite_Click() {
    const bool on = menus_.mnuVerifyAfterWrite->isChecked();
    // The setting is stored, and also passed on if a radio is attached.
    core::SaveVerifyAfterWrite(placementStore_, on);
    if (radio_) radio_->SetVerifyAfterWrite(on);
}

void frmMain::mnuSerialTrace_Click() {
    QAction* item = menus_.mnuSerialTrace;
    // Unchecking ends the trace.
    if (!item->isChecked()) {
        if (radio_) radio_->EndTrace();
        return;
    }
    // The checkmark stays cleared until a trace has started: it is set only when a path was chosen
    // and StartTrace succeeded.
    item->setChecked(false);
    if (!radio_) return ShowCommandNotThereYet();
    std::string filter =
        captions_.window("RadioTools").control("traceFileType").in(language_.current) + " (*.txt)";
    // The suggested file is tvr7-trace.txt in the home folder.
    auto path = dialogs_.savePath(filter, QDir::home().filePath("tvr7-trace.txt").toStdString());
    item->setChecked(path && radio_->StartTrace(*path));
}

void frmMain::MnuProPassWord_Click() {
    FrmPassWord window(programmingPassword_.remembered(), language_, this);
    // The password is remembered only when the dialog is accepted.
    if (window.exec() == QDialog::Accepted) programmingPassword_.Remember(window.password());
}

void frmMain::mnuComm_Click() {
    FrmComSet window(port_.ports, port_.configuredPort, language_, port_.fixedListPlatform, this);
    // While the dialog is open, its signals update the configured port, write the stored port
    // through an optional callback and update status panel 2.
    connect(&window, &FrmComSet::configuredPortChanged, this,
            [this](int port) { port_.configuredPort = port; });
    connect(&window, &FrmComSet::writeComPort, this, [this](int port) {
        if (port_.storeComPort) port_.storeComPort(port);
    });
    connect(&window, &FrmComSet::statusTextChanged, statusPanels_[2], &QLabel::setText);
    window.exec();
}

void frmMain::mnuLanguage_Click() {
    FrmSetLanguage window(language_, captions_, this);
    window.exec();
    // Back in the main window: the activation applies a changed language.
    Form_Activate();
}

void frmMain::mnuHelpAbout_Click() {
    FrmAbout about(captions_, language_.current, this);
    about.exec();
}

void frmMain::TreeView1_NodeClick(const QString& key) {
    // The clicked key is matched against the tree rows; an unknown key does nothing.
    for (const EditorRow* row : TreeRows()) {
        if (key != QLatin1String(row->treeKey)) continue;
        RunCommand("TreeView1_NodeClick", [this, row] { EditorItem_Click(row->id); });
        return;
    }
}

// ---------------------------------------------------------------- view and window menus

void frmMain::mnuTreeView_Click() {
    bool show = menus_.mnuTreeView->isChecked();
    treePanel_->setVisible(show);
    commandMove_->setVisible(show);
}

void frmMain::TreePanel_Close() {
    // Closing the panel unchecks the View item, so the menu stays in step with the panel.
    menus_.mnuTreeView->setChecked(false);
    treePanel_->setVisible(false);
    commandMove_->setVisible(false);
}

void frmMain::mnuViewToolbar_Click() { tbToolBar_->setVisible(menus_.mnuViewToolbar->isChecked()); }

void frmMain::mnuViewStatusBar_Click() {
    statusBar()->setVisible(menus_.mnuViewStatusBar->isChecked());
}

void frmMain::mnuWindowCascade_Click() { CascadeChildWindows(); }
void frmMain::mnuCloseAll_Click() { CloseCurAllWindows(); }

}  // namespace tvr7::gui
