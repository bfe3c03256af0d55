#include "gui/editors/channels/FrequencyKeys.h"

#include <QKeyEvent>

namespace tvr7::gui {

namespace {

constexpr char16_t kCtrlC = 3;
constexpr char16_t kCtrlV = 22;
constexpr char16_t kCtrlX = 24;

}  // namespace

bool IsDiscardedFrequencyKey(const QKeyEvent& event) {
    // Paste and cut arrive as key sequences whether or not they carry a control character.
    if (event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut) ||
        event.matches(QKeySequence::Copy)) {
        return true;
    }
    const QString text = event.text();
    if (text.isEmpty()) return false;
    for (QChar c : text) {
        char16_t code = c.unicode();
        if (code == kCtrlC || code == kCtrlV || code == kCtrlX || code > 127) return true;
        bool printable = code >= 32 && code <= 126;
        if (printable && !(c.isDigit() || c == u'.')) return true;
    }
    return false;
}

bool IsEnterKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool IsTypedCharacter(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace tvr7::gui
