#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/Document.h"
#include "core/storage/BatchFunctionSet.h"
#include "core/text/UiLanguage.h"
#include "gui/app/CaptionTables.h"
#include "gui/app/FileDialogs.h"
#include "gui/editors/channels/ChannelEditState.h"

class QWidget;

namespace tvr7::gui {

// The child editors and editor dialogs of the main window. Everything else in the main window
// speaks of an editor by this identifier, never by its window name.
enum class EditorId {
    ChannelGrid,
    ChannelDetail,
    OptFeatures,
    KeyAssignm,
    ScanInfo,
    DTMF,
    EmbeddedMsg,
    LocalMessage,
    TestData,
    Batch,
    ModelInfo,
    PrintList,
};

// What an editor may ask of the main window.
class EditorHost {
public:
    virtual ~EditorHost() = default;
    virtual void OpenEditor(EditorId id) = 0;
    // Shows or hides the channel clipboard commands (the grid is active or not).
    virtual void ShowCHInfo(bool show) = 0;
    // The save question for a modified document; false when the caller should not go on.
    virtual bool OfferToSaveChanges() = 0;
    // Replaces the document by a new one of the document's model and band state.
    virtual void LoadNewDoc() = 0;
};

// What an editor is built from; all of it outlives the editor.
struct EditorContext {
    core::Document& document;
    core::LanguageState& language;
    const CaptionTables& captions;
    ChannelEditState& channelEditState;
    EditorHost& host;
    // Where BatchFun.ini and the language files lie.
    const std::string& programFolder;
    // The batch window's offered functions, program-wide.
    core::BatchFunctionSet& batchFunctions;
    // The main window's file dialogs, for editors that load or save files of their own.
    FileDialogs& dialogs;
};

// The menu an editor's item sits in; None for editors that other windows open.
enum class EditorMenu { None, File, Model, Edit };

// How an editor shows: as a child window of the main window, or as a modal dialog.
enum class Opening { ChildWindow, Dialog };

// What choosing the editor's menu item or tree node does.
enum class EditorCommand {
    Open,
    // The local message window shows the radio's own record: the radio is read first, and the
    // window opens when the record has arrived.
    ReadRadioRecord,
};

// One editor. Rows name their fields (designated initializers), so a row states only what
// differs from a child window without menu item or tree node.
struct EditorRow {
    EditorId id;
    const char* windowName;          // the window's class and object name
    const char* menuItem = nullptr;  // nullptr: no menu item
    EditorMenu menu = EditorMenu::None;
    bool separatorBefore = false;   // in its menu
    const char* treeKey = nullptr;  // nullptr: not in the tree
    int treePosition = 0;           // the tree lists its nodes in this order
    Opening opening = Opening::ChildWindow;
    EditorCommand command = EditorCommand::Open;
    bool testDataOnly = false;  // offered only while factory test data is on
    // A child window that works with another one opens beside it where there is room.
    std::optional<EditorId> opensBeside = std::nullopt;
    // Builds the window; nullptr while the window is not in this build (a placeholder says so).
    QWidget* (*create)(const EditorContext& context) = nullptr;
};

// Every editor, in menu order.
const std::vector<EditorRow>& EditorTable();
const EditorRow& EditorRowOf(EditorId id);
// The rows of the editors in the tree, in tree order.
std::vector<const EditorRow*> TreeRows();

}  // namespace tvr7::gui
