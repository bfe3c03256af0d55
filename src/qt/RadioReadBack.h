#pragma once

#include "core/link/RadioImage.h"
#include "core/model/Document.h"
#include "core/model/InfoFlags.h"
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

    // Starts reading the radio on the port; the link's `finished` says how it ended.
    void Start(int portNumber) { link_.StartRead(portNumber); }
    // The whole read, waiting on its outcome; true when it succeeded.
    bool Run(int portNumber);

    QtRadioLink& link() { return link_; }

    // What the radio holds, once a read has succeeded.
    const core::Document& document() const { return scratch_; }
    const core::RadioImage& image() const { return link_.image(); }

private:
    core::Document scratch_;
    core::InfoFlags scratchFlags_;
    QtRadioLink link_;
};

}  // namespace tvr7::qt
