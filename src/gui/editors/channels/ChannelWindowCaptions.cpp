/*
 * Defines the channel grid's column headers and the item lists of its in-cell combo boxes, each in
 * the chosen interface language. Most lists come straight from the core's caption functions; one
 * is reordered and one is local.
 */
#include "gui/editors/channels/ChannelWindowCaptions.h"

#include <algorithm>
#include <initializer_list>

#include "core/text/ChannelCaptions.h"

namespace tvr7::gui {

namespace {

// Returns each caption's text in the given language, in input order.
std::vector<std::string> Pick(std::initializer_list<core::Caption> captions,
                              core::UiLanguage language) {
    std::vector<std::string> texts;
    for (const core::Caption& c : captions) texts.push_back(c.in(language));
    return texts;
}

}  // namespace

namespace GridCaptions {

// One header per grid column, in column order. A list longer than kGridColumnCount does not
// compile, so adding a column means changing both.
const std::array<core::Caption, kGridColumnCount> kColumnHeaders{{
    {"CH", "信道"},
    {"RX Frequency", "接收频率"},
    {"TX FreQuency", "发射频率"},
    {"CTCSS/DCS Decode", "解码"},
    {"CTCSS/DCS Encode", "编码"},
    {"TX Power", "发射功率"},
    {"Scan Add", "扫描添加"},
    {"Opt Signal", "可选信令"},
    {"PTT ID", "PTT ID"},
    {"Channel Spacing", "宽/窄带"},
    {"More", "更多"},
}};

std::vector<std::string> PowerItems(core::UiLanguage language) {
    return core::TxPowerCaptions(language);
}

std::vector<std::string> ScanItems(core::UiLanguage language) {
    std::vector<std::string> items = core::ScanAddCaptions(language);
    // The grid shows the core's scan captions in reverse, so an index in this list is not the
    // core's index. With two items, grid index 0 is core item 1.
    std::reverse(items.begin(), items.end());
    return items;
}

std::vector<std::string> OptSignalItems(core::UiLanguage language) {
    return core::OptSignalCaptions(language);
}

std::vector<std::string> PttOnOffItems(core::UiLanguage language) {
    // Item 0 is Off and item 1 is On, matching the list index stored for PTT.
    return Pick({{"Off", "关"}, {"On", "开"}}, language);
}

std::vector<std::string> SpacingItems(core::UiLanguage language) {
    return core::ChannelSpacingCaptions(language);
}

}  // namespace GridCaptions

}  // namespace tvr7::gui
