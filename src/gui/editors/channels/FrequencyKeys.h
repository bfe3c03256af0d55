#pragma once

class QKeyEvent;

namespace tvr7::gui {

// The keystroke rule of the frequency boxes: Ctrl+C, Ctrl+V, Ctrl+X, characters above 127 and
// printable characters other than digits and "." are discarded; other control keys pass.
bool IsDiscardedFrequencyKey(const QKeyEvent& event);

// Enter or the keypad's Enter.
bool IsEnterKey(const QKeyEvent& event);

// A printable character typed without Ctrl, Alt or Meta (a view would search with it).
bool IsTypedCharacter(const QKeyEvent& event);

}  // namespace tvr7::gui
