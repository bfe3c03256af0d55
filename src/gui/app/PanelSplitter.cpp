/*
 * Lets the user resize a panel by dragging a narrow button beside it. A press starts a drag and a
 * release ends it. While dragging, each mouse move adds the pointer's x offset within the button
 * to the panel's width and fixes the panel at that width. The new width must lie between a minimum
 * converted from twips and the parent's width. Moves made while not dragging are accepted and
 * ignored.
 */
#include "gui/app/PanelSplitter.h"

#include <QMouseEvent>

#include "gui/common/Twips.h"

namespace tvr7::gui {

namespace {
constexpr int kNarrowestPanelTwips = 300;
constexpr int kSplitterWidthPixels = 5;
}  // namespace

PanelSplitter::PanelSplitter(QWidget& panel, QWidget* parent) : QPushButton(parent), panel_(panel) {
    setObjectName("CommandMove");
    setFixedWidth(kSplitterWidthPixels);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setCursor(Qt::SizeHorCursor);
    setFocusPolicy(Qt::NoFocus);
}

void PanelSplitter::mousePressEvent(QMouseEvent* event) {
    dragging_ = true;
    event->accept();
}

void PanelSplitter::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    event->accept();
}

void PanelSplitter::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!dragging_) return;
    int x = static_cast<int>(event->position().x());
    // The position is relative to the button, so x is how far the pointer is from the button's
    // left edge. A 200-pixel panel with x = 12 becomes 212 pixels wide, and with x = -30 it
    // becomes 170.
    int newWidth = panel_.width() + x;
    int innerWidth = parentWidget() ? parentWidget()->width() : newWidth;
    // Out-of-range widths are skipped rather than clamped, so the panel keeps its last width until
    // the pointer comes back into range.
    if (newWidth < TwipsToPixelsX(panel_, kNarrowestPanelTwips) || newWidth > innerWidth) return;
    panel_.setFixedWidth(newWidth);
}

}  // namespace tvr7::gui
