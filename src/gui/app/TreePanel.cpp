/*
 * Builds the left panel: a framed box holding a header row above a tree widget. The header row has
 * a label showing the root's text and a toolbar with one close action. Rebuild replaces the whole
 * tree with a root item and one child per node, storing each node's key in the item's data. A
 * click emits nodeClicked with that key, except on the root, and the close action emits
 * closeRequested.
 */
#include "gui/app/TreePanel.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tvr7::gui {

namespace {
// Keys are stored in column 0 under this role; Rebuild writes them and OnItemClicked reads them.
constexpr int kKeyRole = Qt::UserRole;
}

TreePanel::TreePanel(QWidget* parent)
    : QWidget(parent),
      frame_(new QFrame(this)),
      rootLabel_(new QLabel(frame_)),
      closeBar_(new QToolBar(frame_)),
      tree_(new QTreeWidget(frame_)) {
    setObjectName("Picture1");
    frame_->setObjectName("Frame1");
    frame_->setFrameShape(QFrame::StyledPanel);
    rootLabel_->setObjectName("Label1");
    closeBar_->setObjectName("Toolbar1");
    closeBar_->setIconSize(QSize(12, 12));
    QAction* close =
        closeBar_->addAction(style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString());
    close->setObjectName("删除");
    connect(close, &QAction::triggered, this, &TreePanel::closeRequested);

    tree_->setObjectName("TreeView1");
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(true);
    // With no elision and a column sized to its contents that does not stretch, long captions
    // widen the column instead of being cut, and the tree scrolls sideways.
    tree_->setTextElideMode(Qt::ElideNone);
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    connect(tree_, &QTreeWidget::itemClicked, this, &TreePanel::OnItemClicked);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(4, 0, 0, 0);
    header->addWidget(rootLabel_, 1);
    header->addWidget(closeBar_);
    auto* frameLayout = new QVBoxLayout(frame_);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    frameLayout->setSpacing(2);
    frameLayout->addLayout(header);
    frameLayout->addWidget(tree_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
}

void TreePanel::Rebuild(const QString& rootText, const std::vector<Node>& nodes) {
    rootLabel_->setText(rootText);
    // clear deletes the previous items, so pointers to old items are no longer valid after a
    // rebuild.
    tree_->clear();
    auto* root = new QTreeWidgetItem(tree_, QStringList{rootText});
    root->setData(0, kKeyRole, QStringLiteral("N0"));
    for (const Node& node : nodes) {
        auto* item = new QTreeWidgetItem(root, QStringList{node.text});
        item->setData(0, kKeyRole, node.key);
    }
    root->setExpanded(true);
}

void TreePanel::SetCloseToolTip(const QString& text) {
    // The close action added in the constructor is the toolbar's first action; nothing here adds
    // others.
    QAction* close = closeBar_->actions().front();
    close->setToolTip(text);
    // widgetForAction gives null when the action has no button widget, so the accessible name is
    // set only where a button exists.
    if (QWidget* button = closeBar_->widgetForAction(close)) button->setAccessibleName(text);
}

void TreePanel::OnItemClicked(QTreeWidgetItem* item) {
    QString key = item->data(0, kKeyRole).toString();
    // The root's fixed key "N0" is filtered out, so clicking the root emits nothing.
    if (key != QLatin1String("N0")) emit nodeClicked(key);
}

}  // namespace tvr7::gui
