#pragma once

#include <QObject>

class QWidget;

namespace tvr7::gui {

// Escape in a free-text box puts back what the box held when it took the focus, which is the
// stored value in windows that store on leaving a box. An unchanged box lets Escape through
// (a dialog closes as usual).
class TextEscapeGuard : public QObject {
    Q_OBJECT
public:
    explicit TextEscapeGuard(QObject* parent = nullptr);

    // Guards every text box inside `window` at the time of the call, lists' own boxes aside.
    static void GuardTexts(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tvr7::gui
