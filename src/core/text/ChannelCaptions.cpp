// Captions of the channel windows and the channel fields' value lists. The field rules of
// SetChannelField match typed or chosen texts against the same lists the windows show.
#include "core/text/ChannelCaptions.h"

#include "core/text/CaptionTables.h"

namespace tvr7::core {

namespace {

// The block that holds the channel fields' value lists; FieldList, ChannelFields and NoneCaption
// all look it up by this name.
constexpr const char* kFields = "ChannelFields";
constexpr const char* kDetail = "FrmCHInfoEdit";
// The number of call codes CallItems offers after "Off".
constexpr int kCallCodeCount = 16;

// Lists indexed by the stored value.
WindowCaptions ChannelFieldCaptions() {
    // The block is no window: its title is an empty pair, so window() checks no title, and its one
    // control, "None", is what NoneCaption returns.
    return {kFields,
            {"", ""},
            {{"None", {"None", "无"}}},
            {
                {"txPower", {{"Low", "低"}, {"High", "高"}}},
                {"scanAdd", {{"Del", "删除"}, {"Add", "添加"}}},
                {"optSignal", {{"None", "无"}, {"DTMF", "DTMF"}, {"FleetSync", "FleetSync"}}},
                {"pttId", {{"Off", "关"}, {"BOT", "BOT"}, {"EOT", "EOT"}, {"Both", "两个"}}},
                {"channelSpacing", {{"12.5K(Narrow)", "12.5K(窄带)"}, {"25K(Wide)", "25K(宽带)"}}},
                {"busyLockout",
                 {{"Off", "关"},
                  {"Carrier", "载波"},
                  {"Repeater", "Repeater"},
                  {"Option Signalling", "可选信令"}}},
                // The speaker unmute list while the channel has a decode tone, and without.
                {"unmuteTone",
                 {{"QT/DQT", "亚音"},
                  {"QT/DQT And Opt Sig", "亚音与可选信令"},
                  {"QT/DQT Or Opt Sig", "亚音或可选信令"}}},
                {"unmuteCarrier",
                 {{"Carrier", "载波"},
                  {"Carrier And Opt Sig", "载波与可选信令"},
                  {"Carrier Or Opt Sig", "载波或可选信令"}}},
            }};
}

// The grid's columnHeaders list holds eleven headers, in the order given.
WindowCaptions ChannelGridCaptions() {
    return {"frmCommChInfo",
            {"Channel Information[Channel -", "信道信息[信道 -"},
            {
                {"Label1", {"Group", "组"}},
                {"CommandCHInfoEdit", {"Channel Edit", "信道编辑"}},
                {"More", {">>", ">>"}},
            },
            {
                {"columnHeaders",
                 {{"CH", "信道"},
                  {"RX Frequency", "接收频率"},
                  {"TX FreQuency", "发射频率"},
                  {"CTCSS/DCS Decode", "解码"},
                  {"CTCSS/DCS Encode", "编码"},
                  {"TX Power", "发射功率"},
                  {"Scan Add", "扫描添加"},
                  {"Opt Signal", "可选信令"},
                  {"PTT ID", "PTT ID"},
                  {"Channel Spacing", "宽/窄带"},
                  {"More", "更多"}}},
                {"pttOnOff", {{"Off", "关"}, {"On", "开"}}},
            }};
}

// This window names no controls, so its captions are keyed by their English text; its "Off" entry
// opens CallItems' list.
WindowCaptions ChannelDetailCaptions() {
    return {"FrmCHInfoEdit",
            {"Channel Edit", "信道编辑"},
            {
                {"Channel", {"Channel", "信道"}},
                {"RX Frequency", {"RX Frequency", "接收频率"}},
                {"TX Frequency", {"TX Frequency", "发射频率"}},
                {"CTCSS/DCS Decode", {"CTCSS/DCS Decode", "CTCSS/DCS 解码"}},
                {"CTCSS/DCS Encode", {"CTCSS/DCS Encode", "CTCSS/DCS 编码"}},
                {"Option Signaling", {"Option Signaling", "可选信令"}},
                {"TX Power", {"TX Power", "发射功率"}},
                {"Channel Spacing", {"Channel Spacing", "宽/窄带"}},
                {"Busy Channel Lock-out", {"Busy Channel Lock-out", "遇忙锁定"}},
                {"PTT ID", {"PTT ID", "PTT ID"}},
                {"Signal Relation", {"Signal Relation", "信令关系"}},
                {"Call 1", {"Call 1", "呼叫1"}},
                {"Call 2", {"Call 2", "呼叫2"}},
                {"Scan Add", {"Scan Add", "扫描添加"}},
                {"Reverse", {"Reverse", "倒频"}},
                {"Talk Around", {"Talk Around", "脱网"}},
                {"Off", {"Off", "关"}},
            },
            {
                {"signalRelation", {{"And", "与"}, {"Or", "或"}}},
            }};
}

// Each call goes through ProgramCaptions and builds a new vector; a misspelled list name gives an
// empty vector and a "ChannelFields: name (missing list)" record.
std::vector<std::string> FieldList(const char* name, UiLanguage language) {
    return CaptionTexts(ProgramCaptions().window(kFields).list(name), language);
}

}  // namespace

std::vector<WindowCaptions> ChannelWindowCaptions() {
    // FillCaptionTables appends these three blocks, in this order, after its own blocks.
    return {ChannelFieldCaptions(), ChannelGridCaptions(), ChannelDetailCaptions()};
}

// The reference points into the tables ProgramCaptions keeps for the whole run.
const WindowCaptions& ChannelFields() { return ProgramCaptions().window(kFields); }

std::vector<std::string> TxPowerCaptions(UiLanguage language) {
    return FieldList("txPower", language);
}

std::vector<std::string> ScanAddCaptions(UiLanguage language) {
    return FieldList("scanAdd", language);
}

std::vector<std::string> OptSignalCaptions(UiLanguage language) {
    return FieldList("optSignal", language);
}

std::vector<std::string> PttIdCaptions(UiLanguage language) { return FieldList("pttId", language); }

std::vector<std::string> ChannelSpacingCaptions(UiLanguage language) {
    return FieldList("channelSpacing", language);
}

std::vector<std::string> BusyLockoutCaptions(UiLanguage language) {
    return FieldList("busyLockout", language);
}

// Both unmute lists have three entries, so a stored value indexes whichever one decodeToneSet
// picks.
std::vector<std::string> UnmuteCaptions(UiLanguage language, bool decodeToneSet) {
    return FieldList(decodeToneSet ? "unmuteTone" : "unmuteCarrier", language);
}

// None and DTMF: FleetSync cannot be chosen in the detail window.
std::vector<std::string> DetailOptSignalItems(UiLanguage language) {
    // Codes 0 and 1 pick None and DTMF; FleetSync, at 2, is left out.
    return CaptionTexts(ChannelFields().list("optSignal"), language, {0, 1});
}

std::vector<std::string> DetailBusyLockoutItems(UiLanguage language, bool decodeToneSet) {
    // With a decode tone the codes are {0, 1, 2}: Off, Carrier, Repeater; without one, Off and
    // Carrier. Option Signalling, at 3, is never offered here.
    std::vector<int> offered{0, 1};
    if (decodeToneSet) offered.push_back(2);
    return CaptionTexts(ChannelFields().list("busyLockout"), language, offered);
}

std::vector<std::string> SignalRelationItems(UiLanguage language) {
    return CaptionTexts(ProgramCaptions().window(kDetail).list("signalRelation"), language);
}

std::vector<std::string> CallItems(UiLanguage language) {
    // Seventeen items: "Off" at index 0, then the digits "1" to "16", the same in both languages,
    // so index n is call code n.
    std::vector<std::string> items{ProgramCaptions().window(kDetail).control("Off").in(language)};
    for (int code = 1; code <= kCallCodeCount; ++code) items.push_back(std::to_string(code));
    return items;
}

std::string NoneCaption(UiLanguage language) {
    return ProgramCaptions().window(kFields).control("None").in(language);
}

std::string CaptionAt(const std::vector<std::string>& captions, int value) {
    // For a four-entry list, both -1 and 4 give "".
    if (value < 0 || value >= static_cast<int>(captions.size())) return {};
    return captions[static_cast<size_t>(value)];
}

// Comparison is exact and the first match wins, so an English text looked up in a Chinese list
// gives -1.
int IndexOfCaption(const std::vector<std::string>& captions, const std::string& text) {
    for (size_t i = 0; i < captions.size(); ++i) {
        if (captions[i] == text) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace tvr7::core
