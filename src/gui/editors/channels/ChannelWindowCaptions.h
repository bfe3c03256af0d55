#pragma once

#include <array>
#include <string>
#include <vector>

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

namespace DetailCaptions {
inline constexpr core::Caption kTitle{"Channel Edit", "信道编辑"};
inline constexpr core::Caption kChannel{"Channel", "信道"};
inline constexpr core::Caption kRxFrequency{"RX Frequency", "接收频率"};
inline constexpr core::Caption kTxFrequency{"TX Frequency", "发射频率"};
inline constexpr core::Caption kDecode{"CTCSS/DCS Decode", "CTCSS/DCS 解码"};
inline constexpr core::Caption kEncode{"CTCSS/DCS Encode", "CTCSS/DCS 编码"};
inline constexpr core::Caption kOptSignal{"Option Signaling", "可选信令"};
inline constexpr core::Caption kTxPower{"TX Power", "发射功率"};
inline constexpr core::Caption kSpacing{"Channel Spacing", "宽/窄带"};
inline constexpr core::Caption kBusyLockout{"Busy Channel Lock-out", "遇忙锁定"};
inline constexpr core::Caption kPttId{"PTT ID", "PTT ID"};
inline constexpr core::Caption kSignalRelation{"Signal Relation", "信令关系"};
inline constexpr core::Caption kCall1{"Call 1", "呼叫1"};
inline constexpr core::Caption kCall2{"Call 2", "呼叫2"};
inline constexpr core::Caption kScanAdd{"Scan Add", "扫描添加"};
inline constexpr core::Caption kReverse{"Reverse", "倒频"};
inline constexpr core::Caption kTalkAround{"Talk Around", "脱网"};

std::vector<std::string> OptSignalItems(core::UiLanguage language);  // None, DTMF
// Off, Carrier, and Repeater only while the channel has a decode tone.
std::vector<std::string> BusyLockoutItems(core::UiLanguage language, bool decodeToneSet);
std::vector<std::string> SignalRelationItems(core::UiLanguage language);  // And, Or
std::vector<std::string> CallItems(core::UiLanguage language);            // Off, then 1 .. 16
}  // namespace DetailCaptions

// The common Close button caption.
inline constexpr core::Caption kCloseCaption{"&Close", "关闭(&C)"};

}  // namespace tvr7::gui
