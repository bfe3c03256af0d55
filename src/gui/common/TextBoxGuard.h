#pragma once

#include <QObject>

class QWidget;

namespace tvr7::gui {

// Keeps free-text boxes free of a context menu: while attached, a right-button press (and the
// context-menu request it raises) is swallowed; everything else reaches the box unchanged.
class TextBoxGuard : public QObject {
    Q_OBJECT
public:
    explicit TextBoxGuard(QObject* parent = nullptr);

    void attach(QWidget& box);
    void detach(QWidget& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tvr7::gui
