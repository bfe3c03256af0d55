/*
 * Installs one shared filter on every combo box in a window; the filter drops wheel events unless
 * that box has the keyboard focus.
 */
#include "gui/common/ListWheelGuard.h"

#include <QComboBox>
#include <QEvent>

namespace tvr7::gui {

ListWheelGuard::ListWheelGuard(QObject* parent) : QObject(parent) {}

void ListWheelGuard::GuardLists(QWidget& window) {
    // Reusing the window's existing guard, and removing the filter before installing it, keep
    // repeated calls from stacking guards or filters on a list.
    auto* guard = window.findChild<ListWheelGuard*>(QString(), Qt::FindDirectChildrenOnly);
    if (!guard) guard = new ListWheelGuard(&window);
    for (QComboBox* list : window.findChildren<QComboBox*>()) {
        if (list->focusPolicy() == Qt::WheelFocus) list->setFocusPolicy(Qt::StrongFocus);
        list->removeEventFilter(guard);
        list->installEventFilter(guard);
    }
}

bool ListWheelGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return false;
    auto* list = qobject_cast<QComboBox*>(watched);
    if (!list || list->hasFocus()) return false;
    // Left for the window around the list, which may scroll.
    event->ignore();
    return true;
}

}  // namespace tvr7::gui
