#include "gui/app/ChildWindowPlacement.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace tvr7::gui {

void FitChildWindowsIntoArea(QMdiArea& area) {
    const QSize room = area.viewport()->size();
    for (QMdiSubWindow* frame : area.subWindowList()) {
        if (frame->isMaximized() || frame->isMinimized()) continue;
        const QSize left(room.width() - frame->x(), room.height() - frame->y());
        const QSize fitted = frame->size().boundedTo(left).expandedTo(frame->minimumSizeHint());
        if (fitted != frame->size()) frame->resize(fitted);
        // One that cannot shrink enough moves back towards the area's corner instead.
        const QPoint inside(std::max(0, std::min(frame->x(), room.width() - fitted.width())),
                            std::max(0, std::min(frame->y(), room.height() - fitted.height())));
        if (inside != frame->pos()) frame->move(inside);
    }
}

void PlaceBeside(QMdiArea& area, QMdiSubWindow& frame, QMdiSubWindow& neighbour) {
    if (neighbour.isMaximized() || neighbour.isMinimized()) return;
    const QSize room = area.viewport()->size();
    QRect next = neighbour.geometry();
    if (next.width() + frame.width() <= room.width()) {
        // To its right; the neighbour moves left only as far as the new one needs.
        const int overflow = next.right() + 1 + frame.width() - room.width();
        if (overflow > 0) {
            next.moveLeft(next.left() - overflow);
            neighbour.move(next.topLeft());
        }
        frame.move(next.right() + 1, next.top());
    } else if (neighbour.minimumSizeHint().height() + frame.height() <= room.height() &&
               frame.width() <= room.width()) {
        // Below it; the neighbour moves up, and gets shorter where its layout allows.
        const int overflow = next.bottom() + 1 + frame.height() - room.height();
        if (overflow > 0) {
            next.moveTop(std::max(0, next.top() - overflow));
            next.setBottom(std::min(next.bottom(), room.height() - frame.height() - 1));
            neighbour.setGeometry(next);
        }
        frame.move(std::min(next.left(), room.width() - frame.width()), next.bottom() + 1);
    }
}

ChildAreaFitter::ChildAreaFitter(QMdiArea& area)
    : QObject(&area), area_(area), viewport_(area.viewport()) {
    viewport_->installEventFilter(this);
}

bool ChildAreaFitter::eventFilter(QObject* watched, QEvent* event) {
    // The viewport also reports while the area is being torn down, when the area must not be
    // touched: only its showing and resizing count. Before the window shows, the area has no
    // size of its own to fit to.
    const bool fits = event->type() == QEvent::Resize || event->type() == QEvent::Show;
    if (fits && watched == viewport_ && area_.isVisible()) FitChildWindowsIntoArea(area_);
    return QObject::eventFilter(watched, event);
}

}  // namespace tvr7::gui
