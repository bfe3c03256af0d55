/*
 * Lays out an editor's button row, and closes an editor through its MDI frame when it has one.
 */
#include "gui/common/EditorFrame.h"

#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvr7::gui {

void AddButtonRow(QVBoxLayout& layout, std::initializer_list<QPushButton*> buttons,
                  bool roomAbove) {
    if (roomAbove) layout.addStretch();
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons) row->addWidget(button);
    layout.addLayout(row);
}

void CloseEditorWindow(QWidget& window) {
    // Closing the subwindow frame takes down the whole child window, not only its contents.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        frame->close();
    } else {
        window.close();
    }
}

}  // namespace tvr7::gui
