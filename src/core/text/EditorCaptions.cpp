// Captions of the windows whose own files read them from here: the function editors, the local
// message and model information windows, test data and the print list. Controls without a
// control name of their own are keyed by their English caption; lists by their field.
#include "core/text/CaptionTables.h"

namespace tvr7::core {

namespace {

// Controls are keyed by their English caption, so each key repeats its English text. Spellings
// such as "TOT Warnig Time[s]" and "Freqency Band Extension" are the keys themselves, and a lookup
// must use them letter for letter. The lists are keyed by record field names, such as
// micSensitivity or callResponse, with their entries in list order.
WindowCaptions OptionFeatureCaptions() {
    // List entries are positional: batterySave has four (Off, then three ratios that read alike in
    // both languages), noSignallingTailElimination has three and callResponse has six. Inserting
    // or reordering an entry moves every later position in that list.
    return {"FrmOptFeatures",
            {"Function Setup", "功能设定"},
            {
                {"VOX Setting", {"VOX Setting", "声控设置"}},
                {"Mode", {"Mode", "模式"}},
                {"Time Out Timer(TOT)[s]", {"Time Out Timer(TOT)[s]", "超时定时器(TOT)[秒]"}},
                {"TOT Warnig Time[s]", {"TOT Warnig Time[s]", "超时定时器预警[秒]"}},
                {"Squelch Level", {"Squelch Level", "静噪等级"}},
                {"Mic Sensitivity", {"Mic Sensitivity", "麦克风灵敏度"}},
                {"Voice Prompt", {"Voice Prompt", "提示音"}},
                {"Mic Noise Reduction", {"Mic Noise Reduction", "麦克风降噪"}},
                {"Battery Save", {"Battery Save", "省电"}},
                {"Tail Elimination Type", {"Tail Elimination Type", "CTCSS尾音消除方式"}},
                {"Eliminate Squelch Tail When No CTCSS/DCS Signaling",
                 {"Eliminate Squelch Tail When No CTCSS/DCS Signaling", "无信令时尾音消除"}},
                {"Beep", {"Beep", "哗音"}},
                {"Scrambler Activation", {"Scrambler Activation", "扰频器激活"}},
                {"Scrambler Backup", {"Scrambler Backup", "扰频器备份"}},
                {"Alert Locked", {"Alert Locked", "报警锁定"}},
                {"Function Locked", {"Function Locked", "功能锁定"}},
                {"Reset Allowed", {"Reset Allowed", "复位允许"}},
                {"Clone Mode", {"Clone Mode", "复制模式"}},
                {"Compander", {"Compander", "压扩"}},
                {"Freqency Band Extension", {"Freqency Band Extension", "频段扩展"}},
                {"Frequency Show", {"Frequency Show", "频率显示"}},
                {"PTT ID Type", {"PTT ID Type", "PTT ID类型"}},
                {"PTT ID", {"PTT ID", "PTT ID"}},
                {"Begin of TX", {"Begin of TX", "发射开始"}},
                {"End of TX", {"End of TX", "发射结束"}},
                {"VOX Function", {"VOX Function", "声控功能"}},
                {"VOX Level", {"VOX Level", "声控等级"}},
                {"VOX Delay Time[s]", {"VOX Delay Time[s]", "声控延时[秒]"}},
                {"Cancel Operation", {"Cancel Operation", "取消操作"}},
                {"VOX Proceed Tone", {"VOX Proceed Tone", "声控可进行音调"}},
                {"Call Response", {"Call Response", "呼叫响应"}},
                {"Off", {"Off", "关"}},
                {"Russian", {"Russian", "俄语"}},
            },
            {
                {"micSensitivity", {{"Normal", "常规"}, {"High", "高"}}},
                {"voicePrompt", {{"Off", "关"}, {"Chinese", "中文"}, {"English", "英文"}}},
                {"batterySave", {{"Off", "关"}, {"1:4", "1:4"}, {"1:8", "1:8"}, {"1:16", "1:16"}}},
                {"noSignallingTailElimination",
                 {{"Off", "关"}, {"55.2 Hz", "55.2 Hz"}, {"259.2 Hz", "259.2 Hz"}}},
                {"micNoiseReduction",
                 {{"Through", "直通"},
                  {"Low Noise Reduction", "降噪低"},
                  {"High Noise Reduction", "降噪高"}}},
                {"pttIdType", {{"DTMF", "DTMF(双音多频)"}, {"FleetSync", "FleetSync(队列同步)"}}},
                {"pttIdTiming", {{"BOT", "发射开始"}, {"EOT", "发射结束"}, {"Both", "两者"}}},
                {"tailEliminationType",
                 {{"Silence", "静默"},
                  {"120 Degree", "120度"},
                  {"180 Degree", "180度"},
                  {"240 Degree", "240度"}}},
                {"callResponse",
                 {{"Off", "关"},
                  {"Vibration", "振动"},
                  {"Chord1", "和弦1"},
                  {"Chord2", "和弦2"},
                  {"Vibration + Chord1", "振动+和弦1"},
                  {"Vibration + Chord2", "振动+和弦2"}}},
            }};
}

// The four key labels read the same in both languages. KeyFunction is the only list, with sixteen
// entries from None to Alert Key; the Scan and the two Call entries marked (V300) carry that mark
// in both texts.
WindowCaptions KeySettingCaptions() {
    // PF1_1s and PF2_1s are key names shown as they are in both languages.
    return {"FrmKeyAssignm",
            {"Key Setting", "键设定"},
            {
                {"PF1", {"PF1", "PF1"}},
                {"PF2", {"PF2", "PF2"}},
                {"PF1_1s", {"PF1_1s", "PF1_1s"}},
                {"PF2_1s", {"PF2_1s", "PF2_1s"}},
            },
            {
                {"KeyFunction",
                 {{"None", "无"},
                  {"Squelch Off", "取消静噪"},
                  {"Monitor", "监听"},
                  {"Current Channel Power Inquiry", "当前信道功率查询"},
                  {"Scan(V300)", "扫描(V300)"},
                  {"Reverse", "倒频"},
                  {"Talk Around", "脱网"},
                  {"Check Power", "电池电量查询"},
                  {"Call", "呼叫"},
                  {"Interference Channel Momentarily Delete", "干扰信道暂时删除"},
                  {"Mic Noise Reduction", "麦克风降噪"},
                  {"Call 1(V300)", "呼叫1(V300)"},
                  {"Call 2(V300)", "呼叫2(V300)"},
                  {"Power Change", "功率切换"},
                  {"Light", "照明灯"},
                  {"Alert Key", "报警键"}}},
            }};
}

// The table has seven controls keyed by caption and two lists. priorityMode has three entries, the
// second spelled "Fixd" in English; revertChannel has four, alternating plain and "+Talk Back"
// forms.
WindowCaptions ScanCaptions() {
    // The entries of priorityMode and revertChannel are looked up by field name, not by any
    // control caption.
    return {"FrmScanInfo",
            {"Scan Information", "扫描信息"},
            {
                {"Priority", {"Priority", "优先"}},
                {"Priority Channel", {"Priority Channel", "优先信道"}},
                {"Look Back Time A[s]", {"Look Back Time A[s]", "回扫时间A[秒]"}},
                {"Look Back Time B[s]", {"Look Back Time B[s]", "回扫时间B[秒]"}},
                {"Dropout Delay Time[s]", {"Dropout Delay Time[s]", "扫描接收恢复延迟时间[秒]"}},
                {"TX Dwell Time[s]", {"TX Dwell Time[s]", "扫描发射恢复延迟时间[秒]"}},
                {"Revert Channel", {"Revert Channel", "返回信道"}},
            },
            {
                {"priorityMode", {{"None", "无"}, {"Fixd", "固定"}, {"Selected", "选定"}}},
                {"revertChannel",
                 {{"Selected", "选定"},
                  {"Selected+Talk Back", "选定+当前通话"},
                  {"Priority", "优先"},
                  {"Priority+Talk Back", "优先+当前通话"}}},
            }};
}

// Every key of kDtmfListCaptions in DtmfTexts.h is a control here. DtmfTexts.cpp reads the
// controls "Off", "D Code" and "s" and the lists pttId, callAlert, decodingResponse and stunType
// from this table. The "s" pair is the unit joined to each D Code number, giving "3s" in English
// and "3秒" in Chinese.
WindowCaptions DtmfCaptions() {
    // The pttId list here has four entries (Off, BOT, EOT, Both) and is a separate table from the
    // three-entry pttIdTiming list of FrmOptFeatures.
    return {"FrmDTMF",
            {"DTMF", "DTMF(双音多频)"},
            {
                {"Encode", {"Encode", "编码"}},
                {"Decode", {"Decode", "解码"}},
                {"Autodial Memory", {"Autodial Memory", "自动拨号存储器"}},
                {"DTMF Speed[ms]", {"DTMF Speed[ms]", "DTMF 速率[毫秒]"}},
                {"First Digit Time[ms]", {"First Digit Time[ms]", "首位数码时间[毫秒]"}},
                {"First Digit Delay[ms]", {"First Digit Delay[ms]", "首位数码延迟[毫秒]"}},
                {"* and # Tone[ms]", {"* and # Tone[ms]", "*和#音[毫秒]"}},
                {"D Code Assignment", {"D Code Assignment", "D键设定"}},
                {"DTMF Side Tone", {"DTMF Side Tone", "DTMF 侧音"}},
                {"Begin of TX code", {"Begin of TX code", "传送ID信号的开始(BOT)"}},
                {"End of TX code", {"End of TX code", "传送ID信号的结束(EOT)"}},
                {"Self ID", {"Self ID", "自身ID码"}},
                {"Group Code", {"Group Code", "组呼码"}},
                {"Auto Reset Timer[s]", {"Auto Reset Timer[s]", "自动复位时间[秒]"}},
                {"Call Alert", {"Call Alert", "呼叫告警"}},
                {"Decoding Response", {"Decoding Response", "解码响应"}},
                {"Clear to Transpond", {"Clear to Transpond", "清除自动应答"}},
                {"Stun", {"Stun", "遥晕"}},
                {"Kill", {"Kill", "遥毙"}},
                {"Stun Code", {"Stun Code", "遥毙码"}},
                {"Stun Type", {"Stun Type", "遥毙类型"}},
                {"No.", {"No.", "编号"}},
                {"Off", {"Off", "关"}},
                {"D Code", {"D Code", "D 码"}},
                {"s", {"s", "秒"}},
                {"PTT ID", {"PTT ID", "PTT ID"}},
            },
            {
                {"callAlert", {{"Off", "关"}, {"Normal", "常规"}, {"Continuous", "连续"}}},
                {"decodingResponse",
                 {{"Off", "关"},
                  {"Shock", "震动"},
                  {"Beep Tone", "提示音"},
                  {"Beep Tone & Response", "提示音+回复"}}},
                {"stunType", {{"TX Inhibit", "发射抑制"}, {"TX/RX Inhibit", "发射/接收 抑制"}}},
                {"pttId", {{"Off", "关"}, {"BOT", "BOT"}, {"EOT", "EOT"}, {"Both", "两个"}}},
            }};
}

// Keys are mostly English captions; Frame2 is a control name whose two texts are the same.
// Description is the only entry in this file with a third value, true.
WindowCaptions LocalMessageCaptions() {
    // The list part is empty, so this window has controls only.
    return {"FrmEMG",
            {"Embedded Message", "嵌入信息"},
            {
                {"Area Code", {"Area Code", "销售区号"}},
                {"Manufacture Code", {"Manufacture Code", "生产批号"}},
                {"User Code", {"User Code", "客户代码"}},
                {"Radio Type", {"Radio Type", "机型"}},
                {"Frequency", {"Frequency", "频段"}},
                {"Serial Number", {"Serial Number", "序列号"}},
                {"Producted Date", {"Producted Date", "出厂日期"}},
                {"Version", {"Version", "固件版本"}},
                {"Maintained Date", {"Maintained Date", "维修日期"}},
                {"Maintained", {"Maintained", "维修原因"}},
                // The label stays blank in Chinese.
                {"Description", {"Description", ""}, true},
                {"Frame2", {"销售商信息", "销售商信息"}},
                {"Dealer Code", {"Dealer Code", "经销商代码"}},
                {"Stock Date", {"Stock Date", "入库时间"}},
                {"Sell Date", {"Sell Date", "销售时间"}},
                {"Seller", {"Seller", "经手人"}},
            },
            {}};
}

// Title only, with empty control and list parts; its title texts are the same as those of FrmEMG
// above.
WindowCaptions EmbeddedMessageCaptions() {
    return {"FrmEmbMsg", {"Embedded Message", "嵌入信息"}, {}, {}};
}

// Tables are per window, so one key may read differently in each: Frequency is 频率 here but 频段 in
// FrmEMG.
WindowCaptions ModelInformationCaptions() {
    return {"FrmModelInfo",
            {"Model Information", "机型信息"},
            {{"Model", {"Model", "机型"}}, {"Frequency", {"Frequency", "频率"}}},
            {}};
}

// CommandLoad and CommandSave are control names with & access keys, which the Chinese texts keep
// as (&L) and (&S). Test Data File has no control name and is keyed by its caption.
WindowCaptions TestDataCaptions() {
    return {"FrmTestData",
            {"Test Data", "测试数据"},
            {
                {"CommandLoad", {"&Load", "加载(&L)"}},
                {"CommandSave", {"&Save", "保存(&S)"}},
                {"Test Data File", {"Test Data File", "测试数据文件"}},
            },
            {}};
}

// Buttons are keyed by control name and carry & access keys. The report's fixed texts are keyed by
// their English caption. PrintSelection is the only list, with seven entries in a fixed order.
WindowCaptions PrintListCaptions() {
    // Off and On give 关 and 开 in Chinese. Other windows' tables have their own Off key, each with
    // its own entry.
    return {"FrmPrintList",
            {"Print List", "打印列表"},
            {
                {"CommandSelAll", {"Select &All", "选择所有(&A)"}},
                {"CommandClrAll", {"&Clear All", "清除所有(&C)"}},
                {"CommandSet", {"&Set", "设置(&S)"}},
                {"Please select printing items.",
                 {"Please select printing items.", "请选择打印项目。"}},
                {"CommandPreview", {"Pre&view", "预览(&V)"}},
                {"CommandPdf", {"&PDF...", "PDF(&P)..."}},
                {"PDF File", {"PDF File", "PDF文件"}},
                {"TVR_7 Radio Programming Information",
                 {"TVR_7 Radio Programming Information", "TVR_7 对讲机编程信息"}},
                {"Model", {"Model", "机型"}},
                {"Frequency", {"Frequency", "频率"}},
                {"File Name", {"File Name", "文件名"}},
                {"Group", {"Group", "组"}},
                {"Channel", {"Channel", "信道"}},
                {"Call Code", {"Call Code", "呼叫码"}},
                {"Off", {"Off", "关"}},
                {"On", {"On", "开"}},
            },
            {
                {"PrintSelection",
                 {{"Channel Infomation", "信道信息"},
                  {"Function Setup", "功能设定"},
                  {"Key Setting", "键设置"},
                  {"Scan Information", "扫描信息"},
                  {"Embedded Message", "嵌入信息"},
                  {"Local Message", "本机信息"},
                  {"DTMF", "DTMF"}}},
            }};
}

}  // namespace

// Builds the nine editor tables anew on each call, in this order. Each call constructs all nine,
// whichever window the caller wants.
std::vector<WindowCaptions> EditorWindowCaptions() {
    return {OptionFeatureCaptions(),
            KeySettingCaptions(),
            ScanCaptions(),
            DtmfCaptions(),
            LocalMessageCaptions(),
            EmbeddedMessageCaptions(),
            ModelInformationCaptions(),
            TestDataCaptions(),
            PrintListCaptions()};
}

}  // namespace tvr7::core
