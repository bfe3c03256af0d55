#include "qt/RadioReadBack.h"

namespace tvr7::qt {

RadioReadBack::RadioReadBack(const RadioLinkParts& parts)
    : scratch_(parts.prompts, parts.language, parts.document.clock()),
      link_(RadioLinkParts{scratch_,
                           parts.prompts,
                           parts.site,
                           parts.language,
                           parts.launcher,
                           parts.ports,
                           scratchFlags_,
                           parts.password,
                           {}}) {
    scratch_.modelCode = parts.document.modelCode;
    scratch_.band = parts.document.band;
    scratch_.firmwareVersion = parts.document.firmwareVersion;
    // The user asked for what this read is part of; its caller says how it went.
    link_.setPolicy(core::LinkPolicy{false, false});
}

bool RadioReadBack::Run(int portNumber) {
    return WaitForOutcome(link_, [this, portNumber] { Start(portNumber); }).succeeded;
}

}  // namespace tvr7::qt
