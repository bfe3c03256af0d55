/*
 * Frequency boxes drop the keys every text box refuses, plus any printable ASCII character that is
 * not a digit or ".". For example, "a" and "-" are dropped, while "7", "." and Backspace (code 8)
 * pass.
 */
#include "gui/editors/channels/FrequencyKeys.h"

#include <QKeyEvent>

namespace tvr7::gui {

bool IsDiscardedFrequencyKey(const QKeyEvent& event) {
    if (IsRefusedTextKey(event)) return true;
    for (QChar c : event.text()) {
        const char16_t code = c.unicode();
        const bool printable = code >= 32 && code <= 126;
        if (printable && !(c.isDigit() || c == u'.')) return true;
    }
    return false;
}

}  // namespace tvr7::gui
