/*
 * Holds three keystroke tests shared by the program's text boxes and views. One refuses clipboard
 * shortcuts and non-ASCII text, one recognises either Enter key, and one recognises a plain
 * printable character.
 */
#include "gui/common/TextKeys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace tvr7::gui {

namespace {

// These are the control characters produced as key text by Ctrl+C, Ctrl+V and Ctrl+X.
constexpr char16_t kCtrlC = 3;
constexpr char16_t kCtrlV = 22;
constexpr char16_t kCtrlX = 24;
// Any UTF-16 unit above 127 is refused; for example, "é" (233) is refused.
constexpr char16_t kLastAscii = 127;

}  // namespace

bool IsRefusedTextKey(const QKeyEvent& event) {
    // Paste and cut arrive as key sequences whether or not they carry a control character.
    if (event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut) ||
        event.matches(QKeySequence::Copy)) {
        return true;
    }
    for (QChar c : event.text()) {
        const char16_t code = c.unicode();
        if (code == kCtrlC || code == kCtrlV || code == kCtrlX || code > kLastAscii) return true;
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
    // Only the first character is tested. Empty text, as from Shift or an arrow key, is not a
    // typed character.
    return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace tvr7::gui
