#pragma once

#include <QObject>

class QWidget;

namespace tvr7::gui {

// A list turns with the mouse wheel only while it has the keyboard focus: a wheel turned to
// scroll past it must not change (and store) a value. The wheel no longer gives a list the
// focus either; a click or Tab does.
class ListWheelGuard : public QObject {
    Q_OBJECT
public:
    explicit ListWheelGuard(QObject* parent = nullptr);

    // Guards every list inside `window` at the time of the call.
    static void GuardLists(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tvr7::gui
