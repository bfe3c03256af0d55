#pragma once

#include "gui/common/TextKeys.h"

class QKeyEvent;

namespace tvr7::gui {

// The keystroke rule of the frequency boxes: what no text box takes, and printable characters
// other than digits and "."; other control keys pass.
bool IsDiscardedFrequencyKey(const QKeyEvent& event);

}  // namespace tvr7::gui
