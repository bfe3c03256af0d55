#pragma once

#include <QIcon>

namespace tvr7::gui {

// The pictures of the main window's toolbar buttons.
enum class ToolbarIcon {
    New,
    Open,
    Save,
    Undo,
    Redo,
    Print,
    ReadRadio,
    WriteRadio,
    PortSettings,
    Cut,
    Copy,
    Paste,
    Delete,
    About,
};

// The desktop icon theme's picture where the theme has one; otherwise our own drawing, which
// stays sharp at any size and scale. Reading and writing the radio are always ours: no theme
// names them.
QIcon ToolbarIconOf(ToolbarIcon which);

// Our own drawing only, whatever the theme holds.
QIcon DrawnToolbarIcon(ToolbarIcon which);

}  // namespace tvr7::gui
