/*
 * While alertEnabled is zero, any of the four programmable key codes that holds the alert function
 * is reset to none; otherwise nothing changes.
 */
#include "core/model/AlertKeys.h"

namespace tvr7::core {

void ClearAlertKeys(Document& document) {
    if (document.workingFlags.alertEnabled != 0) return;
    KeySettings& keys = document.WorkingRecord.keys;
    for (std::int16_t* code : {&keys.pf1, &keys.pf2, &keys.pf1Long, &keys.pf2Long}) {
        if (*code == kKeyFunctionAlert) *code = kKeyFunctionNone;
    }
}

void ApplyAlertKeyRule(Document& document) {
    ClearAlertKeys(document);
    if (document.views.keys) document.views.keys->Redisplay();
}

}  // namespace tvr7::core
