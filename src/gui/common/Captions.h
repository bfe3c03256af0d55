#pragma once

// The caption tables under the names the windows use for them.

#include "core/text/CaptionTables.h"

namespace tvr7::gui {

using core::AboutCaptions;
using core::Caption;
using core::CaptionTables;
using core::CommonCaptions;
using core::EditorWindowCaptions;
using core::FillCaptionTables;
using core::LanguageWindowCaptions;
using core::MainWindowCaptions;
using core::NamedCaption;
using core::NamedList;
using core::PlaceholderCaptions;
using core::RadioToolCaptions;
using core::ToolTipText;
using core::WindowCaptions;
using core::WithoutAmpersands;

}  // namespace tvr7::gui
