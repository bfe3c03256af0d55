#pragma once

#include <string>

#include "core/text/UiLanguage.h"

namespace tvr7::core {

// The name of one undo step in both interface languages ("Delete Channel 12"), given by the
// command that made the change; the Edit menu reads "Undo " followed by it.
struct StepName {
    std::string english;
    std::string chinese;

    std::string in(UiLanguage language) const {
        return language == UiLanguage::Chinese ? chinese : english;
    }
    bool empty() const { return english.empty(); }
    bool operator==(const StepName&) const = default;
};

// The steps of the commands and windows that change the document.
namespace steps {

StepName EditChannel(int number);
StepName CutChannel(int number);
StepName PasteChannel(int number);
StepName DeleteChannel(int number);
// The channel positions a batch apply writes, as the apply takes them (clamped, in order).
StepName ApplyBatch(int first, int last);
StepName ImportChannels();
StepName EditFunctionSetup();
StepName EditKeySetting();
StepName EditScanInformation();
StepName EditDtmf();
StepName EditEmbeddedMessage();
StepName EditTestData();
// A change no command named.
StepName Edit();

}  // namespace steps

}  // namespace tvr7::core
