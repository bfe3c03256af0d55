#pragma once

#include <string>
#include <string_view>

namespace tvr7::gui {

// The family's display name for its model codes; any other code shows as itself.
std::string ModelDisplayName(std::string_view modelCode);

// The document file name after its last path separator.
std::string ShortFileName(std::string_view path);

// TVR_7[<model>:<band>][<file-name caption>:<file name>]
std::string MainTitle(std::string_view modelCode, std::string_view bandLabel,
                      std::string_view fileNameCaption, std::string_view fileName);

// The status bar's model panel: <model>[<band>]
std::string ModelPanelText(std::string_view modelCode, std::string_view bandLabel);

}  // namespace tvr7::gui
