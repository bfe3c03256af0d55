#pragma once

#include <string>
#include <vector>

#include "core/text/UiLanguage.h"

// The captions of the channel detail window, which the print report's channel pages share.
namespace tvr7::core::DetailCaptions {

inline constexpr Caption kTitle{"Channel Edit", "信道编辑"};
inline constexpr Caption kChannel{"Channel", "信道"};
inline constexpr Caption kRxFrequency{"RX Frequency", "接收频率"};
inline constexpr Caption kTxFrequency{"TX Frequency", "发射频率"};
inline constexpr Caption kDecode{"CTCSS/DCS Decode", "CTCSS/DCS 解码"};
inline constexpr Caption kEncode{"CTCSS/DCS Encode", "CTCSS/DCS 编码"};
inline constexpr Caption kOptSignal{"Option Signaling", "可选信令"};
inline constexpr Caption kTxPower{"TX Power", "发射功率"};
inline constexpr Caption kSpacing{"Channel Spacing", "宽/窄带"};
inline constexpr Caption kBusyLockout{"Busy Channel Lock-out", "遇忙锁定"};
inline constexpr Caption kPttId{"PTT ID", "PTT ID"};
inline constexpr Caption kSignalRelation{"Signal Relation", "信令关系"};
inline constexpr Caption kCall1{"Call 1", "呼叫1"};
inline constexpr Caption kCall2{"Call 2", "呼叫2"};
inline constexpr Caption kScanAdd{"Scan Add", "扫描添加"};
inline constexpr Caption kReverse{"Reverse", "倒频"};
inline constexpr Caption kTalkAround{"Talk Around", "脱网"};

std::vector<std::string> OptSignalItems(UiLanguage language);  // None, DTMF
// Off, Carrier, and Repeater only while the channel has a decode tone.
std::vector<std::string> BusyLockoutItems(UiLanguage language, bool decodeToneSet);
std::vector<std::string> SignalRelationItems(UiLanguage language);  // And, Or
std::vector<std::string> CallItems(UiLanguage language);            // Off, then 1 .. 16

}  // namespace tvr7::core::DetailCaptions
