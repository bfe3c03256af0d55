#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "core/platform/PortSource.h"
#include "core/text/UiLanguage.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace tvr7::gui {

// "Set COM": the user picks the radio's serial port from the ports present now; the list follows
// ports plugged in or removed while the dialog is open. The configured port changes only on OK.
class FrmComSet : public QDialog {
    Q_OBJECT

public:
    static constexpr int kRefreshIntervalMs = 1000;

    FrmComSet(const core::PortSource& ports, int configuredPort,
              const core::LanguageState& language, bool fixedListPlatform,
              QWidget* parent = nullptr);

    // The configured port: as given, or as OK left it.
    int configuredPort() const { return configuredPort_; }
    // The number of the entry selected last, 0 when none.
    int PortID() const { return portId_; }

    // One tick of ReShowComPortTimer: the present ports again, keeping the selection on the same
    // port while it exists.
    void ReShowComPortTimer_Timer();

signals:
    // OK: the configured port now, 0 when none.
    void configuredPortChanged(int port);
    // OK with a port chosen: to be written to "comPort".
    void writeComPort(int port);
    // OK: the main window's status bar, panel 3 ("COM3" / "通信口3").
    void statusTextChanged(const QString& text);

protected:
    void done(int result) override;

private:
    void CreateControls();
    void Form_Load();
    void ChangShowByLanguage();
    void FillList();
    std::vector<std::string> ListEntries() const;
    std::vector<std::string> ShownEntries() const;
    void ShowEntries(const std::vector<std::string>& entries);
    void SelectPort(int port);
    void MarkPorts();
    void ShowPortDetail();
    void Combo1_Click(int index);
    void CommandOK_Click();

    const core::PortSource& ports_;
    const core::LanguageState& language_;
    const bool fixedListPlatform_;
    int configuredPort_;
    int portId_ = 0;

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    // The selected port's device, adapter and access, below the list.
    QLabel* PortDetail = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    QTimer* ReShowComPortTimer = nullptr;
};

}  // namespace tvr7::gui
