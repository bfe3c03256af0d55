#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "gui/common/Captions.h"
#include "gui/link/RadioCommands.h"
#include "qt/QtRadioLink.h"
#include "qt/RadioReadBack.h"
#include "qt/SerialTrace.h"
#include "qt/WriteCheck.h"

namespace tvr7::gui {

// The radio link of the program: the radio commands of the main window, on the port configured
// when each starts, with the read-backs of Compare with Radio and Verify After Write and the
// serial trace of them all. It reacts to each operation's outcome; the prompts only show.
class ProgramRadioLink : public QObject, public RadioCommands {
    Q_OBJECT

public:
    ProgramRadioLink(const qt::RadioLinkParts& parts, const int& configuredPort,
                     const WindowCaptions& texts);
    ~ProgramRadioLink() override;
    ProgramRadioLink(const ProgramRadioLink&) = delete;
    ProgramRadioLink& operator=(const ProgramRadioLink&) = delete;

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

    // The link of the read, write and record read commands (tests and the bench wait on it).
    qt::QtRadioLink& link() { return link_; }
    // The check after a write, which ends with its own `checked`.
    qt::WriteCheck& writeCheck() { return writeCheck_; }

private:
    bool Busy() const;
    // Every command takes the trace as it is when the command starts.
    void PrepareCommand(core::LinkPolicy policy);
    void OnOutcome(const core::LinkOutcome& outcome);
    void ReportVerification(const qt::WriteCheckResult& result);
    std::string Text(const core::Caption& caption) const;

    qt::RadioLinkParts parts_;
    const int& configuredPort_;
    const WindowCaptions& texts_;  // the "RadioTools" block
    bool verifyAfterWrite_ = true;
    // A write that is to be checked once it has succeeded; until then no comparison starts.
    bool checkPending_ = false;
    qt::SerialTrace trace_;
    qt::QtRadioLink link_;
    qt::WriteCheck writeCheck_;
    // Kept until the next comparison: its outcome arrives from its own queued call.
    std::unique_ptr<qt::RadioReadBack> comparison_;
    bool comparing_ = false;
};

}  // namespace tvr7::gui
