#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gui/common/EditorHost.h"

class QWidget;

namespace tvr7::gui {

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
