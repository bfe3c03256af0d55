#pragma once

// The caption tables under the names the windows use for them: the one include of the windows
// for their captions. The tables themselves live in core/text.

#include "core/text/CaptionTables.h"

namespace tvr7::gui {

using core::Caption;
using core::CaptionTables;
using core::CaptionTexts;
using core::CommonCaptions;
using core::EditorWindowCaptions;
using core::FillCaptionTables;
using core::NamedCaption;
using core::NamedList;
using core::ProgramCaptions;
using core::ToolTipText;
using core::WindowCaptions;
using core::WithoutAmpersands;

}  // namespace tvr7::gui
