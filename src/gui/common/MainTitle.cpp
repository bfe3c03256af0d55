/*
 * Builds the main window caption and the status bar's model panel text. Both take a model code,
 * which is shown through the family's display name, and a band label. The caption also takes a
 * file name, which is cut to the part after its last separator.
 */
#include "gui/common/MainTitle.h"

#include "core/model/RadioFamily.h"

namespace tvr7::gui {

std::string ModelDisplayName(std::string_view modelCode) {
    return core::family::DisplayName(modelCode);
}

std::string ShortFileName(std::string_view path) {
    // Documents opened on this system use "/"; names written elsewhere may carry "\".
    auto cut = path.find_last_of("/\\");
    // With no separator the whole path is returned; otherwise the text after the last one is
    // returned. For example, "C:\\data\\radio.dat" gives "radio.dat", and a path that ends in a
    // separator gives an empty name.
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string MainTitle(std::string_view modelCode, std::string_view bandLabel,
                      std::string_view fileNameCaption, std::string_view fileName) {
    // Example: band "UHF", caption "File" and file "/a/b.dat" give "TVR_7[<display
    // name>:UHF][File:b.dat]".
    std::string title = "TVR_7[";
    title += ModelDisplayName(modelCode);
    title += ":";
    title += bandLabel;
    title += "][";
    title += fileNameCaption;
    title += ":";
    title += ShortFileName(fileName);
    title += "]";
    return title;
}

std::string ModelPanelText(std::string_view modelCode, std::string_view bandLabel) {
    std::string text = ModelDisplayName(modelCode) + "[";
    text += bandLabel;
    return text + "]";
}

}  // namespace tvr7::gui
