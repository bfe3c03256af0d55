/*
 * An event filter that swallows every right-button press, release and double-click, and every
 * context-menu request, on the widgets it is attached to. All other events pass through. One guard
 * object can be attached to many boxes, and detach removes it from one of them.
 */
#include "gui/common/TextBoxGuard.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace tvr7::gui {

TextBoxGuard::TextBoxGuard(QObject* parent) : QObject(parent) {}

void TextBoxGuard::attach(QWidget& box) { box.installEventFilter(this); }

void TextBoxGuard::detach(QWidget& box) { box.removeEventFilter(this); }

bool TextBoxGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // Returning true consumes the event; left and middle button events return false and
            // reach the box.
            return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        case QEvent::ContextMenu:
            return true;
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace tvr7::gui
