#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tvr7::core {

// A value list as an editor window shows it, and as the print report prints it: the entries,
// the selected one and the text the list shows.
struct ShownList {
    std::vector<std::string> items;
    int selected = -1;  // no entry selected
    // The selected entry; with none, the grey text of a value the list cannot offer, or what
    // an editable list holds.
    std::string text;

    // The selected entry's text, "" with none: what the list itself reports as current.
    std::string current() const;
};

// The list with the entry selected when the list has it; otherwise none is, and the list
// shows `otherwise`.
ShownList SelectEntry(std::vector<std::string> items, int entry, std::string otherwise = {});
// The list with the entry selected, or its first entry when it has no such entry.
ShownList SelectEntryOrFirst(std::vector<std::string> items, int entry);

// The first entry with that text; -1 when none has it.
int EntryOfText(const std::vector<std::string>& items, std::string_view text);

// "first", "first + step", ... up to "last".
std::vector<std::string> NumberItems(int first, int last, int step = 1);

}  // namespace tvr7::core
