#pragma once

class QKeyEvent;

namespace tvr7::gui {

// What no text box of the program takes from the keyboard: cut, copy and paste (as key
// sequences or as their control characters) and characters outside single-byte ASCII, which
// the radio cannot store.
bool IsRefusedTextKey(const QKeyEvent& event);

// Enter or the keypad's Enter.
bool IsEnterKey(const QKeyEvent& event);

// A printable character typed without Ctrl, Alt or Meta (a view would search with it).
bool IsTypedCharacter(const QKeyEvent& event);

}  // namespace tvr7::gui
