/*
 * Shared helpers for the view builders. ShownList holds entries, a selection and the shown text.
 * SelectEntry accepts an index only when it is in range, and SelectEntryOrFirst falls back to the
 * first entry. EntryOfText finds an entry by exact text, and NumberItems generates decimal texts
 * for numeric lists.
 */
#include "core/view/ShownList.h"

#include <algorithm>

namespace tvr7::core {

std::string ShownList::current() const {
    // Relies on a nonnegative selected being within items; SelectEntry only sets it so.
    return selected >= 0 ? items[static_cast<std::size_t>(selected)] : std::string();
}

ShownList SelectEntry(std::vector<std::string> items, int entry, std::string otherwise) {
    // The list starts unselected, showing `otherwise`. Only an in-range entry replaces both.
    ShownList list{std::move(items), -1, std::move(otherwise)};
    if (entry >= 0 && entry < static_cast<int>(list.items.size())) {
        list.selected = entry;
        list.text = list.items[static_cast<std::size_t>(entry)];
    }
    return list;
}

ShownList SelectEntryOrFirst(std::vector<std::string> items, int entry) {
    bool inList = entry >= 0 && entry < static_cast<int>(items.size());
    return SelectEntry(std::move(items), inList ? entry : 0);
}

int EntryOfText(const std::vector<std::string>& items, std::string_view text) {
    auto found = std::find(items.begin(), items.end(), text);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

std::vector<std::string> NumberItems(int first, int last, int step) {
    std::vector<std::string> items;
    // last is inclusive. (15, 600, 15) gives 40 items, and first > last gives none. step must be
    // positive for the loop to end.
    for (int value = first; value <= last; value += step) items.push_back(std::to_string(value));
    return items;
}

}  // namespace tvr7::core
