#pragma once

namespace tvr7::gui {

// What the main window asks of every editor window, whatever it edits.
class EditorWindow {
public:
    virtual ~EditorWindow() = default;
    // Stores the box or list being edited, as leaving it would: a write to the radio or a
    // change of document must not lose what the user has typed.
    virtual void CommitOpenEditor() = 0;
};

}  // namespace tvr7::gui
