#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/CaptionTables.h"
#include "core/view/ShownList.h"

namespace tvr7::core {

class Document;

// What the Function Setup window shows, list by list and check box by check box, named by
// their fields; the print report's function setup page prints the same texts.

// The caption of a list's label or of a check box, in the window's caption table.
std::string FunctionSetupCaption(const WindowCaptions& texts, std::string_view name,
                                 UiLanguage language);
// The entries of the named list.
std::vector<std::string> FunctionSetupItems(const WindowCaptions& texts, std::string_view field,
                                            UiLanguage language);
// The entry the named list shows for the record's value; -1 for none.
int FunctionSetupEntry(const Document& document, std::string_view field,
                       const std::vector<std::string>& items);
ShownList FunctionSetupList(const Document& document, const WindowCaptions& texts,
                            std::string_view field, UiLanguage language);
// Whether the named check box shows checked.
bool FunctionSetupCheck(const Document& document, std::string_view name);

}  // namespace tvr7::core
