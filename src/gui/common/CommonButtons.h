#pragma once

#include "core/text/UiLanguage.h"
#include "gui/common/Captions.h"

class QWidget;

namespace tvr7::gui {

// Sets the captions of the window's buttons CommandClose and CommandHelp (where it has them).
void ApplyCloseHelpCaptions(QWidget& window, const CommonCaptions& common, core::UiLanguage lang);

// Sets the captions of the window's buttons CommandOK and CommandCancel.
void ApplyOkCancelCaptions(QWidget& window, const CommonCaptions& common, core::UiLanguage lang);

// The same for the windows whose OK and Cancel buttons are named Command1 and Command2.
void ApplyOkCancelCaptionsToCommand12(QWidget& window, const CommonCaptions& common,
                                      core::UiLanguage lang);

}  // namespace tvr7::gui
