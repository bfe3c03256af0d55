#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/text/CaptionTables.h"

namespace tvr7::core {

class Document;

// What the Embedded Message and Local Message windows show; the print report's message pages
// print the same texts.

// The two embedded message lines as their boxes show them: up to the first NUL, blanks kept.
std::array<std::string, 2> EmbeddedMessageLines(const Document& document, UiLanguage language);

// A row of the local message window: its label and the text its box or list shows.
struct LocalMessageRow {
    const char* caption;  // the English caption, which keys the caption table
    std::string label;
    std::string text;
    bool visible;  // whether the window shows the row
};

// Every row from top to bottom, the dealer frame's four rows last, hidden ones included.
std::vector<LocalMessageRow> LocalMessageRows(const Document& document, const WindowCaptions& texts,
                                              UiLanguage language);

}  // namespace tvr7::core
