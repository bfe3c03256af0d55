#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace tvr7::gui {

// The splash picture: shown at start-up until 2000 ms have passed or the user clicks it.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    // A missing picture leaves the picture box empty.
    explicit frmSplash(const QString& picturePath, QWidget* parent = nullptr);

    // Shows the window and paints it at once; the timer starts.
    void ShowNow();

signals:
    // The splash has closed; the main window is shown now.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish();

    QLabel* picture1_;
    QTimer timer1_;
    bool finished_ = false;
};

}  // namespace tvr7::gui
