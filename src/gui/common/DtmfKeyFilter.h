#pragma once

class QKeyEvent;
class QLineEdit;
class QObject;
class QValidator;

namespace tvr7::gui {

// The key filter of the DTMF code boxes, called from the window's event filter on a key press:
// cut, copy, paste and characters outside the DTMF digits are swallowed and a-d are typed as
// A-D. Shortcuts with Ctrl pass. True when the key was handled here.
bool FilterDtmfKey(QLineEdit& box, const QKeyEvent& key);

// Keeps a box to DTMF digits whatever reaches it past the key filter.
QValidator* NewDtmfValidator(QObject* parent);

}  // namespace tvr7::gui
