#pragma once

#include <QObject>
#include <memory>

#include "core/link/RadioImage.h"
#include "core/link/WriteVerification.h"
#include "qt/QtRadioLink.h"
#include "qt/RadioReadBack.h"
#include "qt/SerialTrace.h"

namespace tvr7::qt {

// What reading the radio back after a write found.
struct WriteCheckResult {
    bool readBack = false;  // false: the radio could not be read back, nothing was compared
    core::WriteVerification verification;

    bool confirmed() const { return readBack && verification.confirmed(); }
};

// Verify After Write, for the program and tvr7-cli alike: once a write has succeeded, the radio
// is read back into a document of its own and what it holds is compared with what the write
// sent. The open document is only looked at. Each caller says the result in its own words.
class WriteCheck : public QObject {
    Q_OBJECT

public:
    // The read-back is built from `parts` (see RadioReadBack) and traced to `trace` when it is
    // on; both must outlive this object.
    WriteCheck(const RadioLinkParts& parts, SerialTrace& trace);

    // Takes what `write` sent in the write that has just succeeded and starts reading the radio
    // back on the port; `checked` follows from the event loop.
    void Start(const QtRadioLink& write, int portNumber);
    // The same, waiting for the result.
    WriteCheckResult Run(const QtRadioLink& write, int portNumber);
    bool busy() const { return busy_; }

signals:
    void checked(const tvr7::qt::WriteCheckResult& result);

private:
    void OnReadBack(const core::LinkOutcome& outcome);

    RadioLinkParts parts_;
    SerialTrace& trace_;
    core::RadioImage sent_{};
    int writeEnd_ = 0;
    // Kept until the next check: its outcome arrives from its own queued call.
    std::unique_ptr<RadioReadBack> readBack_;
    bool busy_ = false;
};

}  // namespace tvr7::qt
