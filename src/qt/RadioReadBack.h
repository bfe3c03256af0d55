#pragma once

#include <QObject>
#include <functional>
#include <iosfwd>

#include "core/link/RadioImage.h"
#include "core/model/Document.h"
#include "core/model/InfoFlags.h"
#include "qt/FilteredPrompts.h"
#include "qt/QtRadioLink.h"

namespace tvr7::qt {

// A read of the radio into a document of its own, for comparing a radio with the open document
// and for checking a write: the open document, the windows, the edit history and Setting.ini's
// flags never hear of it. It asks no read question and announces no completed read; port
// errors, retries, the password and the progress window go to the prompts as in a read.
class RadioReadBack {
public:
    // `parts.document` is only looked at: the scratch document takes its model, band and
    // versions, so the radio is checked as a read into it would check it. `parts.infoFlags` and
    // `parts.events` are not used.
    explicit RadioReadBack(const RadioLinkParts& parts);
    RadioReadBack(const RadioReadBack&) = delete;
    RadioReadBack& operator=(const RadioReadBack&) = delete;

    // Starts reading the radio on the port; `done` runs from the event loop once the read has
    // ended, true when the whole radio was read. A read that cannot start ends there too.
    void Start(int portNumber, std::function<void(bool)> done);
    // The whole read on the event loop; true when it succeeded.
    bool Run(int portNumber);
    bool busy() const { return static_cast<bool>(done_); }

    void TraceTo(std::ostream* out) { link_.TraceTo(out); }

    // What the radio holds, once a read has succeeded.
    const core::Document& document() const { return scratch_; }
    const core::RadioImage& image() const { return link_.image(); }

private:
    std::optional<core::Answer> AnswerItself(const core::Message& message) const;
    void EndLater();
    void End();

    FilteredPrompts prompts_;
    core::Document scratch_;
    core::InfoFlags scratchFlags_;
    QtRadioLink link_;
    // The completion runs after the link has finished its own last step; queued calls end with
    // this object.
    QObject context_;
    std::function<void(bool)> done_;
    bool started_ = false;
};

}  // namespace tvr7::qt
