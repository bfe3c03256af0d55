#pragma once

#include <QPushButton>

namespace tvr7::gui {

// The narrow button right of the tree panel (CommandMove): dragging it widens or narrows the
// panel, which never becomes narrower than 300 twips nor wider than the window's inner width.
class PanelSplitter : public QPushButton {
    Q_OBJECT
public:
    PanelSplitter(QWidget& panel, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget& panel_;
    bool dragging_ = false;
};

}  // namespace tvr7::gui
