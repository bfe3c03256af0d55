#pragma once

#include <QObject>
#include <fstream>
#include <memory>
#include <optional>

#include "core/link/RadioImage.h"
#include "gui/common/Captions.h"
#include "gui/link/RadioCommands.h"
#include "qt/FilteredPrompts.h"
#include "qt/QtRadioLink.h"
#include "qt/RadioReadBack.h"

namespace tvr7::gui {

// The radio link of the program: the radio commands of the main window, on the port configured
// when each starts, with the read-backs of Compare with Radio and Verify After Write and the
// serial trace of them all.
class RadioLink : public RadioCommands {
public:
    RadioLink(const qt::RadioLinkParts& parts, const int& configuredPort,
              const RadioToolCaptions& texts);
    ~RadioLink() override;
    RadioLink(const RadioLink&) = delete;
    RadioLink& operator=(const RadioLink&) = delete;

    void ReadFromRadio() override;
    void WriteToRadio() override;
    void ReadRadioRecord() override;
    void SetIdle() override;
    void CompareWithRadio(ComparisonHandler show) override;
    void SetVerifyAfterWrite(bool on) override { verifyAfterWrite_ = on; }
    bool StartTrace(const std::string& path) override;
    void EndTrace() override;
    bool Tracing() override;
    void ClosePort();

private:
    bool Busy() const;
    std::optional<core::Answer> HoldWriteDone(const core::Message& message);
    void VerifyWrite();
    void ReportVerification(bool readBack);
    void StartReadBack(std::function<void(bool)> done);
    std::string Text(const core::Caption& caption) const;

    qt::RadioLinkParts parts_;
    const int& configuredPort_;
    const RadioToolCaptions& texts_;
    bool verifyAfterWrite_ = true;
    // The write's completion waits here while the radio is read back.
    std::optional<core::Message> heldWriteDone_;
    core::RadioImage sent_{};
    int writeEnd_ = 0;
    std::ofstream trace_;
    std::string tracePath_;
    qt::FilteredPrompts writePrompts_;
    qt::QtRadioLink link_;
    // Kept until the next read-back: its completion runs from its own queued call.
    std::unique_ptr<qt::RadioReadBack> readBack_;
    QObject context_;
};

}  // namespace tvr7::gui
