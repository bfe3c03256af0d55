#pragma once

#include <QWidget>

class QLabel;

namespace tvr7::gui {

// Stands in for a child window that is not there yet in this build: it carries the window's
// object name and title and says that the window is not available.
class FrmPlaceholder : public QWidget {
    Q_OBJECT
public:
    FrmPlaceholder(const QString& windowName, const QString& title, const QString& text,
                   QWidget* parent = nullptr);

    void SetTexts(const QString& title, const QString& text);

private:
    QLabel* label_;
};

}  // namespace tvr7::gui
