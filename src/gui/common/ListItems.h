#pragma once

#include <QComboBox>
#include <QString>
#include <string>
#include <vector>

#include "core/text/CaptionTables.h"

namespace tvr7::gui {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

// Gives a list the items, rewriting them in place when the count is unchanged so that the
// selection survives a language change.
inline void SetItemsInPlace(QComboBox& list, const std::vector<std::string>& items) {
    if (list.count() != static_cast<int>(items.size())) {
        list.clear();
        for (const std::string& item : items) list.addItem(Q(item));
        return;
    }
    for (int i = 0; i < list.count(); ++i) list.setItemText(i, Q(items[static_cast<size_t>(i)]));
}

// Gives a list control the entries of a caption list in the language, in place as above; with
// codes, only the entries at those codes, in that order.
inline void FillList(QComboBox& list, const std::vector<core::Caption>& entries,
                     core::UiLanguage language) {
    SetItemsInPlace(list, core::CaptionTexts(entries, language));
}
inline void FillList(QComboBox& list, const std::vector<core::Caption>& entries,
                     core::UiLanguage language, const std::vector<int>& codes) {
    SetItemsInPlace(list, core::CaptionTexts(entries, language, codes));
}

}  // namespace tvr7::gui
