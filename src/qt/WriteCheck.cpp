/*
 * Checks a finished write by reading the radio back through a new RadioReadBack, attached to the
 * trace. Its finished signal leads to OnReadBack, which compares the image the write sent with the
 * image read, up to the write's end address, and emits checked. Run wraps Start in a local event
 * loop until checked arrives.
 */
#include "qt/WriteCheck.h"

#include <QEventLoop>

namespace tvr7::qt {

WriteCheck::WriteCheck(const RadioLinkParts& parts, SerialTrace& trace)
    : parts_(parts), trace_(trace) {}

void WriteCheck::Start(const QtRadioLink& write, int portNumber) {
    sent_ = write.image();
    writeEnd_ = write.engine().session().endAddress;
    // A fresh scratch document each time: the radio is checked against the document as it is now.
    readBack_ = std::make_unique<RadioReadBack>(parts_);
    trace_.Attach(readBack_->link());
    connect(&readBack_->link(), &QtRadioLink::finished, this,
            [this](const core::LinkOutcome& outcome) { OnReadBack(outcome); });
    busy_ = true;
    readBack_->Start(portNumber);
}

void WriteCheck::OnReadBack(const core::LinkOutcome& outcome) {
    busy_ = false;
    WriteCheckResult result;
    // A failed read-back leaves verification at its default and compares nothing.
    result.readBack = outcome.succeeded;
    if (result.readBack) {
        result.verification =
            core::VerifyWrittenImage(sent_, readBack_->image(), writeEnd_, parts_.document);
    }
    emit checked(result);
}

WriteCheckResult WriteCheck::Run(const QtRadioLink& write, int portNumber) {
    QEventLoop loop;
    WriteCheckResult result;
    connect(this, &WriteCheck::checked, &loop, [&loop, &result](const WriteCheckResult& checked) {
        result = checked;
        loop.quit();
    });
    Start(write, portNumber);
    loop.exec();
    return result;
}

}  // namespace tvr7::qt
