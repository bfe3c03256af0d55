#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/text/ChannelDetailCaptions.h"
#include "core/text/UiLanguage.h"

namespace tvr7::gui {

// The caption tables of the channel grid and the channel detail window.

inline constexpr int kGridColumnCount = 11;

namespace GridCaptions {
inline constexpr core::Caption kTitlePrefix{"Channel Information[Channel -", "信道信息[信道 -"};
inline constexpr core::Caption kGroupLabel{"Group", "组"};
inline constexpr core::Caption kChannelEditButton{"Channel Edit", "信道编辑"};
inline constexpr core::Caption kMoreCell{">>", ">>"};
extern const std::array<core::Caption, kGridColumnCount> kColumnHeaders;

// Item texts of the in-cell lists, in list order.
std::vector<std::string> PowerItems(core::UiLanguage language);      // Combo2(0)
std::vector<std::string> ScanItems(core::UiLanguage language);       // Combo4(0): Add, Del
std::vector<std::string> OptSignalItems(core::UiLanguage language);  // Combo5(0)
std::vector<std::string> PttOnOffItems(core::UiLanguage language);   // Combo4(1): Off, On
std::vector<std::string> SpacingItems(core::UiLanguage language);    // Combo3(0)
}  // namespace GridCaptions

namespace DetailCaptions = core::DetailCaptions;

// The common Close button caption.
inline constexpr core::Caption kCloseCaption{"&Close", "关闭(&C)"};

}  // namespace tvr7::gui
