/*
 * Watches the editor window's close event to run its close steps and then unload. Unloading
 * releases the guarded text boxes, then the view registrations, then runs the unload steps.
 */
#include "gui/common/EditorLoad.h"

#include <QEvent>
#include <QWidget>

namespace tvr7::gui {

EditorLoad::EditorLoad(QWidget& window) : window_(window) { window_.installEventFilter(this); }

// Unload checks loaded_, so a window that was already closed is not unloaded a second time when
// this object goes.
EditorLoad::~EditorLoad() { Unload(); }

void EditorLoad::GuardTextBoxes(std::initializer_list<QWidget*> boxes) {
    for (QWidget* box : boxes) {
        guard_.attach(*box);
        guarded_.push_back(box);
    }
}

void EditorLoad::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    for (QWidget* box : guarded_) guard_.detach(*box);
    for (const auto& step : unregister_) step();
    for (const auto& step : onUnload_) step();
}

bool EditorLoad::eventFilter(QObject* watched, QEvent* event) {
    // Seen before the window's own closeEvent; no editor refuses to close.
    if (watched == &window_ && event->type() == QEvent::Close && loaded_) {
        for (const auto& step : onClose_) step();
        Unload();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tvr7::gui
