#pragma once

#include <QObject>

class QMdiArea;
class QMdiSubWindow;

namespace tvr7::gui {

// Cuts child windows larger than the area down to it as far as their layouts allow, and moves
// those still too large back into it.
void FitChildWindowsIntoArea(QMdiArea& area);

// Moves a newly opened child window beside `neighbour`, or below it (shortening the neighbour
// where its layout allows), when the area has room for both; otherwise it stays where it is.
void PlaceBeside(QMdiArea& area, QMdiSubWindow& frame, QMdiSubWindow& neighbour);

// Keeps the child windows within the area whenever the area shows or changes size.
class ChildAreaFitter : public QObject {
    Q_OBJECT
public:
    explicit ChildAreaFitter(QMdiArea& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiArea& area_;
    QObject* viewport_;
};

}  // namespace tvr7::gui
