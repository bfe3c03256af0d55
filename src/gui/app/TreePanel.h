#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace tvr7::gui {

// The main window's left panel (Picture1): the tree of editors under its root label, and a
// one-button toolbar that closes the panel.
class TreePanel : public QWidget {
    Q_OBJECT
public:
    explicit TreePanel(QWidget* parent = nullptr);

    struct Node {
        QString key;
        QString text;
    };
    // Rebuilds the tree from scratch: the root "N0" with the label's text, then the nodes.
    void Rebuild(const QString& rootText, const std::vector<Node>& nodes);
    void SetCloseToolTip(const QString& text);

    QTreeWidget* tree() const { return tree_; }

signals:
    void nodeClicked(const QString& key);
    void closeRequested();

private:
    void OnItemClicked(QTreeWidgetItem* item);

    QFrame* frame_;
    QLabel* rootLabel_;
    QToolBar* closeBar_;
    QTreeWidget* tree_;
};

}  // namespace tvr7::gui
