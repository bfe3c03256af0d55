#pragma once

#include <initializer_list>

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace tvr7::gui {

// The foot of an editor window: room to grow, then its buttons in a row at the right.
void AddButtonRow(QVBoxLayout& layout, std::initializer_list<QPushButton*> buttons,
                  bool roomAbove = true);

// Closes an editor: the frame of its child window, or the window itself when it has none (in
// tests and as a dialog).
void CloseEditorWindow(QWidget& window);

}  // namespace tvr7::gui
