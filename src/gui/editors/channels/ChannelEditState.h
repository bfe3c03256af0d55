#pragma once

namespace tvr7::gui {

// The channel editing position shared by the grid, the detail window, the clipboard and batch
// apply. One copy for the program, owned by the main window and handed to each of them.
struct ChannelEditState {
    int currentGroup = 1;  // group shown; the editors offer group 1 only
    int editRow = 1;       // grid row (channel position) being edited; the detail window follows
    int editColumn = 1;    // grid column of the last in-cell editor, = its ChannelFieldCode
    int captionRow = 1;    // row named in the grid's window caption
    bool skipEnterCell = false;  // the next cell-entered handling does nothing
    bool gridOpen = false;
    bool detailOpen = false;
};

}  // namespace tvr7::gui
