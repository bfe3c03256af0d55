/*
 * Builds the document on the caller's prompts, language and clock, starting in the UHF band.
 */
#include "core/model/Document.h"

namespace tvr7::core {

Document::Document(Prompts& prompts, const LanguageState& language, const Clock& clock)
    : prompts_(prompts), language_(language), clock_(clock) {
    band.SetBand(kUhfBandLabel);
}

double Document::UpperLimit(FrequencyKind kind) const {
    if (!band.isUhf()) return band.upper;
    // In UHF, receive always reaches the extended limit; transmit does so only when the
    // band-extension flag is exactly 1.
    if (kind == FrequencyKind::Receive || workingFlags.bandExtension == 1) {
        return kUhfExtendedUpper;
    }
    return band.upper;
}

void Document::Warn(Msg message) const {
    if (suppressMessages) return;
    prompts_.tell(message, language(), Icon::Warning);
}

}  // namespace tvr7::core
